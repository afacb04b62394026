# The best list's file as the main windows keep it: its folders, fallback and merge.
zanvo_test(test_trainer_bestenliste_datei SOURCES bestenliste_datei_test.cpp
  LIBS zanvo_trainer_gui Qt6::Test GUI)
