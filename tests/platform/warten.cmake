zanvo_test(test_platform_warten SOURCES warten_test.cpp LIBS zanvo_platform GUI)
# Plain code has no application object: there the wait sleeps.
zanvo_test(test_platform_warten_ohne_app SOURCES warten_ohne_app_test.cpp LIBS zanvo_platform)
