# Text elements, angle and length displays and the drawing of the annotations.
# The pixel-free rules: no display.
zanvo_test(test_zirko_anzeigen_regeln SOURCES anzeigen_regeln_test.cpp LIBS zirko_kern)
# The three classes: lookup, recompute, dragging; no bitmap attached.
zanvo_test(test_zirko_anzeigen SOURCES anzeigen_objekte_test.cpp LIBS zirko_objects)
# Pixel checks on a small bitmap.
zanvo_test(test_zirko_anzeigen_zeichnen SOURCES zeichnen_anzeigen_test.cpp LIBS zirko_objects GUI)

# The rules and the drawing again, with the whole object model built under
# UndefinedBehaviorSanitizer: sizes and positions read from scene files must not overflow
# anywhere on the way to the painter. Any report stops the program, so it fails the test.
# Built only with -DZANVO_SANITIZER_TESTS=ON (scripts/sanitizer.sh), never in the normal
# test run.
if(ZANVO_SANITIZER_TESTS)
  file(GLOB zirko_ubsan_quellen CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/geometry/objects/*.cpp)
  add_library(zirko_objects_ubsan STATIC EXCLUDE_FROM_ALL ${zirko_ubsan_quellen})
  target_include_directories(zirko_objects_ubsan PUBLIC ${CMAKE_SOURCE_DIR})
  # The same dependencies as the two libraries it stands in for.
  get_target_property(zirko_ubsan_abh zirko_objects LINK_LIBRARIES)
  get_target_property(zirko_ubsan_kern_abh zirko_kern LINK_LIBRARIES)
  list(REMOVE_ITEM zirko_ubsan_abh zirko_kern)
  target_link_libraries(zirko_objects_ubsan PUBLIC ${zirko_ubsan_abh} ${zirko_ubsan_kern_abh})
  set(zirko_ubsan_optionen -fsanitize=undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  target_compile_options(zirko_objects_ubsan PRIVATE ${zirko_ubsan_optionen})
  zanvo_warnings(zirko_objects_ubsan)

  add_executable(test_zirko_anzeigen_ubsan anzeigen_regeln_test.cpp zeichnen_anzeigen_test.cpp)
  zanvo_warnings(test_zirko_anzeigen_ubsan)
  set_target_properties(test_zirko_anzeigen_ubsan PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_compile_options(test_zirko_anzeigen_ubsan PRIVATE ${zirko_ubsan_optionen})
  target_link_options(test_zirko_anzeigen_ubsan PRIVATE -fsanitize=undefined)
  target_link_libraries(test_zirko_anzeigen_ubsan PRIVATE zirko_objects_ubsan zanvo_gui_test_main
    GTest::gtest GTest::gmock)
  gtest_discover_tests(test_zirko_anzeigen_ubsan DISCOVERY_TIMEOUT 120 TEST_PREFIX "ubsan."
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;UBSAN_OPTIONS=print_stacktrace=1")
endif()
