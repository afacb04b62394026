# The animation window: the step and the reading of a channel, the window's channels,
# lifecycle and keys; the dynamic calculations window over the term histories.
zanvo_test(test_zirko_animation
  SOURCES animation_rechnung_test.cpp animation_fenster_test.cpp dynamische_berechnungen_test.cpp
  LIBS zirko_dialoge Qt6::Test GUI)
