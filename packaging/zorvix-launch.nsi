; SPDX-FileCopyrightText: The Zorvix Launch developers
; SPDX-License-Identifier: GPL-2.0-or-later
; The Windows installer: the zip's files put into the Quake II folder, a Start
; menu shortcut and an Apps & features entry, and an uninstaller that removes
; only what the installer wrote. packaging/make-installer compiles it with:
;   ZL_VERSION   the version, four numbers
;   ZL_FILES     an include made from the zip's files: ZL_SIZE_KB and the
;                ZL_* macros below that name them
;   ZL_ICON      the launcher's icon
;   ZL_OUTPUT    the installer to write

Unicode true
; 64-bit, as the launcher: NSIS's default 32-bit stub does not run where
; only 64-bit programs do.
Target amd64-unicode
ManifestDPIAware true
; A per-user install, as a player unzips: a folder the user cannot write is
; said so, and the player decides whether to start it as administrator.
RequestExecutionLevel user
; A Quake II on a drive of its own (E:\, a USB stick) is installed in the
; drive's root, as it was given; without this NSIS would drop the folder.
AllowRootDirInstall true
SetCompressor /SOLID lzma

!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh
!include TextFunc.nsh
!include MUI2.nsh

!define ZL_NAME "Zorvix Launch"
!define ZL_PUBLISHER "Tarrowind"
!define ZL_EXE "zorvix-launch.exe"
!define ZL_UNINSTALLER "zorvix-launch-uninstall.exe"
; What the installer wrote, one path a line relative to the folder; a folder
; it made ends with a backslash and follows the files in it.
!define ZL_LIST "zorvix-launch-files.txt"
!define ZL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ZorvixLaunch"
!define ZL_SHORTCUT "$SMPROGRAMS\${ZL_NAME}.lnk"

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

Var OldList     ; a copy of an earlier install's list, or ""
Var ZipInstall  ; 1 when the folder holds the launcher of a zip, and no list
Var Others      ; the files of others that the install would write over
Var Top         ; $INSTDIR without a backslash at its end
Var Long        ; $Top in the \\?\ form, which Windows takes literally
Var Folder      ; the folder as Windows records it: "E:\" for a drive's root
Var Skipped     ; the lines of a list that name no file of ours
Var InPlace     ; 1 when the uninstaller runs from the folder (_?=)
Var Machine     ; 1 for an install for every user: the entry in HKLM

!include "${ZL_FILES}"

!define MUI_ICON "${ZL_ICON}"
!define MUI_UNICON "${ZL_ICON}"
!define MUI_ABORTWARNING
!define MUI_DIRECTORYPAGE_TEXT_TOP "Zorvix Launch goes into the Quake II folder itself, beside quake2.exe, not into a folder of its own. Choose the folder that holds quake2.exe."
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "Quake II folder"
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

; -- the list ----------------------------------------------------------------------

; $Top and $Long from $INSTDIR: "C:\Quake2" and "\\?\C:\Quake2", "E:" and
; "\\?\E:" for a drive's root, "\\?\UNC\server\share" for a share.
!macro SET_TOP un
Function ${un}SetTop
  ; Made full, as the \\?\ form takes no "/" or "..": with them, every
  ; file would look gone.
  ; "E:" alone is the current folder on E:, not its root.
  StrCpy $1 $INSTDIR
  StrCpy $0 $1 "" 1
  ${IfThen} $0 == ":" ${|} StrCpy $1 "$1\" ${|}
  System::Call 'kernel32::GetFullPathNameW(w r1, i ${NSIS_MAX_STRLEN}, w .r0, p 0) i .r1'
  ${If} $1 = 0
  ${OrIf} $1 >= ${NSIS_MAX_STRLEN}
    StrCpy $0 $INSTDIR
  ${EndIf}
  StrCpy $Top $0
  StrCpy $0 $Top "" -1
  ${IfThen} $0 == "\" ${|} StrCpy $Top $Top -1 ${|}
  StrCpy $0 $Top 2
  ${If} $0 == "\\"
    StrCpy $0 $Top "" 2
    StrCpy $Long "\\?\UNC\$0"
  ${Else}
    StrCpy $Long "\\?\$Top"
  ${EndIf}
  ; NSIS drops a root's backslash, and "E:" alone is the current folder
  ; on E:.
  StrCpy $Folder $Top
  StrCpy $0 $Top "" 1
  ${IfThen} $0 == ":" ${|} StrCpy $Folder "$Top\" ${|}
