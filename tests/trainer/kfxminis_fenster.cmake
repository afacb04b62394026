zanvo_test(test_kfxminis_fenster SOURCES hauptfenster_minis_test.cpp
  LIBS zanvo_kfxminis_fenster Qt6::Test GUI)
