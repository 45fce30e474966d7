; Installer of the Windows program: a per-user install that needs no administrator.
;
;   makensis -DIDENTITY=path\identity.nsh -DEXE=path\virtual-tuvik.exe -DSOUND=path\sound1.mus \
;            -DICON=virtual-tuvik.ico -DWELCOME=welcome.bmp -DTOYCLASS=VirtualTuvikForm1 \
;            -DOUTFILE=VirtualTuvik-1.0.0-setup.exe [-DPACKVERSION=1.0.1] [-DSIGN=command] \
;            virtual-tuvik.nsi
;
; tools/make-setup.sh supplies these. TOYCLASS is the class of the program's main window;
; PACKVERSION packs as another version than the project's; SIGN, when given, is run on the
; uninstaller before it is packed and on the finished setup, with the file's name as its one
; argument.
;
; identity.nsh (version, product, publisher, website, program) is written by the build of the
; Windows program.
;
; The program goes to %LOCALAPPDATA%\Programs\Virtual Tuvik. The pet lives in
; %APPDATA%\Virtual Tuvik: the installer creates that folder, puts a copy of the alert sound
; there (an existing sound1.mus, perhaps the user's own, is kept) and makes the Start-menu
; shortcut start the program in it, so ctuvik.dat is written there. The uninstaller removes the
; program, the shortcut and the installed-programs entry and leaves that folder alone.
;
; A toy running from the folder about to change is asked to close as its X key closes it (it
; saves the pet); one that stays open (its save failed and it is asking the user) is never
; forced. An update writes the new files under temporary names first and puts them in place
; only when all are written, so an interrupted update leaves the old program working.
;
; /S installs (and uninstalls) silently. Exit status:
;   0  everything was done
;   1  cancelled by the user
;   2  a file or setting could not be written or removed (named in the details)
;   3  the toy still runs from the folder and was not closed
;   4  a newer version is installed (a silent run does not replace it)
; The uninstaller copies itself to the temporary folder and returns at once unless it is started
; as "uninstall.exe /S _?=FOLDER", which waits and returns its status; it then leaves itself
; for the caller to delete, as it cannot remove the file it runs from.

!ifndef IDENTITY | EXE | SOUND | ICON | WELCOME | TOYCLASS | OUTFILE
  !error "define IDENTITY, EXE, SOUND, ICON, WELCOME, TOYCLASS and OUTFILE with /D"
!endif

!include "${IDENTITY}"
!ifdef PACKVERSION
  !define /redef VERSION "${PACKVERSION}"
!endif
!define UNINSTALLER "uninstall.exe"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VirtualTuvik"
!define DATADIR "$APPDATA\${PRODUCT}"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
; How long a toy asked to close may take to save and end, in milliseconds.
!define CLOSEWAIT 5000

!define FAILED_FILE 2
!define FAILED_RUNNING 3
!define FAILED_NEWER 4

; A 64-bit installer for a 64-bit program (and Wine without 32-bit support runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!ifdef SIGN
  !uninstfinalize '${SIGN} "%1"' = 0
  !finalize '${SIGN} "%1"' = 0
!endif

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTKEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WordFunc.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WELCOME}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "This installs ${PRODUCT} ${VERSION}, a virtual pet to look after, for you alone: no administrator is needed.$\r$\n$\r$\nIf ${PRODUCT} is running from the folder it goes to, Setup asks it to close; it saves the pet first. Your pet and its sound stay in $APPDATA\${PRODUCT}.$\r$\n$\r$\n$_CLICK"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT}"
!define MUI_FINISHPAGE_RUN_FUNCTION StartToy

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Var failed  ; the file or setting that could not be written or removed
Var fresh   ; 1 when no program was installed in $INSTDIR before this run
Var placed  ; 1 once the new program is in place (a failure after that cannot undo it)

; --- Closing a running toy -----------------------------------------------------------------

