# Every window of zirko at its default size: texts whole, controls inside, titles readable.
zanvo_test(test_zirko_fenster_layout SOURCES fenster_layout_test.cpp
  LIBS zirko_programm zanvo_layout_pruefung Qt6::Test GUI)
