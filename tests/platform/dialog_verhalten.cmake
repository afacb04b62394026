# The geometry dialogs' shared behaviour: key and character steps, filters, typed-length
# limits, focus colours, moving and dragging; the font dialog and the colour/font seams.
zanvo_test(test_platform_dialog_verhalten SOURCES dialog_verhalten_test.cpp
  LIBS zanvo_platform_gui Qt6::Test GUI)
