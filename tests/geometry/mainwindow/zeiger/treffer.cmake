# The hit tests over the construction and the view; no display.
zanvo_test(test_zirko_treffer SOURCES treffer_test.cpp LIBS zirko_fensterarten_test )
