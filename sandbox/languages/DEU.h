// German. This language shows the prompt's check box.
// clang-format off
#define CHECK_BOX_STYLE WS_VISIBLE

#define T_OK "OK"
#define T_CANCEL "Abbrechen"
#define T_YES "&Ja"
#define T_NO "&Nein"
#define T_HELP "Hilfe?"
#define T_PRODUCT "Vorda Quorin/Revuvazu ZoDu (Deutsch)"

#define T_PASSWORD_CAPTION "Profilkennwort eingeben"
#define T_PASSWORD_LABEL "&Kennwort:"
#define T_PASSWORD_HELP "Hilfe zum Kennwort"
#define T_PASSWORD_TO_IMPORT "Dieses Profil ist geschützt. Geben Sie zum Importieren das Kennwort ein (höchstens 10 Zeichen)."
#define T_PASSWORD_TO_DELETE "Dieses Profil ist geschützt. Geben Sie zum Löschen das Kennwort ein (höchstens 10 Zeichen)."

#define T_NAME_CAPTION "Profil vorhanden"
#define T_NAME_PROMPT "Dieses Profil gibt es schon. Geben Sie ihm einen neuen Namen."
#define T_NAME_LABEL "&Neuer Profilname:"
#define T_NAME_PROTECTED "Dieses Profil ist geschützt. Bitte wählen Sie einen anderen Namen."
#define T_REPLACE_PROFILE "Ein Profil dieses Namens gibt es schon.\n\nSoll es ersetzt werden?"

#define T_IMPORT_TITLE "Profile importieren"
#define T_IMPORT_BUTTON "&Importieren"
#define T_LOOK_IN "Suchen in:"
#define T_FILE_NAME "Dateiname:"
#define T_FILE_TYPE "Dateityp:"
#define T_PROFILE_FILES "WLAN-Profile"
#define T_IMPORT_SUCCEEDED "Das Profil wurde importiert."
#define T_IMPORT_FAILED "Das Profil konnte nicht importiert werden: "

#define T_SYNC_CAPTION "Profilabgleich mit Vorda Quellix"
#define T_SYNC_QUESTION "Benutzerprofile können mit Vorda Quellix abgeglichen werden. Soll dieses Profil abgeglichen werden?"
#define T_SYNC_DONT_ASK "Nicht mehr fragen. Diese Wahl gilt für alle künftigen Profile."
