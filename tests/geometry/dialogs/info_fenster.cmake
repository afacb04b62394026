zanvo_test(test_zirko_info_fenster
  SOURCES info_fenster_test.cpp personalisierung_dialog_test.cpp hilfe_test.cpp
    info_fenster_start_test.cpp
  LIBS zirko_programm Qt6::Test GUI)
# The program folder, where the build puts the help text.
target_compile_definitions(test_zirko_info_fenster PRIVATE
  ZANVO_PROGRAMMORDNER="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
