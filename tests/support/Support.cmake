# The harness that plays the game: the tests' and the soak benchmark's, so that both tap the same way.
set(tests "${PROJECT_SOURCE_DIR}/tests")
find_package(GTest REQUIRED)
include(GoogleTest)

include_directories(${tests})
nimbo_precompiled(nimbo_test_headers HEADERS ${NIMBO_COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h> LINK GTest::gmock)

nimbo_folder(support_engine ${tests}/support/engine HEADERS nimbo_test_headers
    LINK engine GTest::gmock PkgConfig::glesv2 PRIVATE PkgConfig::egl PkgConfig::SDL2_image)
# Only this file knows where the checkout lies, so that every other one can share the precompiled header and the cache.
set_source_files_properties(${tests}/support/engine/Paths.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON COMPILE_DEFINITIONS
    "PACK_DIRECTORY=\"${NIMBO_RESOURCES}\";SCREENS_DIRECTORY=\"${PROJECT_SOURCE_DIR}/build/screens\";\
CATALOGUE_DIRECTORY=\"${PROJECT_SOURCE_DIR}/sandbox/art/catalogue\"")
nimbo_folder(support_town ${tests}/support/town LINK app)
target_include_directories(support_town PUBLIC ${tests})
nimbo_folder(support_game ${tests}/support/game HEADERS nimbo_test_headers LINK support_engine support_town app
    host_machine sandbox_server)

# Each feature's folder registers the rows of its windows in a file of its own, *Rows.cpp. They go into every program
# that the game's harness serves, so that each walk over the registry takes them all; nothing refers to them, so the
# linker has to be told to keep them.
file(GLOB window_rows CONFIGURE_DEPENDS ${tests}/*/*Rows.cpp)
add_library(support_rows STATIC ${window_rows})
target_link_libraries(support_rows PUBLIC support_game)
target_precompile_headers(support_rows REUSE_FROM nimbo_test_headers)
add_library(support_game_rows INTERFACE)
target_link_libraries(support_game_rows INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,support_rows>" support_game)

# A player's long play by taps, which the short soak test and the hour's benchmark share.
nimbo_folder(support_soak ${tests}/support/soak HEADERS nimbo_test_headers LINK support_game_rows)
