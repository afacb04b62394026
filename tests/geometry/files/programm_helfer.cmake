# fenstergroesse_begrenzen reads the screen size from zanvo_platform_gui.
zanvo_test(test_zirko_programm_helfer SOURCES programm_helfer_test.cpp
  LIBS zirko_files zanvo_platform_gui)
