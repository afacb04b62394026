# Scene files: the record lines of every kind, the container with its staged reading and
# atomic writing, the load and save commands, and the term histories.
zanvo_test(test_zirko_szenen_zeilen SOURCES szenen_zeilen_test.cpp LIBS zirko_files)
zanvo_test(test_zirko_szenendatei SOURCES szenendatei_test.cpp LIBS zirko_files)
zanvo_test(test_zirko_szenen_befehle SOURCES szenen_befehle_test.cpp LIBS zirko_files)
zanvo_test(test_zirko_termhistorie SOURCES termhistorie_test.cpp LIBS zirko_files)