; Asks every toy started from $INSTDIR\${PROGRAM} to close, as its X key does, and waits for
; each to end. Toys started from another folder are left alone. $0: how many still run.
!macro ASKTOYSTOCLOSE un
Function ${un}AskToysToClose
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  StrCpy $0 0
  StrCpy $6 "$INSTDIR\${PROGRAM}"
  System::Call 'kernel32::GetLongPathNameW(w r6, w .r6, i ${NSIS_MAX_STRLEN}) i .r5'
  ${If} $5 = 0
    StrCpy $6 "$INSTDIR\${PROGRAM}"
  ${EndIf}
  StrCpy $1 0  ; the window after which to look
  ${Do}
    System::Call 'user32::FindWindowExW(p 0, p r1, w "${TOYCLASS}", p 0) p .r1'
    ${IfThen} $1 == 0 ${|} ${ExitDo} ${|}
    System::Call 'user32::GetWindowThreadProcessId(p r1, *i .r2)'
    ; SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION
    System::Call 'kernel32::OpenProcess(i 0x00101000, i 0, i r2) p .r3'
    ${IfThen} $3 == 0 ${|} ${Continue} ${|}
    System::Call 'kernel32::QueryFullProcessImageNameW(p r3, i 0, w .r4, *i ${NSIS_MAX_STRLEN}) i .r5'
    ${If} $5 <> 0
      System::Call 'kernel32::GetLongPathNameW(w r4, w .r4, i ${NSIS_MAX_STRLEN})'
    ${EndIf}
    ${If} $5 <> 0
    ${AndIf} $4 == $6
      DetailPrint "Asking ${PRODUCT} (process $2) to save the pet and close"
      System::Call 'user32::PostMessageW(p r1, i 0x0010, p 0, p 0)'  ; WM_CLOSE
      System::Call 'kernel32::WaitForSingleObject(p r3, i ${CLOSEWAIT}) i .r5'
      ${If} $5 = 0
        StrCpy $1 0  ; its window is gone: look again from the first
      ${Else}
        IntOp $0 $0 + 1
      ${EndIf}
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r3)'
  ${Loop}
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
FunctionEnd

; Ends the run (status ${FAILED_RUNNING}) when a toy from $INSTDIR stays open; an interactive
; run first offers to try again.
Function ${un}CloseToys
  ${Do}
    Call ${un}AskToysToClose
    ${IfThen} $0 = 0 ${|} ${Break} ${|}
    DetailPrint "${PRODUCT} is still running from $INSTDIR"
    ${If} ${Silent}
      SetErrorLevel ${FAILED_RUNNING}
      Abort
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${PRODUCT} is still running from $INSTDIR and must be closed first.$\r$\n$\r$\nIt was asked to save the pet and close but is still open: it may be asking you something. Answer it or close it with its X key, then choose Retry." IDRETRY +3
      SetErrorLevel ${FAILED_RUNNING}
      Abort
  ${Loop}
FunctionEnd
!macroend
!insertmacro ASKTOYSTOCLOSE ""
!insertmacro ASKTOYSTOCLOSE "un."

; Ends the run (status ${FAILED_FILE}) naming $failed.
Function Fail
  DetailPrint "Could not write $failed"
  ${If} $placed = 1
    MessageBox MB_OK|MB_ICONSTOP "Could not write$\r$\n$failed$\r$\n$\r$\nSetup stopped. ${PRODUCT} ${VERSION} is in place but not completely set up: run Setup again." /SD IDOK
  ${Else}
    MessageBox MB_OK|MB_ICONSTOP "Could not write$\r$\n$failed$\r$\n$\r$\nSetup stopped. The ${PRODUCT} installed before, if any, is still in place and works as it did." /SD IDOK
  ${EndIf}
  SetErrorLevel ${FAILED_FILE}
  Abort
FunctionEnd

