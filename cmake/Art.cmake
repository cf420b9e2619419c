find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# add_art(TARGET FOLDER) renders every FOLDER/NAME.svg to bitmaps/1x/NAME.png and bitmaps/2x/NAME.png.
function(add_art target folder)
    cmake_path(ABSOLUTE_PATH folder)
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.svg)
    set(bitmaps "")
    foreach(drawing IN LISTS drawings)
        cmake_path(REPLACE_EXTENSION drawing LAST_ONLY png OUTPUT_VARIABLE name)
        foreach(zoom 1 2)
            set(bitmap ${PROJECT_BINARY_DIR}/bitmaps/${zoom}x/${name})
            add_custom_command(OUTPUT ${bitmap}
                COMMAND ${RSVG_CONVERT} --zoom ${zoom} --output ${bitmap} ${folder}/${drawing}
                DEPENDS ${folder}/${drawing}
                COMMENT "Rendering ${drawing} at ${zoom}x")
            list(APPEND bitmaps ${bitmap})
        endforeach()
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${bitmaps})
endfunction()
