find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)

add_executable(render-art tools/art/main.cpp)
target_link_libraries(render-art PRIVATE PkgConfig::rsvg Threads::Threads)
# It is a step of the build, and what its libraries leak is no concern of the game's.
target_compile_options(render-art PRIVATE -fno-sanitize=all)
target_link_options(render-art PRIVATE -fno-sanitize=all)

# add_art(TARGET FOLDER) renders every FOLDER/NAME.svg to bitmaps/2x/NAME.png, bitmaps/1x/NAME.png, and three
# quarters, halves and quarters of that in bitmaps/0.75x/, bitmaps/0.5x/ and bitmaps/0.25x/.
function(add_art target folder)
    cmake_path(ABSOLUTE_PATH folder)
    add_custom_target(${target} ALL COMMAND render-art ${folder} ${PROJECT_BINARY_DIR}/bitmaps
        COMMENT "Rendering the art that has changed")
endfunction()
