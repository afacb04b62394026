zanvo_test(test_kfxminis_fenster SOURCES hauptfenster_minis_test.cpp
  LIBS zanvo_kfxminis_fenster zanvo_layout_pruefung Qt6::Test GUI)
