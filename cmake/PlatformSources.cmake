# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
# zorvix_platform_sources(<target> [WIN32 <file>...] [UNIX <file>...] [LINUX <file>...])
#
# Adds to a target the halves of its platform, the one way the build picks
# them: WIN32's on Windows, UNIX's elsewhere, and LINUX's besides on Linux,
# for calls only Linux has (/proc/self/exe). Each file carries its
# platform's suffix (X_win.cpp, X_unix.h, XTest_linux.cpp), so that a file's
# name says where it is built; one that does not stops the configure.
function(zorvix_platform_sources target)
  cmake_parse_arguments(PARSE_ARGV 1 half "" "" "WIN32;UNIX;LINUX")
  if(half_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zorvix_platform_sources(${target}): ${half_UNPARSED_ARGUMENTS} "
                        "not under WIN32, UNIX or LINUX")
  endif()
  foreach(platform IN ITEMS WIN32 UNIX LINUX)
    string(TOLOWER ${platform} suffix)
    if(suffix STREQUAL "win32")
      set(suffix win)
    endif()
    foreach(file IN LISTS half_${platform})
      get_filename_component(name "${file}" NAME)
      if(NOT name MATCHES "_${suffix}\\.[a-z]+$")
        message(FATAL_ERROR "zorvix_platform_sources(${target}): ${file} is a ${platform} half, "
                            "so its name ends in _${suffix}")
      endif()
    endforeach()
  endforeach()
  if(WIN32)
    target_sources(${target} PRIVATE ${half_WIN32})
  elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_sources(${target} PRIVATE ${half_UNIX} ${half_LINUX})
  elseif(half_LINUX)
    message(FATAL_ERROR "zorvix_platform_sources(${target}): ${half_LINUX} only build on Linux")
  else()
    target_sources(${target} PRIVATE ${half_UNIX})
  endif()
endfunction()
