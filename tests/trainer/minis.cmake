zanvo_test(test_kfxminis_vorgaben SOURCES vorgaben_minis_test.cpp LIBS zanvo_trainer)
zanvo_test(test_kfxminis_aufgaben SOURCES aufgaben_minis_test.cpp LIBS zanvo_trainer)
zanvo_test(test_kfxminis_ansagen SOURCES ansagen_test.cpp rueckmeldung_ton_test.cpp
  LIBS zanvo_trainer)
# The program folder, where the build puts the sounds.
target_compile_definitions(test_kfxminis_ansagen PRIVATE
  ZANVO_PROGRAMMORDNER="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
