# The arithmetic of the triangle window, without a display.
zanvo_test(test_zirko_dreieck_rechnung
  SOURCES dreieck_rechnung_test.cpp
  LIBS zirko_dialoge)
