# The animation window's opener on the main window, and the disabled entries of the
# dynamic calculations.
zanvo_test(test_zirko_animation_oeffner SOURCES animation_oeffner_test.cpp
  LIBS zirko_fensterarten_test Qt6::Test GUI)
