# The picture writers (BMP, JPEG, enhanced metafile); no display. The test decodes JPEG.
find_package(JPEG REQUIRED)
zanvo_test(test_platform_bilddatei_schreiber SOURCES bilddatei_schreiber_test.cpp
  LIBS zanvo_platform JPEG::JPEG Qt6::Core)
