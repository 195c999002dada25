# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
# The Windows package: what cmake --install puts into a Quake II folder, and
# the zip of it that a player unpacks there. It holds the launcher, Qt's DLLs
# beside it, where Windows looks first for the DLLs a program needs, Qt's
# plugins under plugins\, where a Qt beside its program looks for them without
# a qt.conf, and the licences of all of it in one folder.

# Shared Qt DLLs, which a player may replace with a build of their own (the
# LGPL's terms). The toolchain links the C and C++ runtime into each file.
set(zorvix_qt_dlls Qt6::Core Qt6::Gui Qt6::Widgets)
# The native style's plugin: Qt 6.7 replaced windowsvista with modernwindows
# (qmodernwindowsstyle.dll, holding the Vista and Windows 11 styles), so
# Debian 12's Qt 6.4 and Debian 13's Qt 6.8 ship different ones.
if(Qt6_VERSION VERSION_GREATER_EQUAL 6.7)
  set(zorvix_style_plugin Qt6::QModernWindowsStylePlugin)
else()
  set(zorvix_style_plugin Qt6::QWindowsVistaStylePlugin)
endif()
# Its file, for the players' README, which names every file to remove; the
# build stops here if the Qt built lacks it, not at the package's end.
if(NOT TARGET ${zorvix_style_plugin})
  message(FATAL_ERROR "The Qt ${Qt6_VERSION} built for Windows has no ${zorvix_style_plugin}, "
                      "the native style's plugin for that version")
endif()
get_target_property(configs ${zorvix_style_plugin} IMPORTED_CONFIGURATIONS)
list(GET configs 0 config)
get_target_property(style_file ${zorvix_style_plugin} IMPORTED_LOCATION_${config})
if(NOT style_file OR NOT EXISTS "${style_file}")
  message(FATAL_ERROR "The file of ${zorvix_style_plugin}, ${style_file}, is missing from the Qt "
                      "${Qt6_VERSION} built for Windows")
endif()
get_filename_component(ZORVIX_STYLE_PLUGIN_FILE "${style_file}" NAME)
# The plugins the launcher loads: the Windows platform, the native style, and
# the .ico reader for its icon.
set(zorvix_qt_plugins Qt6::QWindowsIntegrationPlugin ${zorvix_style_plugin} Qt6::QICOPlugin)

foreach(dll IN LISTS zorvix_qt_dlls)
  install(FILES $<TARGET_FILE:${dll}> DESTINATION .)
  list(APPEND zorvix_qt_files "$<TARGET_FILE_NAME:${dll}>")
endforeach()
foreach(plugin IN LISTS zorvix_qt_plugins)
  get_target_property(type ${plugin} QT_PLUGIN_TYPE)
  install(FILES $<TARGET_FILE:${plugin}> DESTINATION plugins/${type})
  list(APPEND zorvix_qt_files "plugins/${type}/$<TARGET_FILE_NAME:${plugin}>")
endforeach()
# Qt's files as Qt installs them keep their symbols; stripped like the
# launcher (cmake --install --strip, and the zip) they are a third the size.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file ${zorvix_qt_files})
      execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

# -- licences ------------------------------------------------------------------

