zanvo_test(test_trainer_fenster SOURCES trainer_fenster_test.cpp
  LIBS zanvo_kfx_fenster zanvo_layout_pruefung Qt6::Test GUI)
