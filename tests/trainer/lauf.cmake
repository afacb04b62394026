zanvo_test(test_trainer_lauf_zustand SOURCES lauf_zustand_test.cpp LIBS zanvo_trainer)
zanvo_test(test_trainer_bahnen SOURCES bahnen_test.cpp LIBS zanvo_trainer_gui Qt6::Test GUI)
