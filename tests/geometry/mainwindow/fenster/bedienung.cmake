# The whole program's main window with keys and buttons: focus, presses on the bars, the
# windows its commands open, stale texts, the standard view.
zanvo_test(test_zirko_bedienung SOURCES bedienung_test.cpp LIBS zirko_programm GUI)
