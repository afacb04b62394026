zanvo_test(test_kfxminis_aufgabenblatt_druck SOURCES aufgabenblatt_druck_test.cpp
  LIBS zanvo_kfxminis_fenster Qt6::Test GUI)