Function un.Fail
  DetailPrint "Could not remove $failed"
  MessageBox MB_OK|MB_ICONSTOP "Could not remove$\r$\n$failed$\r$\n$\r$\n${PRODUCT} was not removed completely. Close what uses the file and run the uninstaller again." /SD IDOK
  SetErrorLevel ${FAILED_FILE}
  Abort
FunctionEnd

; --- Install -------------------------------------------------------------------------------

Function .onInit
  SetShellVarContext current
  ReadRegStr $0 HKCU "${UNINSTKEY}" "DisplayVersion"
  ${If} $0 != ""
    ${VersionCompare} "$0" "${VERSION}" $1
    ${If} $1 = 1  ; the installed one is newer
      ${If} ${Silent}
        SetErrorLevel ${FAILED_NEWER}
        Quit
      ${EndIf}
      MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "${PRODUCT} $0 is installed, a newer version than this ${VERSION}.$\r$\n$\r$\nReplace it with the older ${VERSION}? Your pet stays as it is." IDYES +3
        SetErrorLevel ${FAILED_NEWER}
        Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

Function StartToy
  ; The program keeps its pet in the folder it is started in.
  SetOutPath "${DATADIR}"
  Exec '"$INSTDIR\${PROGRAM}"'
FunctionEnd

; Puts NAME.new in place of NAME, keeping the old file as NAME.old until the end.
; (Testing the error flag clears it: each test follows its own operations.)
!macro PUTINPLACE name
  ClearErrors
  ${If} ${FileExists} "$INSTDIR\${name}"
    Delete "$INSTDIR\${name}.old"
    Rename "$INSTDIR\${name}" "$INSTDIR\${name}.old"
  ${EndIf}
  ${If} ${Errors}
    StrCpy $failed "$INSTDIR\${name}"
    Call Restore
    Call Fail
  ${EndIf}
  Rename "$INSTDIR\${name}.new" "$INSTDIR\${name}"
  ${If} ${Errors}
    StrCpy $failed "$INSTDIR\${name}"
    Call Restore
    Call Fail
  ${EndIf}
!macroend

; Writes the file SOURCE as NAME.new.
!macro STAGE name source
  ClearErrors
  File "/oname=${name}.new" "${source}"
  ${If} ${Errors}
    StrCpy $failed "$INSTDIR\${name}.new"
    Call Restore
    Call Fail
  ${EndIf}
!macroend

; $3: the name of file $2 (0, 1, 2) of the program's folder.
Function NameOf
  ${Select} $2
    ${Case} 0
      StrCpy $3 "${PROGRAM}"
    ${Case} 1
      StrCpy $3 "sound1.mus"
    ${Default}
      StrCpy $3 "${UNINSTALLER}"
  ${EndSelect}
FunctionEnd

; Undoes PUTINPLACE: every .old file back in place, the .new ones gone; on a fresh install,
; whatever of this run's files is already in place goes too.
Function Restore
  ${ForEach} $2 0 2 + 1
    Call NameOf
    ${If} ${FileExists} "$INSTDIR\$3.old"
      Delete "$INSTDIR\$3"
      Rename "$INSTDIR\$3.old" "$INSTDIR\$3"
    ${ElseIf} $fresh = 1
      Delete "$INSTDIR\$3"
    ${EndIf}
    Delete "$INSTDIR\$3.new"
  ${Next}
  ${If} $fresh = 1
    RMDir "$INSTDIR"
  ${EndIf}
FunctionEnd

; After an operation that began with ClearErrors: ends the run naming WHAT when it failed.
!macro CHECK what
  ${If} ${Errors}
    StrCpy $failed "${what}"
    Call Fail
  ${EndIf}
!macroend

