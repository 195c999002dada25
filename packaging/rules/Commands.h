// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "Disk.h"

#include <string>
#include <vector>

namespace zorvix::setup {

// The rules' program, zorvix-launch-setup-rules, as the installer and the
// uninstaller call it: a command and its arguments; the exit code is the
// result, and what to tell the player goes to said.
//   folder VALUE                       0 a folder the installer can use, 2 not
//   same A B                           0 the same folder, 1 not
//   hash FILE                          0 and said is its SHA-256, 1 not there
//   writable FOLDER                    0 a file can be made in it (or, if it
//                                      is not there, in the folder above), 1 not
//   holds FOLDER ID                    0 the folder holds the install of that id
//                                      ("-": an earlier release's list), 1 not
//   check FOLDER RELEASE NAMES         0 it can install there, 2 not
//   install FOLDER STAGING RELEASE NAMES VERSION ID
//                                      0 installed, 2 nothing installed
//   shortcut FOLDER LNK                0 recorded; said is its SHA-256
//   uninstall FOLDER RELEASE NAMES SELF in-place|copy LNK SHA256|-
//                                      0 nothing of ours left, 2 nothing
//                                      removed, 3 removed in part
// RELEASE is the release's files as sha256sum lists them, NAMES the names
// any release has written.
int runCommand(Disk& disk, const std::vector<std::string>& args, std::string& said);

// Text in UTF-8 as UTF-16LE bytes, as the installer reads what is said.
std::string utf16le(const std::string& utf8);

} // namespace zorvix::setup
