# Automatic object names and letter labels; plain, no display.
zanvo_test(test_zirko_objektnamen SOURCES objektnamen_test.cpp LIBS zirko_objects)
