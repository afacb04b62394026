zanvo_test(test_platform_farben SOURCES farben_test.cpp LIBS zanvo_platform_gui GUI)
