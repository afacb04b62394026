zanvo_test(test_platform_bild_fenster SOURCES bild_fenster_test.cpp LIBS zanvo_platform_gui Qt6::Test GUI)
