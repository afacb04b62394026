# Implicit and trace curves: the sampler with its root search, and the curve class; plain.
zanvo_test(test_zirko_kurve
  SOURCES kurve_abtasten_test.cpp kurve_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/anforderungen_zaehlen.cpp
  LIBS zirko_objects)
# The curve drawing its stored vertices onto a small bitmap.
zanvo_test(test_zirko_kurve_zeichnen SOURCES kurve_zeichnen_test.cpp LIBS zirko_objects GUI)
