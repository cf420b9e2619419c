set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_CHECKED "-O1 -g1 -D_GLIBCXX_ASSERTIONS")

# A vector that is not given a value is zero.
add_compile_definitions(GLM_FORCE_CTOR_INIT)

# g++ 12 reports overlaps that do not exist in std::string's operator+, hence -Wno-restrict.
add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Wnon-virtual-dtor -Werror
                    -Wno-missing-field-initializers -Wno-restrict)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # The warnings that only g++ knows are turned off above.
    add_compile_options(-Wno-unknown-warning-option)
endif()

if(VELKRANE_SANITIZE)
    # The instrumentation misleads the search for uninitialised values; the release build keeps that warning.
    add_compile_options(-fsanitize=${VELKRANE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${VELKRANE_SANITIZE})
endif()

if(VELKRANE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzzers need clang: cmake --preset fuzz")
    endif()
    # Every layer reports its coverage, and only the fuzzers link libFuzzer's main. clang 14 cannot put the check of
    # indirect calls into a coroutine that is also counted, so that one check is left out.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
