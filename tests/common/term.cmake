zanvo_test(test_common_term
  SOURCES term_normierung_test.cpp term_vorstufen_test.cpp term_uebersetzer_test.cpp
          term_auswertung_test.cpp term_speicher_test.cpp
          term_programm_test.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/anforderungen_zaehlen.cpp
  LIBS zanvo_common)

zanvo_test(test_common_schnelle_funktionen
  SOURCES schnelle_funktionen_test.cpp
  LIBS zanvo_common)
