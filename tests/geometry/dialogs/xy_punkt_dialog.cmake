# Point by coordinates: fields, points made, keys and the menu marks.
zanvo_test(test_zirko_xy_punkt_dialog
  SOURCES xy_punkt_dialog_test.cpp
  LIBS zirko_dialoge Qt6::Test GUI)
