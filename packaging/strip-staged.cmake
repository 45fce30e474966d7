# Runs in CPack after the files are installed into its staging directory, before the package is
# made: strips the program as Debian's own packages are stripped (dh_strip), dropping the
# .comment and .note sections that a plain strip leaves. Variables come from CPackConfig.cmake.
if(NOT CPACK_TUVIK_STRIP)
  message(FATAL_ERROR "No strip program was found when the build tree was configured")
endif()
foreach(file IN LISTS CPACK_TUVIK_STRIP_FILES)
  set(staged "${CPACK_TEMPORARY_DIRECTORY}${file}")
  if(NOT EXISTS "${staged}")
    message(FATAL_ERROR "Not in the staging directory: ${staged}")
  endif()
  execute_process(
    COMMAND "${CPACK_TUVIK_STRIP}" --remove-section=.comment --remove-section=.note "${staged}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CPACK_TUVIK_STRIP} failed on ${staged}: ${status}")
  endif()
endforeach()