FunctionEnd
!macroend

; $0: 1 if the entry whose InstallLocation is $0 is this folder's ($Top).
!macro OURS_ENTRY un
Function ${un}OursEntry
  StrCpy $1 $0 "" -1
  ${IfThen} $1 == "\" ${|} StrCpy $0 $0 -1 ${|}
  ${If} $0 != ""
  ${AndIf} $0 == $Top
    StrCpy $0 1
  ${Else}
    StrCpy $0 0
  ${EndIf}
FunctionEnd
!macroend

; The next line of the list open as $R8 in $R0, without its line end; the
; error flag at the end. A line too long to read whole comes as a text that
; names no file, so that no piece of it is taken for a name.
!macro READ_LINE un
Function ${un}ReadLine
  ClearErrors
  FileRead $R8 $R0
  ; The test clears the flag.
  ${If} ${Errors}
    SetErrors
    Return
  ${EndIf}
  StrCpy $R1 $R0 "" -1
  StrLen $R2 $R0
  ${If} $R1 != "$\n"
  ${AndIf} $R2 >= 1000
    ${Do}
      ClearErrors
      FileRead $R8 $R1
      ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
      StrCpy $R1 $R1 "" -1
    ${LoopUntil} $R1 == "$\n"
    ClearErrors
    StrCpy $R0 "(a line of more than 1000 characters)"
  ${EndIf}
  ${TrimNewLines} "$R0" $R0
FunctionEnd
!macroend

; Rejects the name in $R0 (Return, $R1 left 0) if it holds the text.
!macro REJECT_IF_HAS text
  StrCpy $R4 "${text}"
  System::Call 'shlwapi::StrStrW(w R0, w R4) p .R5'
  ${IfThen} $R5 P<> 0 ${|} Return ${|}
!macroend

; $R1: 1 if the line $R0 is a name that a release of ours writes: letters,
; digits, ".", "-", "_", blanks inside a name and "\" between folders, a
; folder's ending with "\"; ".\" for the folder itself. No wildcard, no
; name that Windows would change (a dot or blank at its end), nothing
; outside the folder.
!macro PLAIN_NAME un
Function ${un}PlainName
  StrCpy $R1 0
  ${If} $R0 == ".\"
    StrCpy $R1 1
    Return
  ${EndIf}
  StrLen $R2 $R0
  ${IfThen} $R2 = 0 ${|} Return ${|}
  StrCpy $R4 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.-_ \'
  System::Call 'shlwapi::StrSpnW(w R0, w R4) i .R3'
  ${IfThen} $R3 <> $R2 ${|} Return ${|}
  StrCpy $R3 $R0 1
  ${IfThen} $R3 == "\" ${|} Return ${|}
  ${IfThen} $R3 == " " ${|} Return ${|}
  StrCpy $R3 $R0 "" -1
  ${IfThen} $R3 == "." ${|} Return ${|}
  ${IfThen} $R3 == " " ${|} Return ${|}
  !insertmacro REJECT_IF_HAS ".."
  !insertmacro REJECT_IF_HAS ".\"
  !insertmacro REJECT_IF_HAS " \"
  !insertmacro REJECT_IF_HAS "\ "
  !insertmacro REJECT_IF_HAS "\\"
  StrCpy $R1 1
FunctionEnd
!macroend

