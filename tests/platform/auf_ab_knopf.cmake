zanvo_test(test_platform_auf_ab_knopf SOURCES auf_ab_knopf_test.cpp
  LIBS zanvo_platform_gui Qt6::Test GUI)
