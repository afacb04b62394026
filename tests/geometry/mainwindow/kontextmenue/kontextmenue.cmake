# The context menus of the object kinds: building, preparation, the right press and every
# kind of command with the real dialogs.
zanvo_test(test_zirko_kontextmenue SOURCES kontextmenue_test.cpp LIBS zirko_fensterarten_test Qt6::Test GUI)
