; SPDX-FileCopyrightText: The Zorvix Launch developers
; SPDX-License-Identifier: GPL-2.0-or-later
; The Windows installer: the zip's files put into the Quake II folder, a Start
; menu shortcut and an Apps & features entry, and an uninstaller that removes
; only what is its own by content. The decisions and the file work that needs
; checking are the rules' program's, zorvix-launch-setup-rules.exe (the C++ of
; packaging/rules/), which the installer and the uninstaller carry in
; $PLUGINSDIR; this script keeps the pages, the unpacking, the registry, the
; shortcut and the messages. The rules answer by their exit code (Setup.h):
; 0 done, 2 refused with nothing changed, 3 removed in part; and what to say
; is in a file. packaging/make-installer compiles it with:
;   ZL_VERSION   the version, four numbers
;   ZL_FILES_DIR the zip's files, unpacked
;   ZL_RELEASE   their table: SHA-256 and name, as sha256sum lists them
;   ZL_NAMES     every name that any release has written
;   ZL_RULES_EXE the rules' program
;   ZL_SIZE_KB   the size of the files
;   ZL_ICON      the launcher's icon
;   ZL_OUTPUT    the installer to write

Unicode true
; 64-bit, as the launcher: NSIS's default 32-bit stub does not run where
; only 64-bit programs do.
Target amd64-unicode
ManifestDPIAware true
; A per-user install, as a player unzips; a folder that needs an
; administrator's rights asks Windows for them when it is chosen.
RequestExecutionLevel user
; A Quake II on a drive of its own (E:\, a USB stick) is installed in the
; drive's root, as it was given; without this NSIS would drop the folder.
AllowRootDirInstall true
SetCompressor /SOLID lzma

!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh
!include MUI2.nsh
!include Win\WinError.nsh
!include WinMessages.nsh
!include WinCore.nsh

!define ZL_NAME "Zorvix Launch"
!define ZL_PUBLISHER "Tarrowind"
!define ZL_EXE "zorvix-launch.exe"
!define ZL_UNINSTALLER "zorvix-launch-uninstall.exe"
!define ZL_RECORD "zorvix-launch-files.txt"
!define ZL_RULES "zorvix-launch-setup-rules.exe"
!define ZL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ZorvixLaunch"
!define ZL_SHORTCUT "$SMPROGRAMS\${ZL_NAME}.lnk"
; One installer or uninstaller at a time, of any user.
!define ZL_MUTEX "Global\ZorvixLaunchSetup"
; ShellExecuteEx's mask that keeps the process to wait for; NSIS's headers
; do not name it.
!define SEE_MASK_NOCLOSEPROCESS 0x40

Name "${ZL_NAME}"
OutFile "${ZL_OUTPUT}"
BrandingText "${ZL_NAME} ${ZL_VERSION}"
VIProductVersion "${ZL_VERSION}"
VIFileVersion "${ZL_VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "${ZL_NAME}"
VIAddVersionKey /LANG=1033 "CompanyName" "${ZL_PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${ZL_NAME} ${ZL_VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${ZL_VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${ZL_VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 1999 Tarrowind"

