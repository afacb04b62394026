zanvo_test(test_platform_klang SOURCES klang_test.cpp LIBS zanvo_platform_gui GUI)
