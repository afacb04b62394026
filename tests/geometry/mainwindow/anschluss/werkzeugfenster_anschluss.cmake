# The tool windows in the main window: their buttons, the menu item, the registry.
zanvo_test(test_zirko_werkzeugfenster_anschluss
  SOURCES werkzeugfenster_anschluss_test.cpp
  LIBS zirko_fensterarten_test Qt6::Test GUI)
