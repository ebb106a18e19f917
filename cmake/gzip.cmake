# cmake -DINPUT=FILE -DOUTPUT=FILE.gz -P gzip.cmake: FILE compressed at gzip's best, with
# no file name or time stamp in its header (the same bytes at every build).
execute_process(COMMAND gzip -9 -n -c ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE failed)
if(failed)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "gzip could not compress ${INPUT}")
endif()