Var Said        ; what the rules said
Var Top         ; $INSTDIR without a backslash at its end
Var Folder      ; the folder as Windows records it: "E:\" for a drive's root
Var Machine     ; 1 for an install for every user: the entry in HKLM
Var Elevated    ; 1 in the run that Windows gave administrator rights
Var Mutex       ; held while this installer or uninstaller runs
; The Apps & features entry of our name, in HKCU or else HKLM: its root key,
; folder, install id and shortcut's SHA-256.
Var EntryRoot
Var EntryFolder
Var EntryId
Var EntrySha
; What the entry is to this install: "none", "this" (this folder's), "stale"
; (its folder no longer holds the install it names), "other" (an install in
; another folder) or "theirs" (one we did not make).
Var EntryIs

!define MUI_ICON "${ZL_ICON}"
!define MUI_UNICON "${ZL_ICON}"
!define MUI_ABORTWARNING
!define MUI_DIRECTORYPAGE_TEXT_TOP "Zorvix Launch goes into the Quake II folder itself, beside quake2.exe, not into a folder of its own. Choose the folder that holds quake2.exe."
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "Quake II folder"
!define MUI_PAGE_CUSTOMFUNCTION_PRE DirectoryPre
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "Zorvix Launch is installed in $INSTDIR. Start it from the Start menu: Zorvix Launch."
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; -- the folder ------------------------------------------------------------------

; $0: a path, without the quotes it may be written in.
Function Unquote
  StrCpy $9 $0 1
  ${If} $9 == '"'
    StrCpy $0 $0 "" 1
    ${WordFind} "$0" '"' "+1{" $0
  ${EndIf}
FunctionEnd

; $0: a folder; sets $0 to "" unless it holds quake2.exe.
Function KeepIfQuake
  ${If} $0 != ""
  ${AndIfNot} ${FileExists} "$0\quake2.exe"
    StrCpy $0 ""
  ${EndIf}
FunctionEnd

; $0: the folder of an installed Quake II that an uninstall entry of $1 (a
; root key's name) records, or "".
Function FromUninstallEntries
  StrCpy $2 0
  ${Do}
    ${If} $1 == HKLM
      EnumRegKey $3 HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall" $2
    ${Else}
      EnumRegKey $3 HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall" $2
    ${EndIf}
    ${IfThen} $3 == "" ${|} ${ExitDo} ${|}
    IntOp $2 $2 + 1
    ${If} $1 == HKLM
      ReadRegStr $4 HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\$3" DisplayName
      ReadRegStr $0 HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\$3" InstallLocation
    ${Else}
      ReadRegStr $4 HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\$3" DisplayName
      ReadRegStr $0 HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\$3" InstallLocation
    ${EndIf}
    ; "Quake II", "Quake 2" and the like; not Quake, Quake III or Quake 4.
    ${WordFind} "$4" "Quake II" "E#" $5
    ${If} ${Errors}
      ${WordFind} "$4" "Quake 2" "E#" $5
    ${EndIf}
    ${If} ${Errors}
      StrCpy $0 ""
      ${Continue}
    ${EndIf}
    Call Unquote
    Call KeepIfQuake
    ${IfThen} $0 != "" ${|} ${ExitDo} ${|}
  ${Loop}
  StrCpy $0 $0
FunctionEnd

; $0: where App Paths say quake2.exe is, under root key $1, or "".
Function FromAppPaths
  ${If} $1 == HKLM
    ReadRegStr $0 HKLM "Software\Microsoft\Windows\CurrentVersion\App Paths\quake2.exe" ""
  ${Else}
    ReadRegStr $0 HKCU "Software\Microsoft\Windows\CurrentVersion\App Paths\quake2.exe" ""
  ${EndIf}
  ${If} $0 != ""
    Call Unquote
    ${GetParent} "$0" $0
    Call KeepIfQuake
  ${EndIf}
FunctionEnd

; $0: Quake II in a Steam library of the Steam folder $1, or "".
Function FromSteam
  StrCpy $0 ""
  ${IfThen} $1 == "" ${|} Return ${|}
  ${WordReplace} "$1" "/" "\" "+" $1
  StrCpy $0 "$1\steamapps\common\Quake 2"
  Call KeepIfQuake
  ${IfThen} $0 != "" ${|} Return ${|}
  ; The other libraries, in steamapps\libraryfolders.vdf: lines such as
  ;   "path"		"D:\\SteamLibrary"
  ClearErrors
  FileOpen $2 "$1\steamapps\libraryfolders.vdf" r
  ${IfThen} ${Errors} ${|} Return ${|}
  ${Do}
    ClearErrors
    FileRead $2 $3
    ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
    ${WordFind} "$3" '"path"' "E+1}" $3
    ${IfThen} ${Errors} ${|} ${Continue} ${|}
    ${WordFind} "$3" '"' "E+1}" $3
    ${IfThen} ${Errors} ${|} ${Continue} ${|}
    ${WordFind} "$3" '"' "E+1{" $3
    ${IfThen} ${Errors} ${|} ${Continue} ${|}
    ${WordReplace} "$3" "\\" "\" "+" $3
    StrCpy $0 "$3\steamapps\common\Quake 2"
    Call KeepIfQuake
    ${IfThen} $0 != "" ${|} ${ExitDo} ${|}
  ${Loop}
  FileClose $2
FunctionEnd

; $0: Quake II's folder as the uninstall entries, then App Paths, of the
; registry's current view record it, or "".
Function FromRecords
  ${ForEach} $7 0 3 + 1
    ${If} $7 < 2
      StrCpy $1 HKLM
    ${Else}
      StrCpy $1 HKCU
    ${EndIf}
    ${If} $7 = 0
    ${OrIf} $7 = 2
      Call FromUninstallEntries
    ${Else}
      Call FromAppPaths
    ${EndIf}
    ${IfThen} $0 != "" ${|} ${ExitFor} ${|}
  ${Next}
FunctionEnd

; $0: the folder that our entry records, the current user's or else the
; machine's, or "".
Function Recorded
  ReadRegStr $0 HKCU "${ZL_KEY}" InstallLocation
  ${IfThen} $0 == "" ${|} ReadRegStr $0 HKLM "${ZL_KEY}" InstallLocation ${|}
FunctionEnd

; $INSTDIR: an earlier install of ours, else a Quake II that Windows records,
; else C:\Quake2.
Function ProposeFolder
  Call Recorded
  ${IfThen} $0 != "" ${|} Goto found ${|}
  Call FromRecords
  ${IfThen} $0 != "" ${|} Goto found ${|}
  ; A 32-bit installer's entries, as most of Quake II's are.
  SetRegView 32
  Call FromRecords
  ${IfThen} $0 != "" ${|} Goto found ${|}
  SetRegView 64
  ReadRegStr $1 HKCU "Software\Valve\Steam" SteamPath
  Call FromSteam
  ${IfThen} $0 != "" ${|} Goto found ${|}
  SetRegView 32
  ReadRegStr $1 HKLM "Software\Valve\Steam" InstallPath
  Call FromSteam
  ${IfThen} $0 != "" ${|} Goto found ${|}
  StrCpy $0 "C:\Quake2"
found:
  SetRegView 64
  StrCpy $INSTDIR $0
FunctionEnd

; -- what both carry ------------------------------------------------------------

; The rules' program and its tables in $PLUGINSDIR; the mutex that keeps a
; second installer or uninstaller out.
!macro CARRY un
Function ${un}Carry
  InitPluginsDir
  SetOutPath $PLUGINSDIR
  File "/oname=$PLUGINSDIR\${ZL_RULES}" "${ZL_RULES_EXE}"
  File "/oname=$PLUGINSDIR\release.txt" "${ZL_RELEASE}"
  File "/oname=$PLUGINSDIR\names.txt" "${ZL_NAMES}"
  ; Released by the run that asks for administrator rights, which the run
  ; with them takes.
  System::Call 'kernel32::CreateMutexW(p 0, i 0, w "${ZL_MUTEX}") p .r0 ?e'
  Pop $1
  StrCpy $Mutex $0
  ${If} $1 = ${ERROR_ALREADY_EXISTS}
    MessageBox MB_OK|MB_ICONSTOP "Another installer or uninstaller of Zorvix Launch is running. Nothing was changed.$\r$\n$\r$\nLet it finish, then try again." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd
!macroend

; Runs the rules with the arguments $1: $0 their exit code, $Said what they
; said. One that could not be started refuses, as 2.
!macro RULES un
Function ${un}Rules
  Delete "$PLUGINSDIR\said.txt"
  nsExec::Exec '"$PLUGINSDIR\${ZL_RULES}" "$PLUGINSDIR\said.txt" $1'
  Pop $0
  StrCpy $Said ""
  ClearErrors
  FileOpen $2 "$PLUGINSDIR\said.txt" r
  ${IfNot} ${Errors}
    ${Do}
      ClearErrors
      FileReadUTF16LE $2 $3
      ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
      StrCpy $Said "$Said$3"
    ${Loop}
    FileClose $2
  ${EndIf}
  ${If} $0 == "error"
  ${OrIf} $0 == "timeout"
    StrCpy $Said "The installer's helper ${ZL_RULES} could not be run."
    StrCpy $0 2
  ${EndIf}
FunctionEnd
!macroend

; $Top and $Folder from $INSTDIR: "C:\Quake2", and "E:\" for a drive's root,
; as NSIS drops a root's backslash and "E:" alone is the current folder on E:.
!macro SET_TOP un
Function ${un}SetTop
  StrCpy $Top $INSTDIR
  StrCpy $0 $Top "" -1
  ${IfThen} $0 == "\" ${|} StrCpy $Top $Top -1 ${|}
  StrCpy $Folder $Top
  StrCpy $0 $Top "" 1
  ${IfThen} $0 == ":" ${|} StrCpy $Folder "$Top\" ${|}
FunctionEnd
!macroend

; The entry of our name and what it is to the folder $Folder ($EntryIs).
!macro READ_ENTRY un
Function ${un}ReadEntry
  StrCpy $EntryRoot HKCU
  ReadRegStr $EntryFolder HKCU "${ZL_KEY}" InstallLocation
  ReadRegStr $EntryId HKCU "${ZL_KEY}" ZorvixLaunchId
  ReadRegStr $EntrySha HKCU "${ZL_KEY}" ZorvixLaunchShortcut
  ClearErrors
  EnumRegValue $0 HKCU "${ZL_KEY}" 0
  ${If} ${Errors}
    StrCpy $EntryRoot HKLM
    ReadRegStr $EntryFolder HKLM "${ZL_KEY}" InstallLocation
    ReadRegStr $EntryId HKLM "${ZL_KEY}" ZorvixLaunchId
    ReadRegStr $EntrySha HKLM "${ZL_KEY}" ZorvixLaunchShortcut
    ClearErrors
    EnumRegValue $0 HKLM "${ZL_KEY}" 0
    ${If} ${Errors}
      StrCpy $EntryIs none
      StrCpy $EntryRoot ""
      Return
    ${EndIf}
  ${EndIf}
  ; An earlier release's entry has no id: its install is its plain list.
  StrCpy $0 $EntryId
  ${IfThen} $0 == "" ${|} StrCpy $0 "-" ${|}
  StrCpy $1 'holds "$EntryFolder" "$0"'
  Call ${un}Rules
  ${If} $0 = 0
    StrCpy $1 'same "$EntryFolder" "$Folder"'
    Call ${un}Rules
    ${If} $0 = 0
      StrCpy $EntryIs this
    ${Else}
      StrCpy $EntryIs other
    ${EndIf}
  ${ElseIf} $EntryId != ""
    StrCpy $EntryIs stale
  ${Else}
    StrCpy $EntryIs theirs
  ${EndIf}
FunctionEnd
!macroend

; Removes the entry and, if the entry or this folder's record says it is
; ours, its shortcut.
!macro REMOVE_ENTRY un
Function ${un}RemoveEntry
  ${If} $EntryRoot == HKLM
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
  StrCpy $1 'hash "${ZL_SHORTCUT}"'
  Call ${un}Rules
  ${If} $0 = 0
  ${AndIf} $Said == $EntrySha
    Delete "${ZL_SHORTCUT}"
  ${EndIf}
  ${If} $EntryRoot == HKLM
    DeleteRegKey HKLM "${ZL_KEY}"
  ${Else}
    DeleteRegKey HKCU "${ZL_KEY}"
  ${EndIf}
FunctionEnd
!macroend

; $0: 1 if $Top is the folder $1 or lies in it.
!macro IN_FOLDER un
Function ${un}InFolder
  StrLen $2 $1
  StrCpy $0 $Top $2
  StrCpy $3 $Top 1 $2
  StrCpy $4 0
  ${If} $1 != ""
  ${AndIf} $0 == $1
    ${If} $3 == "\"
    ${OrIf} $3 == ""
      StrCpy $4 1
    ${EndIf}
  ${EndIf}
  StrCpy $0 $4
FunctionEnd
!macroend

; Runs this program again with administrator rights and the arguments $1,
; the consent prompt first, and waits for it: $0 its exit code, or "" if
; Windows did not start it (the prompt declined).
!macro ELEVATE un
Function ${un}Elevate
  ; The run with the rights takes the mutex over.
  System::Call 'kernel32::CloseHandle(p $Mutex)'
  StrCpy $0 ""
  ; SHELLEXECUTEINFOW as 64-bit Windows lays it out, its padding written.
  System::Call '*(i 112, i ${SEE_MASK_NOCLOSEPROCESS}, p $HWNDPARENT, w "runas", w "$EXEPATH", w r1, p 0, i ${SW_SHOWNORMAL}, i 0, p 0, p 0, p 0, p 0, i 0, i 0, p 0, p 0) p .r2'
  System::Call 'shell32::ShellExecuteExW(p r2) i .r3'
  ${If} $3 <> 0
    System::Call '*$2(i, i, p, p, p, p, p, i, i, p, p, p, p, i, i, p, p .r4)'
    System::Call 'kernel32::WaitForSingleObject(p r4, i ${INFINITE})'
    System::Call 'kernel32::GetExitCodeProcess(p r4, *i .r0)'
    System::Call 'kernel32::CloseHandle(p r4)'
  ${EndIf}
  System::Free $2
  ${If} $0 == ""
    System::Call 'kernel32::CreateMutexW(p 0, i 0, w "${ZL_MUTEX}") p .s'
    Pop $Mutex
  ${EndIf}
FunctionEnd
!macroend

!insertmacro CARRY ""
!insertmacro CARRY "un."
!insertmacro RULES ""
!insertmacro RULES "un."
!insertmacro SET_TOP ""
!insertmacro SET_TOP "un."
!insertmacro READ_ENTRY ""
!insertmacro READ_ENTRY "un."
!insertmacro REMOVE_ENTRY ""
!insertmacro REMOVE_ENTRY "un."
!insertmacro IN_FOLDER ""
!insertmacro IN_FOLDER "un."
!insertmacro ELEVATE ""
!insertmacro ELEVATE "un."

; -- whether it can go there -----------------------------------------------------

; Says why nothing was installed in $INSTDIR: what the rules said, and how
; to go on.
Function CannotInstall
  MessageBox MB_OK|MB_ICONSTOP "Zorvix Launch cannot be installed in $INSTDIR. Nothing was installed.$\r$\n$\r$\n$Said$\r$\n$\r$\nClose Zorvix Launch if it is running, and choose the Quake II folder that holds quake2.exe. If the folder is under Program Files, right-click the installer and choose Run as administrator; saving the message of the day there needs the same rights." /SD IDOK
FunctionEnd

; $0: 1 if $Top lies in Program Files, 64-bit or 32-bit: the 32-bit one by
; Windows' own variable, as a 64-bit NSIS gives both as the 64-bit folder.
Function UnderProgramFiles
  StrCpy $1 $PROGRAMFILES64
  Call InFolder
  ${IfThen} $0 = 1 ${|} Return ${|}
  ReadEnvStr $1 "ProgramFiles(x86)"
  Call InFolder
FunctionEnd

; $0: 1 for a folder under Program Files while the installer has no
; administrator rights: Windows keeps such a folder for them.
Function NeedsAdministrator
  StrCpy $0 0
  UserInfo::GetAccountType
  Pop $2
  ${IfThen} $2 == "Admin" ${|} Return ${|}
  Call UnderProgramFiles
FunctionEnd

; $Machine and the shell's context: an install with administrator rights
; under Program Files, which only administrators can write, is for every
; user (the entry in HKLM, the shortcut in the common Start menu), so that
; a player who gave an administrator's password finds it in their own
; Apps & features. Any other install is the current user's.
Function ChooseUsers
  StrCpy $Machine 0
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 == "Admin"
    Call UnderProgramFiles
    StrCpy $Machine $0
  ${EndIf}
  ${If} $Machine = 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

; Whether the folder can take the launcher: it holds quake2.exe, or the
; player says to go on; no install of ours is in another folder; and the
; rules find nothing of others' in the way and every file writable. Writes
; nothing. Sets the error flag if not.
Function CheckFolder
  ; The long form of a short name (QUAKE2~1), as Windows records it.
  System::Call 'kernel32::GetLongPathNameW(w "$INSTDIR", w .r0, i ${NSIS_MAX_STRLEN}) i .r1'
  ${If} $1 > 0
  ${AndIf} $1 < ${NSIS_MAX_STRLEN}
    StrCpy $INSTDIR $0
  ${EndIf}
  Call SetTop
  Call ChooseUsers
  System::Call 'kernel32::SetEnvironmentVariableW(w "ZORVIX_LAUNCH_FOLDER", w "$Folder")'
  StrCpy $1 "folder"
  Call Rules
  ${If} $0 <> 0
    Call CannotInstall
    SetErrors
    Return
  ${EndIf}
  ${IfNot} ${FileExists} "$INSTDIR\quake2.exe"
    MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "There is no quake2.exe in $INSTDIR.$\r$\n$\r$\nZorvix Launch starts Quake II from the folder it is in, so it belongs in the Quake II folder itself. Install it here anyway?" /SD IDNO IDYES goOn
    SetErrors
    Return
  goOn:
  ${EndIf}
  ; One install at a time: they would share the entry and the shortcut.
  Call ReadEntry
  ${If} $EntryIs == other
    MessageBox MB_OK|MB_ICONSTOP "Zorvix Launch cannot be installed in $INSTDIR: it is installed in $EntryFolder, and one install has the Apps & features entry and the Start menu shortcut. Nothing was installed.$\r$\n$\r$\nTo move it here, uninstall it first (Settings, Apps, Zorvix Launch). For a second Quake II folder, extract the zip into it instead." /SD IDOK
    SetErrors
    Return
  ${EndIf}
  StrCpy $1 'check "$Folder" "$PLUGINSDIR\release.txt" "$PLUGINSDIR\names.txt"'
  Call Rules
  ${If} $0 <> 0
    Call CannotInstall
    SetErrors
    Return
  ${EndIf}
  ClearErrors
FunctionEnd

; The run with administrator rights goes straight to the install.
Function DirectoryPre
  ${IfThen} $Elevated = 1 ${|} Abort ${|}
FunctionEnd

Function DirectoryLeave
  ; A folder Windows keeps for administrators: their rights are asked for,
  ; once, and the run with them installs into the same folder.
  Call SetTop
  Call NeedsAdministrator
  ${If} $0 = 1
    StrCpy $1 'writable "$Folder"'
    Call Rules
  ${EndIf}
  ${If} $0 = 1
    StrCpy $1 "/ZLELEVATED /D=$INSTDIR"
    Call Elevate
    ${If} $0 != ""
      SetErrorLevel $0
      Quit
    ${EndIf}
  ${EndIf}
  Call CheckFolder
  ${IfThen} ${Errors} ${|} Abort ${|}
FunctionEnd

Function .onInit
  SetRegView 64
  Call Carry
  StrCpy $Elevated 0
  ${GetParameters} $0
  ${GetOptions} "$0" "/ZLELEVATED" $1
  ${IfNot} ${Errors}
    StrCpy $Elevated 1
  ${EndIf}
  ; /D= as it was given, to the line's end: NSIS leaves $INSTDIR empty for
  ; a value it cannot use, and its own line no longer holds it.
  System::Call 'kernel32::GetCommandLineW() w .r0'
  ${WordFind} "$0" " /D=" "E+1}" $1
  ${IfNot} ${Errors}
    System::Call 'kernel32::SetEnvironmentVariableW(w "ZORVIX_LAUNCH_FOLDER", w r1)'
    StrCpy $2 $1
    StrCpy $1 "folder"
    Call Rules
    ${If} $0 <> 0
      StrCpy $INSTDIR $2
      Call CannotInstall
      SetErrorLevel 2
      Quit
    ${EndIf}
    ${IfThen} $INSTDIR == "" ${|} StrCpy $INSTDIR $2 ${|}
  ${ElseIf} $INSTDIR == ""
    Call ProposeFolder
  ${EndIf}
  ${If} ${Silent}
  ${OrIf} $Elevated = 1
    Call CheckFolder
    ${If} ${Errors}
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

; -- the install -------------------------------------------------------------------

; An install that NSIS itself stopped (a file it could not unpack into the
; temporary folder) has written nothing into the Quake II folder.
Function .onInstFailed
  SetErrorLevel 2
FunctionEnd

; Ends a failed install: says why, and exits with 2.
Function Failed
  MessageBox MB_OK|MB_ICONSTOP "Zorvix Launch could not be installed in $INSTDIR. Nothing was installed, and the folder is as it was.$\r$\n$\r$\n$Said" /SD IDOK
  SetErrorLevel 2
  Quit
FunctionEnd

; Takes back what the install wrote when what follows the files fails, and
; exits with 2: nothing of this version stays installed.
Function TakeBack
  StrCpy $R0 $Said
  StrCpy $1 'uninstall "$Folder" "$PLUGINSDIR\release.txt" "$PLUGINSDIR\names.txt" "$PLUGINSDIR\files\${ZL_UNINSTALLER}" copy "" -'
  Call Rules
  MessageBox MB_OK|MB_ICONSTOP "Zorvix Launch could not be installed in $INSTDIR, so the files it had written were removed again; those of an earlier version that they had replaced are gone too. Run the installer again.$\r$\n$\r$\n$R0" /SD IDOK
  SetErrorLevel 2
  Quit
FunctionEnd

Section "Zorvix Launch"
  ; The files are unpacked beside the rules, which write them into the
  ; folder, under the record that comes first.
  SetOutPath "$PLUGINSDIR\files"
  File /r "${ZL_FILES_DIR}\*.*"
  ClearErrors
  WriteUninstaller "$PLUGINSDIR\files\${ZL_UNINSTALLER}"
  ${If} ${Errors}
    StrCpy $Said "The uninstaller could not be written into the temporary folder:$\r$\n$PLUGINSDIR"
    Call Failed
  ${EndIf}
  System::Call 'ole32::CoCreateGuid(g .r0)'
  StrCpy $R9 $0
  StrCpy $1 'install "$Folder" "$PLUGINSDIR\files" "$PLUGINSDIR\release.txt" "$PLUGINSDIR\names.txt" ${ZL_VERSION} $R9'
  Call Rules
  ${IfThen} $0 <> 0 ${|} Call Failed ${|}
  ${If} $Said != ""
    MessageBox MB_OK|MB_ICONEXCLAMATION "$Said" /SD IDOK
  ${EndIf}

  ${If} $EntryIs == stale
    StrCpy $R8 $EntryFolder
    Call RemoveEntry
    MessageBox MB_OK|MB_ICONINFORMATION "The Apps & features entry of Zorvix Launch named $R8, which no longer holds the install it named. It was removed, with its Start menu shortcut." /SD IDOK
    StrCpy $EntryIs none
  ${EndIf}
  Call ChooseUsers

  ; The shortcut: ours, recorded by its content, unless one of its name
  ; stands that we did not make.
  StrCpy $R7 ""
  StrCpy $1 'hash "${ZL_SHORTCUT}"'
  Call Rules
  ${If} $0 <> 0
  ${OrIf} $Said == $EntrySha
  ${OrIf} "$EntryIs$EntryId" == this
    ; An earlier release's, which recorded none, is its install's.
    ; Started in the Quake II folder, the output path here; set directly,
    ; as SetOutPath drops a root's backslash.
    StrCpy $OUTDIR $Folder
    ClearErrors
    CreateShortcut "${ZL_SHORTCUT}" "$INSTDIR\${ZL_EXE}" "" "$INSTDIR\${ZL_EXE}" 0
    ${If} ${Errors}
      StrCpy $Said "The Start menu shortcut could not be made:$\r$\n${ZL_SHORTCUT}"
      Call TakeBack
    ${EndIf}
    StrCpy $1 'shortcut "$Folder" "${ZL_SHORTCUT}"'
    Call Rules
    ${IfThen} $0 <> 0 ${|} Call TakeBack ${|}
    StrCpy $R7 $Said
  ${Else}
    MessageBox MB_OK|MB_ICONINFORMATION "A Start menu shortcut named ${ZL_NAME} is there already, and Zorvix Launch did not make it, so it was left as it is. Start Zorvix Launch from $INSTDIR." /SD IDOK
  ${EndIf}

  ${If} $EntryIs == theirs
    MessageBox MB_OK|MB_ICONINFORMATION "An Apps & features entry named ${ZL_NAME} is there already, and Zorvix Launch did not make it, so it was left as it is. To remove Zorvix Launch, run ${ZL_UNINSTALLER} in $INSTDIR." /SD IDOK
  ${Else}
    ClearErrors
    WriteRegStr SHCTX "${ZL_KEY}" DisplayName "${ZL_NAME}"
    WriteRegStr SHCTX "${ZL_KEY}" DisplayVersion "${ZL_VERSION}"
    WriteRegStr SHCTX "${ZL_KEY}" Publisher "${ZL_PUBLISHER}"
    WriteRegStr SHCTX "${ZL_KEY}" DisplayIcon "$INSTDIR\${ZL_EXE},0"
    WriteRegStr SHCTX "${ZL_KEY}" InstallLocation "$Folder"
    WriteRegStr SHCTX "${ZL_KEY}" UninstallString '"$INSTDIR\${ZL_UNINSTALLER}"'
    WriteRegStr SHCTX "${ZL_KEY}" QuietUninstallString '"$INSTDIR\${ZL_UNINSTALLER}" /S'
    WriteRegStr SHCTX "${ZL_KEY}" ZorvixLaunchId $R9
    WriteRegStr SHCTX "${ZL_KEY}" ZorvixLaunchShortcut $R7
    WriteRegDWORD SHCTX "${ZL_KEY}" EstimatedSize ${ZL_SIZE_KB}
    WriteRegDWORD SHCTX "${ZL_KEY}" NoModify 1
    WriteRegDWORD SHCTX "${ZL_KEY}" NoRepair 1
    ${If} ${Errors}
      DeleteRegKey SHCTX "${ZL_KEY}"
      ${IfThen} $R7 != "" ${|} Delete "${ZL_SHORTCUT}" ${|}
      StrCpy $Said "The Apps & features entry could not be written:$\r$\n${ZL_KEY}"
      Call TakeBack
    ${EndIf}
  ${EndIf}
SectionEnd

; -- removing it -------------------------------------------------------------------

Function un.onInit
  SetRegView 64
  Call un.Carry
FunctionEnd

; Exit codes: 0 nothing of ours left; 2 nothing removed; 3 removed in part,
; the rest still recorded, with the entry and the shortcut, to be run again;
; the elevated run's own code when it ran.
Section "Uninstall"
  Call un.SetTop
  Call un.ReadEntry
  StrCpy $Machine 0
  ${If} $EntryIs == this
  ${AndIf} $EntryRoot == HKLM
    StrCpy $Machine 1
  ${EndIf}
  ; An install for every user is removed with the rights it was made with.
  ${If} $Machine = 1
    SetShellVarContext all
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 != "Admin"
      ; Shown, it asks Windows for them, and the run with them takes over;
      ; a silent run has no one to ask, and a declined prompt leaves the
      ; refusal below.
      ${IfNot} ${Silent}
        StrCpy $1 "_?=$INSTDIR"
        Call un.Elevate
        ${If} $0 != ""
          SetErrorLevel $0
          Quit
        ${EndIf}
      ${EndIf}
      MessageBox MB_OK|MB_ICONSTOP "Zorvix Launch was installed in $INSTDIR for every user, with administrator rights, and only they can remove it. Nothing was removed.$\r$\n$\r$\nIn the folder, right-click ${ZL_UNINSTALLER} and choose Run as administrator." /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${Else}
    SetShellVarContext current
  ${EndIf}
  ; Run in place (_?=), the uninstaller cannot remove itself.
  ${GetParent} "$EXEPATH" $0
  StrCpy $1 'same "$0" "$Folder"'
  Call un.Rules
  StrCpy $R9 copy
  ${IfThen} $0 = 0 ${|} StrCpy $R9 in-place ${|}
  ; The shortcut the entry records, if the entry is this install's.
  StrCpy $R8 "-"
  ${If} $EntrySha != ""
    ${If} $EntryIs == this
    ${OrIf} $EntryIs == stale
      StrCpy $R8 $EntrySha
    ${EndIf}
  ${EndIf}
  StrCpy $1 'uninstall "$Folder" "$PLUGINSDIR\release.txt" "$PLUGINSDIR\names.txt" "$EXEPATH" $R9 "${ZL_SHORTCUT}" $R8'
  Call un.Rules
  ${If} $0 = 2
    MessageBox MB_OK|MB_ICONSTOP "Zorvix Launch cannot be removed from $INSTDIR now. Nothing was removed.$\r$\n$\r$\n$Said$\r$\n$\r$\nClose Zorvix Launch if it is running, then uninstall it again. If it was installed with administrator rights, uninstall it with them too." /SD IDOK
    SetErrorLevel 2
    Quit
  ${ElseIf} $0 <> 0
    MessageBox MB_OK|MB_ICONSTOP "Zorvix Launch could not be removed from $INSTDIR entirely: $Said$\r$\n$\r$\nIts record ${ZL_RECORD}, its entry in Apps & features and its shortcut stay. Close whatever uses the file, then uninstall it again." /SD IDOK
    SetErrorLevel 3
    Quit
  ${EndIf}
  StrCpy $R7 $Said
  ; The entry goes if it is this folder's, or names a folder that no longer
  ; holds the install (renamed, moved, deleted); never one of another
  ; install or one we did not make.
  ${If} $EntryIs == this
    Call un.RemoveEntry
  ${ElseIf} $EntryIs == stale
    Call un.RemoveEntry
    MessageBox MB_OK|MB_ICONINFORMATION "The Apps & features entry of Zorvix Launch named $EntryFolder, which no longer holds the install it named. It was removed, with its Start menu shortcut." /SD IDOK
  ${EndIf}
  ; What stayed, and why.
  ${If} $R7 != ""
    MessageBox MB_OK|MB_ICONEXCLAMATION "$R7" /SD IDOK
  ${EndIf}
SectionEnd
