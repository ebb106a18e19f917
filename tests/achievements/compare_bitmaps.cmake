# Runs the bitmap generator into OUTDIR and fails unless its badge.bmp and cap.bmp equal
# the committed ones in EXPECTED. In a cross build the environment's MORLAVIA_EMULATOR
# holds the command that runs the generator.
file(REMOVE_RECURSE "${OUTDIR}")
file(MAKE_DIRECTORY "${OUTDIR}")
separate_arguments(emulator UNIX_COMMAND "$ENV{MORLAVIA_EMULATOR}")
execute_process(COMMAND ${emulator} "${GENERATOR}" "${OUTDIR}" RESULT_VARIABLE result)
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
