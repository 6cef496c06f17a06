# The bake, the desktop and headless hosts, the tests and the benchmark.

find_package(PkgConfig REQUIRED)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(screenshots REQUIRED IMPORTED_TARGET egl libpng)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(baking REQUIRED IMPORTED_TARGET
    librsvg-2.0 cairo libpng libjpeg harfbuzz-subset fluidsynth vorbis vorbisenc vorbisfile ogg)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

set(share /usr/share /usr/local/share)
find_file(MISTIDE_FONT LXGWWenKai-Bold.ttf PATHS ${share}
    PATH_SUFFIXES fonts/truetype/lxgw-wenkai REQUIRED)
find_file(MISTIDE_SOUND_FONT MuseScore_General_Lite.sf3 PATHS ${share}
    PATH_SUFFIXES sounds/sf3 REQUIRED)

target_link_libraries(platform PUBLIC PkgConfig::gles)

# The bake shares the game's readers of maps and stories.
sources_under(baker_sources tools/bake)
list(FILTER baker_sources EXCLUDE REGEX "/Bake\\.cpp$")
set(readers src/game/maps/MapFile.cpp src/game/plots/Script.cpp)
# A build that takes its package from another still builds the bakers, for their tests.
add_library(bakers STATIC EXCLUDE_FROM_ALL ${baker_sources})
target_include_directories(bakers PUBLIC tools)
target_compile_options(bakers PRIVATE -O2)
target_compile_definitions(bakers PUBLIC
    MISTIDE_FONT="${MISTIDE_FONT}" MISTIDE_SOUND_FONT="${MISTIDE_SOUND_FONT}")
target_link_libraries(bakers PUBLIC platform PkgConfig::baking Threads::Threads)
add_executable(bake EXCLUDE_FROM_ALL tools/bake/Bake.cpp ${readers})
target_link_libraries(bake bakers)
if(MISTIDE_PACKAGE_FOLDER)
    set(package_folder ${MISTIDE_PACKAGE_FOLDER})
    add_custom_target(package_file)
else()

    set(package_folder ${MISTIDE_OUTPUT})
    file(GLOB_RECURSE ingredients CONFIGURE_DEPENDS assets/* src/game/*)
    # Deleting or renaming a file makes nothing newer, but it changes this list.
    set(ingredient_list ${CMAKE_BINARY_DIR}/ingredients.txt)
    file(CONFIGURE OUTPUT ${ingredient_list} CONTENT "@ingredients@" @ONLY)
    add_custom_command(OUTPUT ${package_folder}/mistide.pak ${package_folder}/debug.pak
        COMMAND bake . ${package_folder} ${MISTIDE_BAKE_CACHE}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        DEPENDS bake ${ingredients} ${ingredient_list} ${MISTIDE_FONT} ${MISTIDE_SOUND_FONT}
        COMMENT "Baking the assets")
    add_custom_target(package_file ALL DEPENDS ${package_folder}/mistide.pak)
endif()

sources_under(host_sources src/hosts/common)
add_library(host_common STATIC ${host_sources})
target_link_libraries(host_common PUBLIC game)

sources_under(desktop_sources src/hosts/desktop)
add_executable(mistide ${desktop_sources})
target_link_libraries(mistide host_common PkgConfig::sdl)
set_target_properties(mistide PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MISTIDE_OUTPUT})

sources_under(headless_sources src/hosts/headless)
list(FILTER headless_sources EXCLUDE REGEX "/Drive\\.cpp$")
add_library(headless STATIC ${headless_sources})
target_link_libraries(headless PUBLIC host_common PkgConfig::screenshots)
add_executable(drive src/hosts/headless/Drive.cpp)
target_link_libraries(drive headless)
set_target_properties(drive PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MISTIDE_OUTPUT})

# What the tests and the benchmark both play the game with.
add_library(fixture STATIC EXCLUDE_FROM_ALL tests/GameTest.cpp)
target_include_directories(fixture PUBLIC tests)
target_compile_definitions(fixture PUBLIC MISTIDE_PACKAGE_FOLDER="${package_folder}")
target_link_libraries(fixture PUBLIC headless GTest::gmock)

sources_under(bench_sources bench)
add_executable(mistide_bench EXCLUDE_FROM_ALL ${bench_sources})
target_link_libraries(mistide_bench fixture benchmark::benchmark_main)
set_target_properties(mistide_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MISTIDE_OUTPUT})

# The game's state is static, so ctest gives every test a process of its own.
enable_testing()
include(GoogleTest)
function(add_tests name)
    add_executable(${name} EXCLUDE_FROM_ALL ${ARGN})
    target_include_directories(${name} PRIVATE tests)
    target_compile_definitions(${name} PRIVATE
        MISTIDE_ASSETS="${PROJECT_SOURCE_DIR}/assets" MISTIDE_PACKAGE_FOLDER="${package_folder}")
    target_link_libraries(${name} GTest::gmock GTest::gtest_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MISTIDE_OUTPUT}/tests)
    add_dependencies(${name} package_file)
    set(environment "")
    if(MISTIDE_SANITIZE)
        # The leak check otherwise trips over the thread-local blocks that Mesa's driver leaves.
        set(environment ENVIRONMENT ASAN_OPTIONS=intercept_tls_get_addr=0)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 600 ${environment})
endfunction()

sources_under(test_sources tests)
list(FILTER test_sources EXCLUDE REGEX "/tests/(bake/|GameTest\\.cpp)")
add_tests(mistide_tests ${test_sources})
target_link_libraries(mistide_tests fixture)

sources_under(bake_test_sources tests/bake)
add_tests(bake_tests ${bake_test_sources} ${readers})
target_link_libraries(bake_tests bakers)

if(MISTIDE_SANITIZE)
    # The sources baked afresh under the sanitizers give the very package that the game plays.
    set(rebaked ${CMAKE_BINARY_DIR}/rebaked)
    add_test(NAME Bake.UnderTheSanitizersGivesTheSamePackage
        COMMAND sh -c [[rm -rf "$1" && mkdir -p "$1" && "$2" . "$1" "$1/cache" && cmp "$1/mistide.pak" "$3/mistide.pak"]]
            sh ${rebaked} $<TARGET_FILE:bake> ${package_folder}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(Bake.UnderTheSanitizersGivesTheSamePackage PROPERTIES
        TIMEOUT 1200 ENVIRONMENT ASAN_OPTIONS=intercept_tls_get_addr=0)
endif()
