# The print size window and the print commands of the main window.
zanvo_test(test_zirko_druckgroesse SOURCES druckgroesse_dialog_test.cpp
  LIBS zirko_fensterarten_test Qt6::Test GUI)