; Removes the line $R0 of a list, a plain name, literally: a file, or a
; folder when it is empty. $R9: Windows' error code for a file that stays,
; else 0 (removed, or not there).
!macro REMOVE_LINE un
Function ${un}RemoveLine
  StrCpy $R9 0
  StrCpy $R1 $R0 "" -1
  ${If} $R0 == ".\"
    System::Call 'kernel32::RemoveDirectoryW(w "$Long")'
  ${ElseIf} $R1 == "\"
    StrCpy $R1 $R0 -1
    StrCpy $R2 "$Long\$R1"
    System::Call 'kernel32::RemoveDirectoryW(w R2)'
  ${Else}
    StrCpy $R2 "$Long\$R0"
    System::Call 'kernel32::DeleteFileW(w R2) i .R3 ?e'
    Pop $R1
    ${If} $R3 = 0
    ${AndIf} $R1 <> 2
    ${AndIf} $R1 <> 3
      StrCpy $R9 $R1
    ${ElseIf} $R3 <> 0
      ; Removed when its last handle closes, or (Wine) not at all: only a
      ; file that is gone is removed.
      System::Call 'kernel32::GetFileAttributesW(w R2) i .R3'
      ${IfThen} $R3 <> -1 ${|} StrCpy $R9 80 ${|}
    ${EndIf}
  ${EndIf}
FunctionEnd
!macroend

; Windows' own words for the error code $0, in $0.
!macro SYSTEM_WORDS un
Function ${un}SystemWords
  System::Call 'kernel32::FormatMessageW(i 0x1200, p 0, i r0, i 0, w .R8, i ${NSIS_MAX_STRLEN}, p 0) i .R9'
  ${If} $R9 = 0
    StrCpy $0 "Error $0."
  ${Else}
    ${TrimNewLines} "$R8" $0
  ${EndIf}
FunctionEnd
!macroend

!insertmacro SET_TOP ""
!insertmacro SET_TOP "un."
!insertmacro OURS_ENTRY ""
!insertmacro OURS_ENTRY "un."
!insertmacro READ_LINE ""
!insertmacro READ_LINE "un."
!insertmacro PLAIN_NAME ""
!insertmacro PLAIN_NAME "un."
!insertmacro REMOVE_LINE ""
!insertmacro REMOVE_LINE "un."
!insertmacro SYSTEM_WORDS ""
!insertmacro SYSTEM_WORDS "un."

; -- whether it can go there -----------------------------------------------------

; The error code of a write to the file $1, "0" if it can be written; a file
; of ours that is there already, the launcher running among them.
Function ProbeFile
  System::Call 'kernel32::CreateFileW(w r1, i 0x40000000, i 7, p 0, i 3, i 0, p 0) p .r2 ?e'
  Pop $0
  ${If} $2 P<> -1
    System::Call 'kernel32::CloseHandle(p r2)'
    StrCpy $0 0
  ${EndIf}
FunctionEnd

; The error code of a new file in the folder $1, "0" if it can be made.
Function ProbeFolder
  System::Call 'kernel32::CreateFileW(w "$1\zorvix-launch-setup.tmp", i 0x40000000, i 0, p 0, i 1, i 0x04000100, p 0) p .r2 ?e'
  Pop $0
  ${If} $2 P<> -1
    System::Call 'kernel32::CloseHandle(p r2)'
    StrCpy $0 0
  ${EndIf}
FunctionEnd

; Says why nothing was installed in $INSTDIR: the system's words for the
; error $0 on $1, and how to go on.
Function CannotWrite
  Call SystemWords
  MessageBox MB_OK|MB_ICONSTOP "Zorvix Launch cannot be installed in $INSTDIR. Nothing was installed.$\r$\n$\r$\n$1:$\r$\n$0$\r$\n$\r$\nClose Zorvix Launch if it is running. If the folder is under Program Files, right-click the installer and choose Run as administrator; saving the message of the day there needs the same rights." /SD IDOK
FunctionEnd

; $0: 1 if $Top is the folder $1 or lies in it.
Function InFolder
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
    StrCpy $1 $PROGRAMFILES64
    Call InFolder
    ${If} $0 = 0
      StrCpy $1 $PROGRAMFILES32
      Call InFolder
    ${EndIf}
    StrCpy $Machine $0
  ${EndIf}
  ${If} $Machine = 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

