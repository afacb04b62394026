# The pointer handlers and construction steps on the state record; no window.
zanvo_test(test_zirko_maus SOURCES maus_test.cpp LIBS zirko_fensterarten_test GUI)
