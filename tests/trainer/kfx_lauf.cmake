zanvo_test(test_trainer_lauf_kfx SOURCES lauf_kfx_test.cpp LIBS zanvo_trainer_sim GUI)
zanvo_test(test_trainer_hauptfenster_kfx SOURCES hauptfenster_kfx_test.cpp
  LIBS zanvo_kfx_fenster zanvo_layout_pruefung Qt6::Test GUI)
