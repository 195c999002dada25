# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
# The installer's scenarios under Wine (installer.py): installers made from
# the package's zip by packaging/make-installer, as scripts/windows/package
# makes them, installed, upgraded and removed in a Quake II folder of a
# prefix of their own.
# Reads the installer's message boxes, which are the system's own.
add_executable(e2e_window_text window_text_win.cpp)
# Reads a program's application manifest, as Windows does when it starts it.
add_executable(e2e_manifest manifest_win.cpp)
target_link_options(e2e_manifest PRIVATE -municode)
set(installer_e2e ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/installer.py --work ${CMAKE_CURRENT_BINARY_DIR}/work
    --package zorvix-launch-${PROJECT_VERSION}-windows-x64.zip --version ${PROJECT_VERSION})
add_test(NAME e2e.windows-installer-setup
  COMMAND ${installer_e2e} --setup
    --make-installer ${CMAKE_SOURCE_DIR}/packaging/make-installer
    --rules $<TARGET_FILE:zorvix-launch-setup-rules>
    --released-names ${CMAKE_SOURCE_DIR}/packaging/released-names.txt
    --system-errors $<TARGET_FILE:e2e_system_errors>
    --qt-bin $<TARGET_FILE_DIR:Qt6::Core>)
set_tests_properties(e2e.windows-installer-setup PROPERTIES TIMEOUT 300 LABELS e2e
  FIXTURES_REQUIRED windows-package FIXTURES_SETUP windows-installer)
foreach(scenario IN ITEMS windows-installer windows-installer-upgrade windows-installer-read-only
                          windows-installer-no-game windows-installer-finds-quake windows-zip-readme
                          windows-installer-others-files windows-installer-over-zip windows-installer-plain-names
                          windows-installer-in-use windows-installer-fails-late windows-installer-no-record
                          windows-installer-two-folders windows-installer-other-folders
                          windows-installer-program-files windows-installer-manifest)
  add_test(NAME e2e.${scenario}
    COMMAND ${installer_e2e} --scenario ${scenario}
      --standin $<TARGET_FILE:zorvix_standin>
      --demo-motd ${CMAKE_SOURCE_DIR}/resources/demo-motd.txt
      "--master=${ZORVIX_DEFAULT_MASTER}"
      --examples ${CMAKE_SOURCE_DIR}/tests/launch/worked-examples.json
      --window-text $<TARGET_FILE:e2e_window_text>
      --manifest $<TARGET_FILE:e2e_manifest>)
  set_tests_properties(e2e.${scenario} PROPERTIES TIMEOUT 300 LABELS e2e
    FIXTURES_REQUIRED "windows-package;windows-installer")
endforeach()
