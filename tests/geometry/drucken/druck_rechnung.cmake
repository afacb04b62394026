# Where the drawing lands on the printed page.
zanvo_test(test_zirko_druck_rechnung SOURCES druck_rechnung_test.cpp LIBS zirko_drucken)