# Qt's own licence texts and those of the libraries built into its DLLs,
# kept beside the Qt build by scripts/windows/qt.
find_path(ZORVIX_QT_LICENSES LGPL-3.0-only.txt PATHS ${QT6_INSTALL_PREFIX}/licenses
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
# Every file's copyright and licence in the sources of Qt and of the runtime
# linked into each file, as Debian records them for its packages.
set(zorvix_debian_copyrights
  qt6-base-copyright.txt libqt6core6
  nsis-copyright.txt nsis
  gcc-runtime-copyright.txt gcc-mingw-w64-base
  mingw-w64-runtime-copyright.txt mingw-w64-common)
set(zorvix_missing_licences)
if(NOT ZORVIX_QT_LICENSES)
  list(APPEND zorvix_missing_licences "${QT6_INSTALL_PREFIX}/licenses (made by scripts/windows/qt)")
endif()
while(zorvix_debian_copyrights)
  list(POP_FRONT zorvix_debian_copyrights name package)
  string(MAKE_C_IDENTIFIER "ZORVIX_COPYRIGHT_${package}" var)
  find_file(${var} copyright PATHS /usr/share/doc/${package} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(${var})
    install(FILES ${${var}} DESTINATION ${ZORVIX_LICENCE_DIR} RENAME ${name})
  else()
    list(APPEND zorvix_missing_licences "/usr/share/doc/${package}/copyright (Debian's ${package})")
  endif()
endwhile()
if(zorvix_missing_licences)
  list(JOIN zorvix_missing_licences "\n  " missing)
  message(FATAL_ERROR "The Windows package must carry these licences, which are missing:\n  ${missing}")
endif()

# The launcher's own licence, named first in the notice.
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${ZORVIX_LICENCE_DIR} RENAME GPL-2.0.txt)

# Qt is used under the LGPL 3.0, which is the GPL 3.0 with extra permissions;
# the GCC runtime is under the GPL 3.0 too, with its exception.
# The About window names them by these places.
get_filename_component(lgpl_name ${ZORVIX_LGPL_TEXT} NAME)
get_filename_component(gpl_name ${ZORVIX_GPL_TEXT} NAME)
install(FILES ${ZORVIX_QT_LICENSES}/LGPL-3.0-only.txt DESTINATION ${ZORVIX_LICENCE_DIR} RENAME ${lgpl_name})
install(FILES ${ZORVIX_QT_LICENSES}/GPL-3.0-only.txt DESTINATION ${ZORVIX_LICENCE_DIR} RENAME ${gpl_name})
# The third-party libraries built into Qt6Core, Qt6Gui and the plugins
# shipped. Not shipped, so left out: libjpeg (the JPEG plugin), forkfd (Unix),
# pixman (ARM only), xcb, Vulkan and Android's.
foreach(library blake2 double-conversion easing freetype harfbuzz-ng icc libpng md4c pcre2 rfc6234 tinycbor zlib)
  install(DIRECTORY ${ZORVIX_QT_LICENSES}/3rdparty/${library} DESTINATION ${ZORVIX_LICENCE_DIR}/qt-3rdparty)
endforeach()

# The notice that says what is under which licence, with a lasting reference
# to the source Qt was built from: the source package's exact version and the
# configure line, which scripts/windows/qt records beside its build.
foreach(record source-version configure-line)
  set(file ${QT6_INSTALL_PREFIX}/${record}.txt)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: build Qt for Windows with scripts/windows/qt")
  endif()
  file(STRINGS ${file} value LIMIT_COUNT 1)
  string(MAKE_C_IDENTIFIER "zorvix_qt_${record}" var)
  set(${var} "${value}")
endforeach()
set(zorvix_qt_debian_version ${zorvix_qt_source_version})
execute_process(COMMAND dpkg-query -W -f=\${source:Version} libqt6core6
                OUTPUT_VARIABLE zorvix_host_qt_version RESULT_VARIABLE failed)
if(failed OR NOT zorvix_qt_debian_version MATCHES "^${Qt6_VERSION}[+~-]"
   OR NOT zorvix_host_qt_version STREQUAL zorvix_qt_debian_version)
  message(FATAL_ERROR "The Qt ${Qt6_VERSION} built for Windows (from qt6-base ${zorvix_qt_debian_version}) is "
                      "not the host's qt6-base ${zorvix_host_qt_version}, whose tools serve the build")
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/windows-licences-README.txt.in
               ${CMAKE_BINARY_DIR}/generated/licences-README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/generated/licences-README.txt DESTINATION ${ZORVIX_LICENCE_DIR}
        RENAME README.txt)

# For players, at the top of the Quake II folder: where the files go, the
# first run, removing it. Named for the launcher, as a Quake II folder may
# hold a readme.txt of the game's or a mod's.
configure_file(${CMAKE_SOURCE_DIR}/cmake/windows-player-README.txt.in
               ${CMAKE_BINARY_DIR}/generated/zorvix-launch-README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/generated/zorvix-launch-README.txt DESTINATION .)

# -- the zip -------------------------------------------------------------------

# Unpacked straight into the Quake II folder: no folder of its own around it.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME zorvix-launch)
set(CPACK_PACKAGE_FILE_NAME zorvix-launch-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
