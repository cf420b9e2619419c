# add_layer(NAME FOLDERS ... [PUBLIC ...] [PRIVATE ...]) makes one library of every source file in the folders.
# It is an object library, because a linker drops from an archive the components that only templates name.
function(add_layer name)
    cmake_parse_arguments(layer "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    list(TRANSFORM layer_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name}_objects OBJECT ${sources})
    target_include_directories(${name}_objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_objects PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
    set_target_properties(${name}_objects PROPERTIES OPTIMIZE_DEPENDENCIES ON)

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
    add_dependencies(${name}_objects check_layers)
endfunction()

add_custom_target(check_layers
    COMMAND ${CMAKE_COMMAND} -D SOURCE=${PROJECT_SOURCE_DIR}/src -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake
    COMMENT "Checking the layers")
