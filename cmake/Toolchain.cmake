set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Everything is position independent: the same objects go into the shared library and the programs.
add_compile_options(-fPIC -fvisibility=hidden -pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-pthread)
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # When it optimises, GCC 12 sees overflows in the plain assignment of a std::string (its bug 105329).
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)
endif()

add_library(nimbo_sanitizers INTERFACE)
if(NIMBO_SANITIZE)
    target_compile_options(nimbo_sanitizers INTERFACE -fsanitize=${NIMBO_SANITIZE} -fno-sanitize-recover=all)
    target_link_options(nimbo_sanitizers INTERFACE -fsanitize=${NIMBO_SANITIZE})
    # The checks of AddressSanitizer and UndefinedBehaviorSanitizer carry so much data that a position-independent
    # test program spends a third of its size on relocating it. ThreadSanitizer wants its programs position
    # independent.
    if(NOT NIMBO_SANITIZE MATCHES "thread")
        string(APPEND CMAKE_EXE_LINKER_FLAGS " -no-pie")
    endif()
endif()
if(NIMBO_FUZZ)
    # Every object carries the coverage counters that guide the search; only the fuzz targets link the fuzzer's main.
    target_compile_options(nimbo_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
    # Warnings are GCC's to judge: clang's own would stop a build that the other presets pass.
    add_compile_options(-Wno-error)
endif()
