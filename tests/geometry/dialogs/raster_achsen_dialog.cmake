# The grid and axes window, driven through its handlers and real keys.
zanvo_test(test_zirko_raster_achsen_dialog
  SOURCES raster_achsen_dialog_test.cpp
  LIBS zirko_dialoge Qt6::Test GUI)
