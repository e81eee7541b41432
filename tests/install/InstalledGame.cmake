# Installs the build into a fresh prefix and starts the installed game headless
# from an unrelated working directory: it must find its data under the prefix,
# not in the build tree, and play a frame.
#   cmake -DBUILD=<build dir> -DWORK=<scratch dir> -P InstalledGame.cmake
file(REMOVE_RECURSE ${WORK})
set(PREFIX ${WORK}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

foreach(file bin/mergederby share/applications/mergederby.desktop share/icons/hicolor/48x48/apps/mergederby.png
        share/icons/hicolor/256x256/apps/mergederby.png share/mergederby/generated/art/atlas.json
        share/mergederby/generated/sound/music_loop.wav share/mergederby/assets/localization)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

set(ELSEWHERE ${WORK}/elsewhere)
file(MAKE_DIRECTORY ${ELSEWHERE})
execute_process(COMMAND ${PREFIX}/bin/mergederby --version WORKING_DIRECTORY ${ELSEWHERE}
                OUTPUT_VARIABLE version RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT version MATCHES "^mergederby [0-9]+\\.[0-9]+")
  message(FATAL_ERROR "--version answered '${version}' (${rc})")
endif()

file(WRITE ${ELSEWHERE}/script.txt "frames 1\nscreenshot shot.png\nquit\n")
execute_process(COMMAND ${PREFIX}/bin/mergederby --headless --data-dir ${WORK}/data --script script.txt
                WORKING_DIRECTORY ${ELSEWHERE} OUTPUT_VARIABLE answers ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${rc}):\n${answers}\n${errors}")
endif()
if(answers MATCHES "\"ok\": *false")
  message(FATAL_ERROR "a command failed:\n${answers}")
endif()
file(READ ${WORK}/data/mergederby.log log)
if(NOT log MATCHES "Asset folders: ${PREFIX}/share/mergederby/generated and ${PREFIX}/share/mergederby/assets")
  message(FATAL_ERROR "the installed game did not read its data from the prefix:\n${log}")
endif()
if(NOT EXISTS ${ELSEWHERE}/shot.png)
  message(FATAL_ERROR "no screenshot from the installed game")
endif()
