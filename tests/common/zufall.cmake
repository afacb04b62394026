zanvo_test(test_common_zufall SOURCES zufall_test.cpp LIBS zanvo_common)
