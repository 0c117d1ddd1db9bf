# Runs one scenario script headless in an empty data directory.
# Header comment lines configure the run:
#   "# args: ..."    command-line arguments added to the run of the script;
#   "# before: ..."  a run (headless, same data directory) that must succeed before it, in order;
#                    "@DIR@" in it stands for the script's own directory.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} header LIMIT_COUNT 8)
get_filename_component(dir ${SCRIPT} DIRECTORY)
set(extra "")
set(common --headless --data-dir ${WORK} --seed 1 --clock "2026-01-05 10:00:00")
foreach(line ${header})
  if(line MATCHES "^# args: (.*)$")
    separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# before: (.*)$")
    string(REPLACE "@DIR@" "${dir}" run "${CMAKE_MATCH_1}")
    separate_arguments(before UNIX_COMMAND "${run}")
    execute_process(COMMAND ${QUILLON} ${common} ${before} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "scenario ${SCRIPT}: the run before it (${CMAKE_MATCH_1}) failed (exit ${rc})")
    endif()
  endif()
endforeach()
execute_process(COMMAND ${QUILLON} ${common} ${extra} --script ${SCRIPT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} failed (exit ${rc})")
endif()
