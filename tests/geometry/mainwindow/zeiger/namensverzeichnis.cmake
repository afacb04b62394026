# The name index against full scans of the lists, through every way the lists change.
zanvo_test(test_zirko_namensverzeichnis SOURCES namensverzeichnis_test.cpp
  LIBS zirko_hauptfenster GUI)
