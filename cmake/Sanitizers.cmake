# Under the sanitizers, a real window's game keeps Mesa's software driver loaded until its leak check.
# The window system unloads the driver at exit, and whatever the driver's own globals still pointed to
# would then read as leaked, from frames that can no longer be named or suppressed.
if(CMAKE_CXX_FLAGS_RELEASE MATCHES "-fsanitize=[^ ]*address")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                  OUTPUT_VARIABLE sanitizer OUTPUT_STRIP_TRAILING_WHITESPACE)
  find_file(DROVANA_SOFTWARE_GL swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri NO_DEFAULT_PATH)
  if(DROVANA_SOFTWARE_GL)
    set_source_files_properties(tools/drive/RealWindow.cpp PROPERTIES
      COMPILE_DEFINITIONS "DROVANA_GAME_PRELOAD=\"${sanitizer} ${DROVANA_SOFTWARE_GL}\"")
  endif()
endif()
