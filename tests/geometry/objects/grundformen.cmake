# The canvas and the drawing primitives, checked on small RGB32 images.
zanvo_test(test_zirko_grundformen SOURCES leinwand_test.cpp zeichnen_grundformen_test.cpp
  eigenes_raster_test.cpp laufspeicher_test.cpp pixelkerne_test.cpp spannen_lesen_test.cpp
  zellenspeicher_test.cpp
  LIBS zirko_objects GUI)
