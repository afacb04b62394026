# The arithmetic of the grid and axes window, without a display.
zanvo_test(test_zirko_raster_rechnung
  SOURCES raster_rechnung_test.cpp
  LIBS zirko_dialoge)
