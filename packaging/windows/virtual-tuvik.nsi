; Installer of the Windows program: a per-user install that needs no administrator.
;
;   makensis -DIDENTITY=path\identity.nsh -DEXE=path\virtual-tuvik.exe -DSOUND=path\sound1.mus \
;            -DOUTFILE=VirtualTuvik-1.0.0-setup.exe virtual-tuvik.nsi
;
; identity.nsh (version, product, publisher) is written by the build of the Windows program.
;
; The program goes to %LOCALAPPDATA%\Programs\Virtual Tuvik. The pet lives in
; %APPDATA%\Virtual Tuvik: the installer creates that folder, puts a copy of the alert sound
; there (an existing sound1.mus, perhaps the user's own, is kept) and makes the Start-menu
; shortcut start the program in it, so ctuvik.dat is written there. The uninstaller removes the
; program, the shortcut and the installed-programs entry and leaves that folder alone.
; /S installs (and uninstalls) silently.

!ifndef IDENTITY | EXE | SOUND | OUTFILE
  !error "define IDENTITY, EXE, SOUND and OUTFILE with /D"
!endif

!include "${IDENTITY}"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VirtualTuvik"
!define DATADIR "$APPDATA\${PRODUCT}"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

; A 64-bit installer for a 64-bit program (and Wine without 32-bit support runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTKEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!include "FileFunc.nsh"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Install"
  SetOutPath "$INSTDIR"
  File "/oname=virtual-tuvik.exe" "${EXE}"
  File "/oname=sound1.mus" "${SOUND}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The pet's folder, with the alert sound unless one is there already.
  CreateDirectory "${DATADIR}"
  IfFileExists "${DATADIR}\sound1.mus" +2
    CopyFiles /SILENT "$INSTDIR\sound1.mus" "${DATADIR}\sound1.mus"

  ; The shortcut's working directory is the output path in force when it is created.
  SetOutPath "${DATADIR}"
  CreateShortCut "${SHORTCUT}" "$INSTDIR\virtual-tuvik.exe" "" "$INSTDIR\virtual-tuvik.exe" 0 \
    SW_SHOWNORMAL "" "A virtual pet to look after"
  SetOutPath "$INSTDIR"

  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTKEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\virtual-tuvik.exe"
  WriteRegStr HKCU "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTKEY}" "EstimatedSize" $0
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\virtual-tuvik.exe"
  Delete "$INSTDIR\sound1.mus"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTKEY}"
  ; ${DATADIR} keeps the pet (ctuvik.dat) and its sound.
SectionEnd
