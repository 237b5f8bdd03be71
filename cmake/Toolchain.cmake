# Language level, warnings, and the tools that keep the edit-build-test cycle short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# -fPIC for programs too, so that one precompiled header serves every target. No contraction into
# fused multiply-adds: a result must not depend on the processor that computed it.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -fPIC -ffp-contract=off)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060000)

# The two sanitizer runtimes cannot share a program, hence one choice. A folder configured while the choice was a switch
# holds ON, which still means address.
if(VANTREL_SANITIZE STREQUAL "thread")
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
elseif(VANTREL_SANITIZE STREQUAL "address" OR VANTREL_SANITIZE STREQUAL "ON")
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
elseif(VANTREL_SANITIZE)
    message(FATAL_ERROR "VANTREL_SANITIZE is address, thread or empty, not ${VANTREL_SANITIZE}")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # A header that changes while a file is compiled must not be cached with the new header's hash: several trees
    # that share one cache are edited while they build, so ccache keeps its check of the headers' times.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
