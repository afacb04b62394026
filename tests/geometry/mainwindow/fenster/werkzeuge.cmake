# The tool buttons, the drawing menu and the pointer on the real main window.
zanvo_test(test_zirko_werkzeuge SOURCES werkzeuge_test.cpp LIBS zirko_fensterarten_test GUI)
