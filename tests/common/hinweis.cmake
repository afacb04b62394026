zanvo_test(test_common_hinweis SOURCES hinweis_test.cpp LIBS zanvo_common)
