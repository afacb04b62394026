zanvo_test(test_platform_klang_system SOURCES klang_system_test.cpp
  LIBS zanvo_platform_gui Qt6::Multimedia Qt6::Test GUI)
# The program folder, where the build puts the sounds.
target_compile_definitions(test_platform_klang_system PRIVATE
  ZANVO_PROGRAMMORDNER="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
