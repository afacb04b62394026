# Intersection points, angle bisectors, mirror points, rays and lines at an angle, and the
# pure rules they share: plain, no display.
zanvo_test(test_zirko_schnitt_objekte
  SOURCES schnitt_regeln_test.cpp schnittpunkt_test.cpp winkelhalbierende_test.cpp
    spiegelpunkt_test.cpp winkelstrahl_test.cpp
  LIBS zirko_objects)
# The same objects drawing themselves onto a small bitmap.
zanvo_test(test_zirko_schnitt_zeichnen SOURCES schnitt_zeichnen_test.cpp
  LIBS zirko_objects GUI)
