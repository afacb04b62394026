zanvo_test(test_platform_uhr SOURCES uhr_test.cpp LIBS zanvo_platform)