; What an earlier install in the folder left: a copy of its list in
; $OldList, else $ZipInstall 1 when a zip's launcher stands there.
Function NoteEarlier
  StrCpy $OldList ""
  StrCpy $ZipInstall 0
  Delete "$PLUGINSDIR\old-list.txt"
  ${If} ${FileExists} "$INSTDIR\${ZL_LIST}"
    CopyFiles /SILENT "$INSTDIR\${ZL_LIST}" "$PLUGINSDIR\old-list.txt"
    StrCpy $OldList "$PLUGINSDIR\old-list.txt"
  ${ElseIf} ${FileExists} "$INSTDIR\${ZL_EXE}"
    StrCpy $ZipInstall 1
  ${EndIf}
FunctionEnd

; The file $1 (relative) that the install writes: if it stands there and
; no earlier install of ours wrote it, it is another's, added to $Others.
Function Claim
  ${IfNot} ${FileExists} "$INSTDIR\$1"
    Return
  ${EndIf}
  ${If} $OldList != ""
    StrCpy $2 $OldList
    Call ListHas
    ${IfThen} $0 = 1 ${|} Return ${|}
  ${ElseIf} $ZipInstall = 1
    Return
  ${EndIf}
  StrCpy $Others "$Others$\r$\n$1"
FunctionEnd

; Whether the folder can take the launcher: it holds quake2.exe, or the
; player says to go on; no install of ours is in another folder; no file
; that the install writes is another program's; and every file and folder
; of ours can be written. Writes nothing but a folder that was not there.
; Sets the error flag if not.
Function CheckFolder
  Call SetTop
  Call ChooseUsers
  ${IfNot} ${FileExists} "$INSTDIR\quake2.exe"
    MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "There is no quake2.exe in $INSTDIR.$\r$\n$\r$\nZorvix Launch starts Quake II from the folder it is in, so it belongs in the Quake II folder itself. Install it here anyway?" /SD IDNO IDYES goOn
    SetErrors
    Return
  goOn:
  ${EndIf}
  ; One install at a time: they would share the entry and the shortcut.
  Call Recorded
  StrCpy $5 $0
  Call OursEntry
  ${If} $5 != ""
  ${AndIf} $0 = 0
  ${AndIf} ${FileExists} "$5\${ZL_LIST}"
    MessageBox MB_OK|MB_ICONSTOP "Zorvix Launch cannot be installed in $INSTDIR: it is installed in $5, and one install has the Apps & features entry and the Start menu shortcut. Nothing was installed.$\r$\n$\r$\nTo move it here, uninstall it first (Settings, Apps, Zorvix Launch). For a second Quake II folder, extract the zip into it instead." /SD IDOK
    SetErrors
    Return
  ${EndIf}
  Call NoteEarlier
  StrCpy $Others ""
  !insertmacro ZL_CLAIM
  ${If} $Others != ""
    MessageBox MB_OK|MB_ICONSTOP "Zorvix Launch cannot be installed in $INSTDIR: these files of the same names as its own are there already, and no earlier install of Zorvix Launch wrote them. They may be another program's, which the install would replace. Nothing was installed.$\r$\n$Others$\r$\n$\r$\nChoose another Quake II folder, or move these files out of this one if they are not needed." /SD IDOK
    SetErrors
    Return
  ${EndIf}
  ${IfNot} ${FileExists} "$INSTDIR\*.*"
    System::Call 'shell32::SHCreateDirectoryExW(p 0, w "$INSTDIR", p 0) i .r0'
    ${If} $0 <> 0
      StrCpy $1 $INSTDIR
      Call CannotWrite
      SetErrors
      Return
    ${EndIf}
    FileOpen $0 "$PLUGINSDIR\made-root" w
    FileClose $0
  ${EndIf}
  StrCpy $1 $INSTDIR
  Call ProbeFolder
  ${IfThen} $0 <> 0 ${|} Goto refused ${|}
  !insertmacro ZL_PROBE
  ClearErrors
  Return
refused:
  Call CannotWrite
  SetErrors
FunctionEnd

Function DirectoryLeave
  Call CheckFolder
  ${IfThen} ${Errors} ${|} Abort ${|}
FunctionEnd

