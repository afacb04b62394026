# The redraw: grid, axes and ticks on the drawing bitmap, the reduction, the scroll
# offsets, the kind order, and the paint box showing the result.
zanvo_test(test_zirko_zeichenflaeche
  SOURCES koordinatensystem_test.cpp zeichenflaeche_test.cpp paintbox_test.cpp
    teilweise_test.cpp ziehschritt_test.cpp selbstpruefung_test.cpp ${CMAKE_SOURCE_DIR}/tests/support/anforderungen_zaehlen.cpp
  LIBS zirko_hauptfenster zirko_lehrer_szene zirko_zufalls_szene GUI)
