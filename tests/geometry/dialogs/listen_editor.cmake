# The 22 object list editors: one case per kind, then the frame's rows, combos, menu,
# keys, activation, row guard and the members' own behaviour.
zanvo_test(test_zirko_listen_editor
  SOURCES listen_editor_test.cpp
  LIBS zirko_fensterarten_test zirko_dialoge Qt6::Test GUI)
