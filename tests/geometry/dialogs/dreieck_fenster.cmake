# The triangle window: fields, keys, lifecycle, printing, the constructions and the
# opener of the main window.
zanvo_test(test_zirko_dreieck_fenster
  SOURCES dreieck_fenster_test.cpp
  LIBS zirko_fensterarten_test Qt6::Test GUI)
