# The menus kinds of different families share: every item acts on every kind whose menu it is.
zanvo_test(test_zirko_geteilte_menues SOURCES geteilte_menues_test.cpp LIBS zirko_fensterarten_test Qt6::Test GUI)