Function .onInit
  InitPluginsDir
  SetRegView 64
  ; /D= sets the folder before this; a silent run takes it or the proposal.
  ${If} $INSTDIR == ""
    Call ProposeFolder
  ${EndIf}
  ${If} ${Silent}
    Call CheckFolder
    ${If} ${Errors}
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

; -- the install -------------------------------------------------------------------

; $0: 1 if the line $1 is in the list file $2.
Function ListHas
  StrCpy $0 0
  ClearErrors
  FileOpen $3 $2 r
  ${IfThen} ${Errors} ${|} Return ${|}
  ${Do}
    ClearErrors
    FileRead $3 $4
    ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
    ${TrimNewLines} "$4" $4
    ${If} $4 == $1
      StrCpy $0 1
      ${ExitDo}
    ${EndIf}
  ${Loop}
  FileClose $3
FunctionEnd

; $0: 1 if the folder $1 (relative, with its backslash) is ours: not there
; before this install, or made by an earlier one or by the zip.
Function MadeByUs
  ${IfNot} ${FileExists} "$INSTDIR\$1*.*"
    StrCpy $0 1
  ${ElseIf} $OldList != ""
    StrCpy $2 $OldList
    Call ListHas
  ${ElseIf} $ZipInstall = 1
    ; A zip's folder: made when it was extracted.
    StrCpy $0 1
  ${Else}
    StrCpy $0 0
  ${EndIf}
FunctionEnd

Section "Zorvix Launch"
  SetOutPath $INSTDIR
  ; CheckFolder has set $Top, $Long, $Folder and whose install it is, and
  ; read the earlier install's list, to keep what it made ours and to remove
  ; what it wrote that this version does not.
  !insertmacro ZL_NOTE_FOLDERS
  !insertmacro ZL_INSTALL
  SetOutPath $INSTDIR
  WriteUninstaller "$INSTDIR\${ZL_UNINSTALLER}"

  FileOpen $9 "$INSTDIR\${ZL_LIST}" w
  !insertmacro ZL_LIST_FILES
  FileWrite $9 "${ZL_UNINSTALLER}$\r$\n"
  FileWrite $9 "${ZL_LIST}$\r$\n"
  !insertmacro ZL_LIST_FOLDERS
  ${If} ${FileExists} "$PLUGINSDIR\made-root"
    FileWrite $9 ".\$\r$\n"
  ${Else}
    StrCpy $1 ".\"
    ${If} $OldList != ""
      StrCpy $2 $OldList
      Call ListHas
      ${IfThen} $0 = 1 ${|} FileWrite $9 ".\$\r$\n" ${|}
    ${EndIf}
  ${EndIf}
  FileClose $9

  ; What the earlier version wrote and this one does not: files, then its
  ; folders once empty.
  ; Compared as Windows compares names, whatever their case.
  ${If} $OldList != ""
    FileOpen $R8 $OldList r
    ${Do}
      Call ReadLine
      ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
      Call PlainName
      ${IfThen} $R1 = 0 ${|} ${Continue} ${|}
      StrCpy $1 $R0
      StrCpy $2 "$INSTDIR\${ZL_LIST}"
      Call ListHas
      ${IfThen} $0 = 0 ${|} Call RemoveLine ${|}
    ${Loop}
    FileClose $R8
  ${EndIf}

  ; Started in the Quake II folder, the output path here; set directly, as
  ; SetOutPath drops a root's backslash.
  StrCpy $OUTDIR $Folder
  CreateShortcut "${ZL_SHORTCUT}" "$INSTDIR\${ZL_EXE}" "" "$INSTDIR\${ZL_EXE}" 0

  WriteRegStr SHCTX "${ZL_KEY}" DisplayName "${ZL_NAME}"
  WriteRegStr SHCTX "${ZL_KEY}" DisplayVersion "${ZL_VERSION}"
  WriteRegStr SHCTX "${ZL_KEY}" Publisher "${ZL_PUBLISHER}"
  WriteRegStr SHCTX "${ZL_KEY}" DisplayIcon "$INSTDIR\${ZL_EXE},0"
  WriteRegStr SHCTX "${ZL_KEY}" InstallLocation "$Folder"
  WriteRegStr SHCTX "${ZL_KEY}" UninstallString '"$INSTDIR\${ZL_UNINSTALLER}"'
  WriteRegStr SHCTX "${ZL_KEY}" QuietUninstallString '"$INSTDIR\${ZL_UNINSTALLER}" /S'
  WriteRegDWORD SHCTX "${ZL_KEY}" EstimatedSize ${ZL_SIZE_KB}
  WriteRegDWORD SHCTX "${ZL_KEY}" NoModify 1
  WriteRegDWORD SHCTX "${ZL_KEY}" NoRepair 1
