# Runs the bitmap generator into OUTDIR and fails unless its badge.bmp and cap.bmp equal
# the committed ones in EXPECTED.
file(REMOVE_RECURSE "${OUTDIR}")
file(MAKE_DIRECTORY "${OUTDIR}")
execute_process(COMMAND "${GENERATOR}" "${OUTDIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${result}")
endif()
foreach(name badge.bmp cap.bmp)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUTDIR}/${name}" "${EXPECTED}/${name}"
                  RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${name} differs from what tools/badgeart draws")
  endif()
endforeach()
