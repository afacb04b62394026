# Text elements, angle and length displays and the drawing of the annotations.
# The pixel-free rules: no display.
zanvo_test(test_zirko_anzeigen_regeln SOURCES anzeigen_regeln_test.cpp LIBS zirko_kern)
# The three classes: lookup, recompute, dragging; no bitmap attached.
zanvo_test(test_zirko_anzeigen SOURCES anzeigen_objekte_test.cpp LIBS zirko_objects)
# Pixel checks on a small bitmap.
zanvo_test(test_zirko_anzeigen_zeichnen SOURCES zeichnen_anzeigen_test.cpp LIBS zirko_objects GUI)

