zanvo_test(test_common_hilfe_fenster SOURCES hilfe_fenster_test.cpp
  LIBS zanvo_common_gui Qt6::Test GUI)
