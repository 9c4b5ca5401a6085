# Helpers shared by every target of the suite.

# The programs of the suite, each a folder src/<program>/ with its tests in
# tests/<program>/; a program joins this list in the change that adds it.
# Program folder in the source tree -> folder of the built suite.
set(VELTRANE_PROGRAMS brenna welkin heatwise gradus proteon electrolytes species atrium)
set(VELTRANE_FOLDER_brenna Brenna)
set(VELTRANE_FOLDER_welkin Welkin)
set(VELTRANE_FOLDER_heatwise Heatwise)
set(VELTRANE_FOLDER_gradus Species)   # the titration simulator runs in the speciation folder
set(VELTRANE_FOLDER_proteon Proteon)
set(VELTRANE_FOLDER_electrolytes Electrolytes)
set(VELTRANE_FOLDER_species Species)
set(VELTRANE_FOLDER_atrium Atrium)

# veltrane_require_files(<file>...)
# Stops the configuration when a listed file is missing: no part of the build is
# left out quietly. Relative names are taken from the current source folder.
function(veltrane_require_files)
  foreach(file IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE path)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${path} generated)
    if(NOT generated AND NOT EXISTS ${path})
      file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${path})
      file(RELATIVE_PATH listing ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_LIST_FILE})
      message(FATAL_ERROR "${listing}: listed file ${shown} is missing")
    endif()
  endforeach()
endfunction()

add_library(veltrane_warnings INTERFACE)
target_compile_options(veltrane_warnings INTERFACE -Wall -Wextra)
# GCC 12 reports -Wrestrict on ordinary std::string concatenations once they are
# inlined (GCC bug 105329), and -Wstringop-overflow on some of them in the
# tests; neither says anything about our code there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(veltrane_warnings INTERFACE -Wno-restrict -Wno-stringop-overflow)
endif()

# Conversions that may change a value (narrowing, signed and unsigned mixed)
# are reported in the code that is held to it: every library and program of
# src/ (the tests and the screenshot programs are not held to it).
add_library(veltrane_strict_warnings INTERFACE)
target_compile_options(veltrane_strict_warnings INTERFACE -Wconversion -Wsign-conversion)

# ccache, when the machine has it (scripts/install-deps installs it), keeps
# compiled objects across builds and clones; CCACHE_BASEDIR makes its keys
# relative so that two clones share them, and the sloppiness lets it cache the
# files compiled with a precompiled header.
find_program(VELTRANE_CCACHE ccache)
if(VELTRANE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${VELTRANE_CCACHE})
endif()

add_library(veltrane_sanitizers INTERFACE)
if(VELTRANE_SANITIZE)
  target_compile_options(veltrane_sanitizers INTERFACE -fsanitize=${VELTRANE_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(veltrane_sanitizers INTERFACE -fsanitize=${VELTRANE_SANITIZE})
endif()

# veltrane_library(<name> [QT] SOURCES ... [LIBS ...])
# A static library. Without QT it must not include Qt: the model layers link no Qt.
function(veltrane_library name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  veltrane_require_files(${ARG_SOURCES})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE veltrane_warnings)
  target_link_libraries(${name} PUBLIC veltrane_sanitizers)
  target_link_libraries(${name} PRIVATE veltrane_strict_warnings)
  if(NOT ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  else()
    veltrane_use_pch(${name} window)
  endif()
endfunction()

# veltrane_program(<target> FOLDER <suite folder or "."> SOURCES ... LIBS ...)
# An executable placed in suite/<FOLDER>/ and installed in the same place of the
# installed suite; the demonstrations of folder Demo stay in the build.
function(veltrane_program name)
  cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;LIBS" ${ARGN})
  veltrane_require_files(${ARG_SOURCES})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} veltrane_warnings veltrane_strict_warnings veltrane_sanitizers)
  if(ARG_FOLDER STREQUAL ".")
    set(out ${VELTRANE_SUITE_DIR})
  else()
    set(out ${VELTRANE_SUITE_DIR}/${ARG_FOLDER})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${out})
  if(NOT ARG_FOLDER STREQUAL "Demo")
    install(TARGETS ${name} RUNTIME DESTINATION ${VELTRANE_INSTALL_SUITE}/${ARG_FOLDER})
  endif()
