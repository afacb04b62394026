# Warnings for every target of ours; never -ffast-math (the code tests for inf and NaN).
function(zanvo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(ZANVO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# zanvo_test(<name> SOURCES ... [LIBS ...] [GUI])
# One GoogleTest program. GUI tests get our main, which sets up a headless QApplication.
function(zanvo_test name)
  cmake_parse_arguments(ZT "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ZT_SOURCES})
  zanvo_warnings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  if(ZT_GUI)
    target_link_libraries(${name} PRIVATE ${ZT_LIBS} zanvo_gui_test_main GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${ZT_LIBS} GTest::gtest_main GTest::gmock)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
