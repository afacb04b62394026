# The "&Optionen" menu, the one-object style protocol and the window openers.
zanvo_test(test_zirko_optionen SOURCES optionen_test.cpp oeffnen_test.cpp
  LIBS zirko_fensterarten_test Qt6::Test GUI)