SectionEnd

; -- removing it -------------------------------------------------------------------

Function un.onInit
  SetRegView 64
FunctionEnd

; $Machine and the shell's context, from where this folder's entry is.
Function un.ChooseUsers
  ReadRegStr $0 HKLM "${ZL_KEY}" InstallLocation
  Call un.OursEntry
  StrCpy $Machine $0
  ${If} $Machine = 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

; The entry and the shortcut, if the entry is this folder's: never those of
; an install elsewhere.
Function un.RemoveEntry
  ReadRegStr $0 SHCTX "${ZL_KEY}" InstallLocation
  Call un.OursEntry
  ${If} $0 = 1
    Delete "${ZL_SHORTCUT}"
    DeleteRegKey SHCTX "${ZL_KEY}"
  ${EndIf}
FunctionEnd

; $R9: the error code of removing the file $R0 of the list, 0 if it can go
; (or is not there): write and delete rights, and not in use, as the
; launcher's own files are while it runs.
Function un.ProbeRemove
  StrCpy $R2 "$Long\$R0"
  System::Call 'kernel32::CreateFileW(w R2, i 0x40010000, i 7, p 0, i 3, i 0, p 0) p .R3 ?e'
  Pop $R9
  ${If} $R3 P<> -1
    System::Call 'kernel32::CloseHandle(p R3)'
    StrCpy $R9 0
  ${ElseIf} $R9 = 2
  ${OrIf} $R9 = 3
    StrCpy $R9 0
  ${EndIf}
FunctionEnd

; $R1: 1 if the line $R0 names a file that the run removes with the rest:
; neither a folder, nor the list or the uninstaller, which go last.
Function un.RemovedFirst
  StrCpy $R1 $R0 "" -1
  ${If} $R1 == "\"
  ${OrIf} $R0 == "${ZL_LIST}"
  ${OrIf} $R0 == "${ZL_UNINSTALLER}"
    StrCpy $R1 0
  ${Else}
    StrCpy $R1 1
  ${EndIf}
FunctionEnd

