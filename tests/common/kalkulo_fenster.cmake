zanvo_test(test_common_kalkulo_fenster SOURCES kalkulo_fenster_test.cpp
  LIBS zanvo_common_gui zanvo_layout_pruefung Qt6::Test GUI)
