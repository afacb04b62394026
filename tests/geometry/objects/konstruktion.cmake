# The construction: lists, lookup, points, segments; plain, no display.
zanvo_test(test_zirko_konstruktion
  SOURCES konstruktion_test.cpp dokument_test.cpp objekt_suche_test.cpp punkt_test.cpp
    strecke_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/anforderungen_zaehlen.cpp
  LIBS zirko_objects)
# The same objects drawing themselves onto a small bitmap.
zanvo_test(test_zirko_objekte_zeichnen SOURCES objekte_zeichnen_test.cpp LIBS zirko_objects GUI)