endfunction()

# veltrane_test(<name> SOURCES ... LIBS ... [GUI])
# One GoogleTest executable, registered with CTest. GUI tests carry the label
# "gui" and are run under xvfb-run by ./test. Tests run with the source tree's
# tests/ folder as working folder so that fixtures are found by relative path;
# VELTRANE_SUITE_DIR points at the built suite.
function(veltrane_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  veltrane_require_files(${ARG_SOURCES})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock veltrane_warnings veltrane_sanitizers)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(NOT ARG_GUI)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    VELTRANE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    VELTRANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VELTRANE_SUITE_DIR="${VELTRANE_SUITE_DIR}")
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_GUI)
    veltrane_use_pch(${name} window_test)
  else()
    veltrane_use_pch(${name} model_test)
  endif()
  if(ARG_GUI)
    # All window tests share one X display and so one clipboard: two of them
    # copying at once would read back each other's data.
    set_tests_properties(${name} PROPERTIES LABELS gui RESOURCE_LOCK x_display)
    if(VELTRANE_SANITIZE)
      # Mesa's GL drivers keep allocations to the end of the process; only
      # LeakSanitizer is turned off for the window tests.
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
    endif()
  else()
    set_tests_properties(${name} PROPERTIES LABELS model)
  endif()
endfunction()

# veltrane_screenshots(<name> SOURCES ... LIBS ...)
# A program that writes pictures of windows and panels as PNG files into the
# folder named by its one argument, for a person to look at. It is no test and
# is left out of the default build: the target "screenshots" builds them all,
# and scripts/screenshots builds and runs every such program, as
# listed in <build>/screenshot_programs.txt. The scenes are GoogleTest cases
# run by tests/common_window/screenshot_main.cpp, so that the window-test
# helpers serve them as well.
function(veltrane_screenshots name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  veltrane_require_files(${ARG_SOURCES})
  add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/common_window/screenshot_main.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} veltrane_common_window GTest::gtest veltrane_warnings veltrane_sanitizers)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    VELTRANE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    VELTRANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VELTRANE_SUITE_DIR="${VELTRANE_SUITE_DIR}")
  veltrane_use_pch(${name} window_test)
  set_property(GLOBAL APPEND PROPERTY VELTRANE_SCREENSHOT_PROGRAMS ${name})
endfunction()

# veltrane_list_screenshot_programs()
# Writes <build>/screenshot_programs.txt, one built screenshot program a line,
# and the target "screenshots" that builds them all. Called once, at the end
# of the top-level CMakeLists.txt.
function(veltrane_list_screenshot_programs)
  get_property(programs GLOBAL PROPERTY VELTRANE_SCREENSHOT_PROGRAMS)
  set(lines)
  foreach(program IN LISTS programs)
    string(APPEND lines "$<TARGET_FILE:${program}>\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/screenshot_programs.txt CONTENT "${lines}")
  add_custom_target(screenshots)
  if(programs)
    add_dependencies(screenshots ${programs})
  endif()
endfunction()

# Precompiled headers (cmake/pch/): the Qt, test-framework and CLI11 headers
# that most files include cost seconds per file when parsed again each time.
# One small target compiles each header once; the other targets reuse it.
# veltrane_define_pch(<kind> LIBS ...) makes the target veltrane_pch_<kind>
# from cmake/pch/<kind>.h; veltrane_use_pch(<target> <kind>) reuses it where it
# is defined (the kinds need Qt or GoogleTest, which a partial build may lack).
function(veltrane_define_pch kind)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_library(veltrane_pch_${kind} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/empty.cpp)
  target_link_libraries(veltrane_pch_${kind} PRIVATE ${ARG_LIBS} veltrane_warnings veltrane_sanitizers)
  target_precompile_headers(veltrane_pch_${kind} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${kind}.h)
  set_target_properties(veltrane_pch_${kind} PROPERTIES AUTOMOC OFF)
endfunction()

function(veltrane_use_pch name kind)
  if(TARGET veltrane_pch_${kind})
    target_precompile_headers(${name} REUSE_FROM veltrane_pch_${kind})
  endif()
endfunction()
