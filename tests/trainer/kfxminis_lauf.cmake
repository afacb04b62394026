zanvo_test(test_kfxminis_lauf SOURCES lauf_minis_test.cpp LIBS zanvo_trainer_sim GUI)
