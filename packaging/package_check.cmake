# Builds the Debian package into a folder of its own, checks that it holds the command line and the man
# pages, and lets lintian judge it: any error fails.
#
#   cmake -DBUILD_DIR=<build> -DOUT=<folder> -DLINTIAN=<lintian> -P package_check.cmake

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND cpack -G DEB -B ${OUT} --config ${BUILD_DIR}/CPackConfig.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(GLOB package ${OUT}/*.deb)
if(NOT result EQUAL 0 OR NOT package)
  message(FATAL_ERROR "cpack failed: ${output} ${errors}")
endif()
# The package carries the command line and both man pages.
execute_process(COMMAND dpkg-deb --contents ${package} OUTPUT_VARIABLE contents RESULT_VARIABLE result)
foreach(path ./usr/bin/zortek-calc ./usr/share/man/man1/zortek-calc.1.gz ./usr/share/man/man1/zortek.1.gz)
  string(FIND "${contents}" " ${path}" found)
  if(NOT result EQUAL 0 OR found EQUAL -1)
    message(FATAL_ERROR "${package} does not hold ${path}")
  endif()
endforeach()
execute_process(COMMAND ${LINTIAN} --fail-on error ${package}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "lintian: ${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian rejects ${package}: ${output} ${errors}")
endif()
