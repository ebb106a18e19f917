# Runs one fuzz target for SECONDS seconds, inputs up to MAX_LEN bytes, over a copy of its
# seed corpus in WORK; fails when the fuzzer finds a crash, a leak, undefined behaviour or
# a broken check (the input is kept in WORK).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus")
file(GLOB seeds "${CORPUS}/*")
if(seeds)
  file(COPY ${seeds} DESTINATION "${WORK}/corpus")
endif()
execute_process(
  COMMAND "${FUZZER}" -max_total_time=${SECONDS} -max_len=${MAX_LEN} -print_final_stats=1
          -artifact_prefix=${WORK}/ "${WORK}/corpus"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input is kept in ${WORK}")
endif()
