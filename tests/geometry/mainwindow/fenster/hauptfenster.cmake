# The main window and the program's start: layout and placement arithmetic, tool state,
# undo, clearing, "Programmende", the commands, the first show with its reload, closing
# with its files, and the whole start with the splash.
zanvo_test(test_zirko_hauptfenster
  SOURCES hauptfenster_test.cpp start_test.cpp
  LIBS zirko_fensterarten_test GUI)
