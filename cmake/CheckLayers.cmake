# Fails the build when a file includes what its layer may not know; ARCHITECTURE.md gives the reasons.
cmake_minimum_required(VERSION 3.25)

set(layers platform engine core services gameplay rewards home app)
list(FIND layers engine engine_level)
list(FIND layers home home_level)

file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.h ${SOURCE}/*.cpp)
foreach(file IN LISTS files)
    string(REGEX MATCH "^[a-z]+" layer ${file})
    list(FIND layers ${layer} level)

    # The game's source files call each other freely; everything else only looks down.
    set(highest ${level})
    if(file MATCHES "\\.cpp$" AND level GREATER engine_level AND level LESS home_level)
        set(highest ${home_level})
    endif()

    file(STRINGS ${SOURCE}/${file} includes REGEX "^#include ")
    foreach(include IN LISTS includes)
        if(include MATCHES "\"([a-z]+)/")
            list(FIND layers ${CMAKE_MATCH_1} included_level)
            if(included_level GREATER highest)
                message(SEND_ERROR "src/${file}: ${include} reaches above its layer")
            endif()
        elseif(include MATCHES "<(SDL|box2d|sqlite3|curl)" AND (level GREATER engine_level OR file MATCHES "\\.h$"))
            message(SEND_ERROR "src/${file}: ${include} belongs in a source file of platform/ or engine/")
        endif()
    endforeach()
endforeach()
