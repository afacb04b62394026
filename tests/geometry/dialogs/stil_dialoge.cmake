# The point and line style dialogs: codes, kinds, working copy, modal and modeless use. The
# kinds' style targets come with their list editors' rows, which the kinds' family files
# hand down.
zanvo_test(test_zirko_stil_dialoge SOURCES stil_dialoge_test.cpp
  LIBS zirko_fensterarten_test Qt6::Test GUI)
# The label, text, frame, coordinate and value dialogs.
zanvo_test(test_zirko_wert_dialoge SOURCES wert_dialoge_test.cpp
  LIBS zirko_dialoge Qt6::Test GUI)
