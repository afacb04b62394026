zanvo_test(test_platform_sanduhr SOURCES sanduhr_test.cpp LIBS zanvo_platform_gui GUI)
