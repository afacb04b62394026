# The termination signals: the helper in this process, and the four programs as child
# processes ended by SIGTERM.
zanvo_test(test_platform_beenden_signale SOURCES beenden_signale_test.cpp
  LIBS zanvo_platform_gui Qt6::Test GUI)
foreach(programm zirko kfx kfxminis kalkulixo)
  if(TARGET ${programm})
    add_dependencies(test_platform_beenden_signale ${programm})
    target_compile_definitions(test_platform_beenden_signale PRIVATE
      PROGRAMM_${programm}="$<TARGET_FILE:${programm}>")
  endif()
endforeach()
# The calculator's save on a signal, in the calculator's own process.
if(TARGET kalkulixo_fenster)
  zanvo_test(test_platform_beenden_signale_kalkulixo SOURCES beenden_signale_kalkulixo_test.cpp
    LIBS kalkulixo_fenster GUI)
endif()
