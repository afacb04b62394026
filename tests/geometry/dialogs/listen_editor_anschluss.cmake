# The list editors in the started program: creation, opener, refresh, offsets, real menus.
zanvo_test(test_zirko_listen_editor_anschluss
  SOURCES listen_editor_anschluss_test.cpp
  LIBS zirko_fensterarten_test Qt6::Test GUI)
