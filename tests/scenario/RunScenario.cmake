# Runs one scenario script headless in an empty data directory.
# An optional first line "# args: ..." in the script adds command-line arguments.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(extra "")
if(first MATCHES "^# args: (.*)$")
  separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
execute_process(COMMAND ${QUILLON} --headless --data-dir ${WORK} --seed 1 --clock "2026-01-05 10:00:00" ${extra} --script ${SCRIPT}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} failed (exit ${rc})")
endif()
