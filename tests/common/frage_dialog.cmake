zanvo_test(test_common_frage_dialog SOURCES frage_dialog_test.cpp
  LIBS zanvo_common_gui Qt6::Test GUI)