; Exit codes: 0 removed; 2 nothing removed; 3 removed in part, the rest
; still listed, with the entry and the shortcut, to be run again.
Section "Uninstall"
  Call un.SetTop
  Call un.ChooseUsers
  ; An install for every user is removed with the rights it was made with.
  ${If} $Machine = 1
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 != "Admin"
      ; Shown, it asks Windows for them, as Explorer's "Run as administrator"
      ; does, and the run with them takes over; a silent run has no one to
      ; ask, and a declined prompt leaves the refusal below.
      ${IfNot} ${Silent}
        ClearErrors
        ExecShellWait "runas" "$EXEPATH" "_?=$INSTDIR"
        ${IfNot} ${Errors}
          Quit
        ${EndIf}
      ${EndIf}
      MessageBox MB_OK|MB_ICONSTOP "Zorvix Launch was installed in $INSTDIR for every user, with administrator rights, and only they can remove it. Nothing was removed.$\r$\n$\r$\nIn the folder, right-click ${ZL_UNINSTALLER} and choose Run as administrator." /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${EndIf}
  ${IfNot} ${FileExists} "$INSTDIR\${ZL_LIST}"
    MessageBox MB_YESNO|MB_ICONSTOP "There is no list of what was installed in $INSTDIR (${ZL_LIST}), so no file was removed.$\r$\n$\r$\nRemove the entry of Zorvix Launch in Apps & features and its Start menu shortcut?" /SD IDYES IDNO keep
    Call un.RemoveEntry
  keep:
    SetErrorLevel 2
    Quit
  ${EndIf}
  ; Run in place (_?=), the uninstaller cannot remove itself.
  StrCpy $InPlace 0
  ${IfThen} $EXEPATH == "$Top\${ZL_UNINSTALLER}" ${|} StrCpy $InPlace 1 ${|}
  ; Read from a copy: the list removes itself.
  InitPluginsDir
  CopyFiles /SILENT "$INSTDIR\${ZL_LIST}" "$PLUGINSDIR\list.txt"

  ; Nothing is removed unless every file can be.
  StrCpy $Skipped ""
  FileOpen $R8 "$PLUGINSDIR\list.txt" r
  ${Do}
    Call un.ReadLine
    ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
    Call un.PlainName
    ${If} $R1 = 0
      StrCpy $Skipped "$Skipped$\r$\n$R0"
      ${Continue}
    ${EndIf}
    StrCpy $R1 $R0 "" -1
    ${IfThen} $R1 == "\" ${|} ${Continue} ${|}
    ${If} $InPlace = 1
    ${AndIf} $R0 == "${ZL_UNINSTALLER}"
      ${Continue}
    ${EndIf}
    Call un.ProbeRemove
    ${If} $R9 <> 0
      FileClose $R8
      StrCpy $0 $R9
      Call un.SystemWords
      MessageBox MB_OK|MB_ICONSTOP "Zorvix Launch cannot be removed from $INSTDIR now. Nothing was removed.$\r$\n$\r$\n$INSTDIR\$R0:$\r$\n$0$\r$\n$\r$\nClose Zorvix Launch if it is running, then uninstall it again. If it was installed with administrator rights, uninstall it with them too." /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${Loop}
  FileClose $R8

  ; The files; one that still cannot go keeps the list, the uninstaller,
  ; the folders, the entry and the shortcut.
  StrCpy $7 0
  FileOpen $R8 "$PLUGINSDIR\list.txt" r
  ${Do}
    Call un.ReadLine
    ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
    Call un.PlainName
    ${IfThen} $R1 = 0 ${|} ${Continue} ${|}
    Call un.RemovedFirst
    ${IfThen} $R1 = 0 ${|} ${Continue} ${|}
    Call un.RemoveLine
    ${If} $R9 <> 0
    ${AndIf} $7 = 0
      StrCpy $6 $R0
      StrCpy $5 $R9
    ${EndIf}
    ${IfThen} $R9 <> 0 ${|} IntOp $7 $7 + 1 ${|}
  ${Loop}
  FileClose $R8

  ${If} $7 = 0
    ${If} $InPlace = 0
      StrCpy $R0 "${ZL_UNINSTALLER}"
      Call un.RemoveLine
    ${EndIf}
    StrCpy $R0 "${ZL_LIST}"
    Call un.RemoveLine
    ; The folders, deepest first as listed, each once it is empty.
    FileOpen $R8 "$PLUGINSDIR\list.txt" r
    ${Do}
      Call un.ReadLine
      ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
      Call un.PlainName
      ${IfThen} $R1 = 0 ${|} ${Continue} ${|}
      StrCpy $R1 $R0 "" -1
      ${IfThen} $R1 == "\" ${|} Call un.RemoveLine ${|}
    ${Loop}
    FileClose $R8
    Call un.RemoveEntry
  ${Else}
    StrCpy $0 $5
    Call un.SystemWords
    MessageBox MB_OK|MB_ICONSTOP "Zorvix Launch could not be removed from $INSTDIR entirely: $7 of its files are still there, such as this one.$\r$\n$\r$\n$INSTDIR\$6:$\r$\n$0$\r$\n$\r$\nIts list ${ZL_LIST}, its entry in Apps & features and its shortcut stay. Close whatever uses the file, then uninstall it again." /SD IDOK
    SetErrorLevel 3
  ${EndIf}

  ${If} $Skipped != ""
    MessageBox MB_OK|MB_ICONEXCLAMATION "These lines of ${ZL_LIST} name no file of Zorvix Launch, so they were left alone:$\r$\n$Skipped" /SD IDOK
  ${EndIf}
SectionEnd
