# The move's descriptions, drags, rubber line, panning and region rectangle; no window.
zanvo_test(test_zirko_bewegen SOURCES bewegen_test.cpp LIBS zirko_fensterarten_test GUI)
