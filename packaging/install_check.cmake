# Installs the build into a fresh prefix, checks the layout, starts the installed program offscreen for
# one turn of its event loop and checks that it finds the installed SMD-marking program, and runs the
# installed command line once.
#
#   cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -DWITH_SMD=ON|OFF -P install_check.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  lib/zortek/zortek
  bin/zortek-calc
  share/applications/zortek.desktop
  share/icons/hicolor/scalable/apps/zortek.svg
  share/doc/zortek/copyright)
foreach(size 16 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/zortek.png)
endforeach()
if(WITH_SMD)
  list(APPEND expected lib/zortek/SMD/Smd)
endif()
find_program(GZIP_PROGRAM gzip)
if(GZIP_PROGRAM)
  list(APPEND expected share/man/man1/zortek.1.gz share/man/man1/zortek-calc.1.gz)
endif()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(GLOB metainfo ${PREFIX}/share/metainfo/*.metainfo.xml)
if(NOT metainfo)
  message(FATAL_ERROR "no AppStream metadata in share/metainfo")
endif()
if(NOT IS_SYMLINK ${PREFIX}/bin/zortek)
  message(FATAL_ERROR "bin/zortek is not a link to the program")
endif()
file(READ_SYMLINK ${PREFIX}/bin/zortek target)
if(IS_ABSOLUTE "${target}")
  message(FATAL_ERROR "bin/zortek points to an absolute path, so the prefix cannot move: ${target}")
endif()

# Started through the link, as a user starts it.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${PREFIX}/bin/zortek --check-install
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
string(STRIP "${output}" output)
if(NOT output STREQUAL "SMD: ${PREFIX}/lib/zortek/SMD/Smd")
  message(FATAL_ERROR "the installed program looks for the SMD program elsewhere: '${output}' ${errors}")
endif()
if(WITH_SMD AND NOT result EQUAL 0)
  message(FATAL_ERROR "the installed program does not find the installed SMD program (status ${result})")
endif()
message(STATUS "installed and started: ${output}")

# The command line needs no display and no toolkit: one answer from the installed program.
execute_process(COMMAND ${PREFIX}/bin/zortek-calc lc C=100p L=10u --json
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 0 OR NOT output MATCHES "\"F\": {\"value\": 5028021.479667723, \"unit\": \"Hz\"}")
  message(FATAL_ERROR "the installed zortek-calc answers wrongly (status ${result}): ${output} ${errors}")
endif()
message(STATUS "installed zortek-calc answers: ${output}")
