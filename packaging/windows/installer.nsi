; The Windows installer: GaugeFetch for every user of the machine, in Program Files\GaugeFetch, with a
; Start-menu entry, an optional "Plot with GaugeFetch" on .txt and .csv files, and an uninstaller listed in
; the system's Apps. `setup.exe /S` installs silently, `uninstall.exe /S` removes silently.
;
; makensis -DVERSION=1.0.0.202 -DSTAGE=<installed folder> -DOUTFILE=<setup.exe> -DUNINSTALL_LIST=<file.nsh>
; (tools/windows/build.sh). UNINSTALL_LIST deletes exactly the files that STAGE holds.

Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "x64.nsh"

!define PRODUCT "GaugeFetch"
!define PUBLISHER "GaugeFetch developers"
!define PROGRAM "gaugefetch.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define PLOT_VERB "GaugeFetch.Plot"
!define PLOT_COMMAND '"$INSTDIR\${PROGRAM}" --plot "%1"'

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=0 "LegalCopyright" "GNU General Public License, version 3 or later"

!define MUI_ICON "${STAGE}\gaugefetch.ico"
!define MUI_UNICON "${STAGE}\gaugefetch.ico"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "German"

LangString PlotVerb ${LANG_ENGLISH} "Plot with GaugeFetch"
LangString PlotVerb ${LANG_ITALIAN} "Traccia con GaugeFetch"
LangString PlotVerb ${LANG_GERMAN} "Mit GaugeFetch darstellen"
LangString Needs64 ${LANG_ENGLISH} "GaugeFetch needs 64-bit Windows."
LangString Needs64 ${LANG_ITALIAN} "GaugeFetch richiede Windows a 64 bit."
LangString Needs64 ${LANG_GERMAN} "GaugeFetch braucht ein 64-Bit-Windows."

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_OK|MB_ICONSTOP "$(Needs64)" /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "GaugeFetch" SectionProgram
    SectionIn RO
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\gaugefetch.ico" 0

    ; Listed in Apps (and Programs and Features) with its version and publisher.
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize ${SectionProgram} $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0

    ; "Open with" knows the program and the files it draws.
    WriteRegStr HKLM "Software\Classes\Applications\${PROGRAM}\shell\open\command" "" '${PLOT_COMMAND}'
    WriteRegStr HKLM "Software\Classes\Applications\${PROGRAM}\SupportedTypes" ".txt" ""
    WriteRegStr HKLM "Software\Classes\Applications\${PROGRAM}\SupportedTypes" ".csv" ""
SectionEnd

; An entry of the files' context menu: the program that opens them stays the user's choice.
Section "$(PlotVerb) (.txt, .csv)" SectionPlot
    WriteRegStr HKLM "Software\Classes\SystemFileAssociations\.txt\shell\${PLOT_VERB}" "" "$(PlotVerb)"
    WriteRegStr HKLM "Software\Classes\SystemFileAssociations\.txt\shell\${PLOT_VERB}" "Icon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKLM "Software\Classes\SystemFileAssociations\.txt\shell\${PLOT_VERB}\command" "" '${PLOT_COMMAND}'
    WriteRegStr HKLM "Software\Classes\SystemFileAssociations\.csv\shell\${PLOT_VERB}" "" "$(PlotVerb)"
    WriteRegStr HKLM "Software\Classes\SystemFileAssociations\.csv\shell\${PLOT_VERB}" "Icon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKLM "Software\Classes\SystemFileAssociations\.csv\shell\${PLOT_VERB}\command" "" '${PLOT_COMMAND}'
SectionEnd

Section "Uninstall"
    DeleteRegKey HKLM "Software\Classes\SystemFileAssociations\.txt\shell\${PLOT_VERB}"
    DeleteRegKey HKLM "Software\Classes\SystemFileAssociations\.csv\shell\${PLOT_VERB}"
    DeleteRegKey HKLM "Software\Classes\Applications\${PROGRAM}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"

    ; Only what the installer put there, and the last-port file the program keeps beside itself.
    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\kl230.ini"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
