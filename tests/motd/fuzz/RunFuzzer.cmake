# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs the fuzzer from its seeds alone, with a fresh corpus each time, so a
# run is the same run every time.
file(REMOVE_RECURSE ${CORPUS})
file(MAKE_DIRECTORY ${CORPUS})
execute_process(COMMAND ${FUZZER} -seed=1 -runs=${RUNS} -max_len=4096 -artifact_prefix=${CORPUS}/../ ${CORPUS} ${SEEDS}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the fuzzer found a fault (exit ${failed}); the input is in ${CORPUS}/..")
endif()
