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

Var OldList  ; a copy of an earlier install's list, or ""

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

; $INSTDIR: an earlier install of ours, else a Quake II that Windows records,
; else C:\Quake2.
Function ProposeFolder
  ReadRegStr $0 HKCU "${ZL_KEY}" InstallLocation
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

; -- whether it can go there -----------------------------------------------------

; Windows' own words for the error code $0, in $0.
Function SystemWords
  System::Call 'kernel32::FormatMessageW(i 0x1200, p 0, i r0, i 0, w .R8, i ${NSIS_MAX_STRLEN}, p 0) i .R9'
  ${If} $R9 = 0
    StrCpy $0 "Error $0."
  ${Else}
    ${TrimNewLines} "$R8" $0
  ${EndIf}
FunctionEnd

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

; Whether the folder can take the launcher: it holds quake2.exe, or the
; player says to go on, and every file and folder of ours can be written.
; Writes nothing but a folder that was not there. Sets the error flag if not.
Function CheckFolder
  ${IfNot} ${FileExists} "$INSTDIR\quake2.exe"
    MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "There is no quake2.exe in $INSTDIR.$\r$\n$\r$\nZorvix Launch starts Quake II from the folder it is in, so it belongs in the Quake II folder itself. Install it here anyway?" /SD IDNO IDYES goOn
    SetErrors
    Return
  goOn:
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
; before this install, or made by an earlier one.
Function MadeByUs
  ${IfNot} ${FileExists} "$INSTDIR\$1*.*"
    StrCpy $0 1
  ${ElseIf} $OldList != ""
    StrCpy $2 $OldList
    Call ListHas
  ${Else}
    StrCpy $0 0
  ${EndIf}
FunctionEnd

Section "Zorvix Launch"
  SetOutPath $INSTDIR
  ; An earlier install's list, to keep what it made ours and to remove what
  ; it wrote that this version does not.
  StrCpy $OldList ""
  ${If} ${FileExists} "$INSTDIR\${ZL_LIST}"
    CopyFiles /SILENT "$INSTDIR\${ZL_LIST}" "$PLUGINSDIR\old-list.txt"
    StrCpy $OldList "$PLUGINSDIR\old-list.txt"
  ${EndIf}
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
  ${If} $OldList != ""
    FileOpen $8 $OldList r
    ${Do}
      ClearErrors
      FileRead $8 $1
      ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
      ${TrimNewLines} "$1" $1
      StrCpy $2 "$INSTDIR\${ZL_LIST}"
      Call ListHas
      ${If} $0 = 0
        Push $1
        Call RemoveOne
      ${EndIf}
    ${Loop}
    FileClose $8
  ${EndIf}

  ; Started in the Quake II folder, the output path here.
  SetShellVarContext current
  CreateShortcut "${ZL_SHORTCUT}" "$INSTDIR\${ZL_EXE}" "" "$INSTDIR\${ZL_EXE}" 0

  WriteRegStr HKCU "${ZL_KEY}" DisplayName "${ZL_NAME}"
  WriteRegStr HKCU "${ZL_KEY}" DisplayVersion "${ZL_VERSION}"
  WriteRegStr HKCU "${ZL_KEY}" Publisher "${ZL_PUBLISHER}"
  WriteRegStr HKCU "${ZL_KEY}" DisplayIcon "$INSTDIR\${ZL_EXE},0"
  WriteRegStr HKCU "${ZL_KEY}" InstallLocation "$INSTDIR"
  WriteRegStr HKCU "${ZL_KEY}" UninstallString '"$INSTDIR\${ZL_UNINSTALLER}"'
  WriteRegStr HKCU "${ZL_KEY}" QuietUninstallString '"$INSTDIR\${ZL_UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${ZL_KEY}" EstimatedSize ${ZL_SIZE_KB}
  WriteRegDWORD HKCU "${ZL_KEY}" NoModify 1
  WriteRegDWORD HKCU "${ZL_KEY}" NoRepair 1
SectionEnd

; -- removing it -------------------------------------------------------------------

; Removes one line of a list: a file, or a folder when it is empty. Never a
; path outside the folder, nor a folder with what is left in it.
!macro REMOVE_ONE un
Function ${un}RemoveOne
  Exch $R0
  Push $R1
  ${WordFind} "$R0" ".." "E#" $R1
  ${IfNot} ${Errors}
    Goto done
  ${EndIf}
  ${WordFind} "$R0" ":" "E#" $R1
  ${IfNot} ${Errors}
    Goto done
  ${EndIf}
  StrCpy $R1 $R0 1
  ${If} $R0 == ""
  ${OrIf} $R1 == "\"
  ${OrIf} $R1 == "/"
    Goto done
  ${EndIf}
  StrCpy $R1 $R0 "" -1
  ${If} $R0 == ".\"
    RMDir "$INSTDIR"
  ${ElseIf} $R1 == "\"
    RMDir "$INSTDIR\$R0"
  ${Else}
    Delete "$INSTDIR\$R0"
  ${EndIf}
done:
  Pop $R1
  Pop $R0
FunctionEnd
!macroend
!insertmacro REMOVE_ONE ""
!insertmacro REMOVE_ONE "un."

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Uninstall"
  ${IfNot} ${FileExists} "$INSTDIR\${ZL_LIST}"
    MessageBox MB_OK|MB_ICONSTOP "There is no list of what was installed in $INSTDIR (${ZL_LIST}), so nothing was removed." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  ; Read from a copy: the list removes itself.
  InitPluginsDir
  CopyFiles /SILENT "$INSTDIR\${ZL_LIST}" "$PLUGINSDIR\list.txt"
  FileOpen $8 "$PLUGINSDIR\list.txt" r
  ${Do}
    ClearErrors
    FileRead $8 $1
    ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
    ${TrimNewLines} "$1" $1
    Push $1
    Call un.RemoveOne
  ${Loop}
  FileClose $8

  SetShellVarContext current
  Delete "${ZL_SHORTCUT}"
  ; The entry, unless a later install elsewhere has taken it.
  ReadRegStr $0 HKCU "${ZL_KEY}" InstallLocation
  ${If} $0 == $INSTDIR
    DeleteRegKey HKCU "${ZL_KEY}"
  ${EndIf}
SectionEnd
