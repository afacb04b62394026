zanvo_test(test_trainer_hinweis_dialog SOURCES hinweis_dialog_test.cpp
  LIBS zanvo_trainer_gui Qt6::Test GUI)
