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
# What every installer scenario and situation runs with.
set(installer_scenario_options
  --standin $<TARGET_FILE:zorvix_standin>
  --demo-motd ${CMAKE_SOURCE_DIR}/resources/demo-motd.txt
  "--master=${ZORVIX_DEFAULT_MASTER}"
  --examples ${CMAKE_SOURCE_DIR}/tests/launch/worked-examples.json
  --window-text $<TARGET_FILE:e2e_window_text>)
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
                          windows-installer-no-game windows-installer-finds-quake
                          windows-installer-others-files windows-installer-over-zip windows-installer-plain-names
                          windows-installer-in-use windows-installer-fails-late windows-installer-no-record
                          windows-installer-two-folders windows-installer-other-folders
                          windows-installer-program-files windows-installer-manifest)
  add_test(NAME e2e.${scenario}
    COMMAND ${installer_e2e} --scenario ${scenario} ${installer_scenario_options}
      --manifest $<TARGET_FILE:e2e_manifest>)
  set_tests_properties(e2e.${scenario} PROPERTIES TIMEOUT 300 LABELS e2e
    FIXTURES_REQUIRED "windows-package;windows-installer")
endforeach()

# The situations further out (installer_situations.py), one test a promise.
# Helpers: a program that holds a file open as another program would, and
# one that starts a raw command line, quotes and all, as a script does.
add_executable(e2e_hold_file hold_file_win.cpp)
add_executable(e2e_run_line run_line_win.cpp)
set(installer_situations
  # /D= values it cannot use: another Quake II is never used instead.
  folder-value-missing-drive folder-value-quake2-exe folder-value-quoted folder-value-forward-slashes
  folder-value-relative folder-value-shown
  # A record damaged, cut short or saved in another encoding, and today's plain list.
  record-empty record-cut-short record-zeros record-utf8-bom record-utf16 record-lf record-names-theirs
  record-names-theirs-hashed upgrade-plain-list
  # An install that cannot finish leaves everything as it was.
  full-disk file-held
  # The same folder by its short and its long name, or in another case.
  folder-short-then-long folder-long-then-short folder-uninstall-by-long folder-other-case
  # A shortcut and an entry of our name that are not ours stay.
  keeps-players-shortcut keeps-players-entry
  # An entry whose folder no longer holds the install goes.
  folder-renamed folder-renamed-shown folder-deleted
  # A second installer or uninstaller while one runs.
  two-installers two-uninstallers installer-while-uninstalling two-installers-shown
  # Steam's library under Program Files (x86).
  steam-library)
foreach(situation IN LISTS installer_situations)
  add_test(NAME e2e.windows-installer-${situation}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/installer_situations.py
      --work ${CMAKE_CURRENT_BINARY_DIR}/work --scenario windows-installer-${situation}
      --package zorvix-launch-${PROJECT_VERSION}-windows-x64.zip --version ${PROJECT_VERSION}
      ${installer_scenario_options}
      --hold-file $<TARGET_FILE:e2e_hold_file>
      --run-line $<TARGET_FILE:e2e_run_line>)
  set_tests_properties(e2e.windows-installer-${situation} PROPERTIES TIMEOUT 300 LABELS e2e
    FIXTURES_REQUIRED "windows-package;windows-installer")
endforeach()
# The full disk needs a small file system of its own (a tmpfs, mounted as
# root), which a machine may not give: then it says so and is skipped.
set_tests_properties(e2e.windows-installer-full-disk PROPERTIES SKIP_RETURN_CODE 77)
