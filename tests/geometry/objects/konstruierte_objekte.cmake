# Midpoints, circles, bisectors, perpendiculars and parallels: plain, no display.
zanvo_test(test_zirko_konstruierte_objekte
  SOURCES mittelpunkt_kreis_test.cpp mittelsenkrechte_test.cpp lot_test.cpp
    senkrechte_parallele_test.cpp linie_aufloesen_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/anforderungen_zaehlen.cpp
  LIBS zirko_objects)
# The same objects drawing themselves onto a small bitmap.
zanvo_test(test_zirko_konstruierte_zeichnen SOURCES konstruierte_zeichnen_test.cpp
  LIBS zirko_objects GUI)