Section "Install"
  SetOverwrite try  ; a file that cannot be written sets the error flag instead of asking
  ClearErrors
  CreateDirectory "$INSTDIR"
  !insertmacro CHECK "$INSTDIR"
  Call CloseToys
  StrCpy $placed 0
  StrCpy $fresh 1
  ${IfThen} ${FileExists} "$INSTDIR\${PROGRAM}" ${|} StrCpy $fresh 0 ${|}

  ; Everything new is written beside the old files first, then put in their place.
  SetOutPath "$INSTDIR"
  !insertmacro STAGE "${PROGRAM}" "${EXE}"
  !insertmacro STAGE "sound1.mus" "${SOUND}"
  ClearErrors
  WriteUninstaller "$INSTDIR\${UNINSTALLER}.new"
  ${If} ${Errors}
    StrCpy $failed "$INSTDIR\${UNINSTALLER}.new"
    Call Restore
    Call Fail
  ${EndIf}
  !insertmacro PUTINPLACE "${PROGRAM}"
  !insertmacro PUTINPLACE "sound1.mus"
  !insertmacro PUTINPLACE "${UNINSTALLER}"
  StrCpy $placed 1
  ${ForEach} $2 0 2 + 1
    Call NameOf
    ClearErrors
    Delete "$INSTDIR\$3.old"
    !insertmacro CHECK "$INSTDIR\$3.old"
  ${Next}

  ; The pet's folder, with the alert sound unless one is there already.
  ClearErrors
  CreateDirectory "${DATADIR}"
  !insertmacro CHECK "${DATADIR}"
  ${IfNot} ${FileExists} "${DATADIR}\sound1.mus"
    ClearErrors
    CopyFiles /SILENT "$INSTDIR\sound1.mus" "${DATADIR}\sound1.mus"
    !insertmacro CHECK "${DATADIR}\sound1.mus"
  ${EndIf}

  ; The shortcut's working directory is the output path in force when it is created.
  SetOutPath "${DATADIR}"
  ClearErrors
  CreateShortCut "${SHORTCUT}" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0 \
    SW_SHOWNORMAL "" "A virtual pet to look after"
  !insertmacro CHECK "${SHORTCUT}"
  SetOutPath "$INSTDIR"

  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  ClearErrors
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTKEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTKEY}" "URLInfoAbout" "${WEBSITE}"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayIcon" '"$INSTDIR\${PROGRAM}",0'
  WriteRegStr HKCU "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTKEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTKEY}" "EstimatedSize" $0
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoRepair" 1
  !insertmacro CHECK "HKCU\${UNINSTKEY}"
SectionEnd

; --- Uninstall -----------------------------------------------------------------------------

Function un.onInit
  SetShellVarContext current
FunctionEnd

; Removes $INSTDIR\$0 and what an interrupted update may have left beside it.
Function un.Remove
  ClearErrors
  Delete "$INSTDIR\$0.new"
  Delete "$INSTDIR\$0.old"
  Delete "$INSTDIR\$0"
  ${If} ${Errors}
  ${OrIf} ${FileExists} "$INSTDIR\$0"
    StrCpy $failed "$INSTDIR\$0"
    Call un.Fail
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.CloseToys
  ; The program first: if it cannot go, nothing else has gone.
  StrCpy $0 "${PROGRAM}"
  Call un.Remove
  StrCpy $0 "sound1.mus"
  Call un.Remove
  Delete "${SHORTCUT}"
  ${If} ${FileExists} "${SHORTCUT}"
    StrCpy $failed "${SHORTCUT}"
    Call un.Fail
  ${EndIf}
  DeleteRegKey HKCU "${UNINSTKEY}"
  ClearErrors
  EnumRegValue $0 HKCU "${UNINSTKEY}" 0
  ${IfNot} ${Errors}
    StrCpy $failed "HKCU\${UNINSTKEY}"
    Call un.Fail
  ${EndIf}
  ; Started in place (_?=), the uninstaller runs from its own file and leaves it to the caller.
  ${If} "$EXEPATH" != "$INSTDIR\${UNINSTALLER}"
    StrCpy $0 "${UNINSTALLER}"
    Call un.Remove
    RMDir "$INSTDIR"  ; kept when it holds someone else's files
  ${EndIf}
  ; ${DATADIR} keeps the pet (ctuvik.dat) and its sound.
SectionEnd
