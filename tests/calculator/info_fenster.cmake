zanvo_test(test_kalkulixo_programm SOURCES info_fenster_test.cpp programm_test.cpp
  LIBS kalkulixo_fenster zanvo_layout_pruefung Qt6::Test GUI)
# The program folder, where the build puts the help text.
target_compile_definitions(test_kalkulixo_programm PRIVATE
  ZANVO_PROGRAMMORDNER="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
