# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs RUN (a program of window tests, its words separated by |) whose first
# test never ends: the program must end failing, saying why, before its
# second test starts.
string(REPLACE "|" ";" run "${RUN}")
execute_process(COMMAND ${run} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 90)
message("${out}${err}")
if(status STREQUAL "0")
  message(FATAL_ERROR "expected the program to end failing after its first test overran; it ended with status 0")
endif()
if(NOT out MATCHES "the test program ends here")
  message(FATAL_ERROR "expected the overrunning test to fail, saying that the program ends; it ended with "
                      "status ${status}")
endif()
if(out MATCHES "RUN +\\] Overrun\\.ALater")
  message(FATAL_ERROR "expected no test to run after the one that overran; the next one ran")
endif()
