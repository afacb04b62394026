zanvo_test(test_platform_dialog_tasten SOURCES dialog_tasten_test.cpp
  LIBS zanvo_platform_gui Qt6::Test GUI)
