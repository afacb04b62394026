zanvo_test(test_platform_ordner SOURCES ordner_test.cpp LIBS zanvo_platform)
