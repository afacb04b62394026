zanvo_test(test_platform_dialog_antworten SOURCES dialog_antworten_test.cpp
  LIBS zanvo_platform_gui GUI)
