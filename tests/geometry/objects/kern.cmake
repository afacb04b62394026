# The plain part: kernel, coordinates and the rules of the primitives; no display.
zanvo_test(test_zirko_kern SOURCES kern_test.cpp koordinaten_test.cpp grundformen_regeln_test.cpp
  LIBS zirko_kern)
