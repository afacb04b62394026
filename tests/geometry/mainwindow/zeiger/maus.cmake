# The pointer handlers and construction steps on the state record; no window.
zanvo_test(test_zirko_maus SOURCES maus_test.cpp LIBS zirko_fensterarten_test GUI)
# Where each kind stands: the one list of kinds and the pointer's and tools' rows.
zanvo_test(test_zirko_objektart_stellen SOURCES objektart_stellen_test.cpp
  LIBS zirko_fensterarten_test)
