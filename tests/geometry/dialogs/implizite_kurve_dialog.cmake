# The implicit curve window: bounds, colours, history, the curve made and sampled.
zanvo_test(test_zirko_implizite_kurve_dialog
  SOURCES implizite_kurve_dialog_test.cpp
  LIBS zirko_dialoge Qt6::Test GUI)
