# The region export, the picture export and the region action chooser on a real main
# window; files, PDF printing and the clipboard.
zanvo_test(test_zirko_export SOURCES export_test.cpp LIBS zirko_fensterarten_test Qt6::Test GUI)
