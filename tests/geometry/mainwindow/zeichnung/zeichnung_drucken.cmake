# Printing the drawing into PDF files.
zanvo_test(test_zirko_zeichnung_drucken SOURCES zeichnung_drucken_test.cpp
  LIBS zirko_hauptfenster GUI)
