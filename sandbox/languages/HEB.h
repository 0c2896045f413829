// Hebrew, which reads from right to left.
// clang-format off

// The right-to-left mark. Without it, Wine puts closing punctuation at the start of the line.
#define RLM "‏"

#define CHECK_BOX_STYLE WS_DISABLED | NOT WS_VISIBLE

#define T_OK "אישור"
#define T_CANCEL "ביטול"
#define T_YES "&כן"
#define T_NO "&לא"
#define T_HELP "עזרה"
#define T_PRODUCT "ניהול רשת אלחוטית"

#define T_PASSWORD_CAPTION "הזנת סיסמת פרופיל"
#define T_PASSWORD_LABEL "&סיסמה:" RLM
#define T_PASSWORD_HELP "עזרה בנושא הסיסמה"
#define T_PASSWORD_TO_IMPORT "פרופיל זה מוגן בסיסמה. כדי לייבא אותו יש להזין את הסיסמה, עד 10 תווים." RLM
#define T_PASSWORD_TO_DELETE "פרופיל זה מוגן בסיסמה. כדי למחוק אותו יש להזין את הסיסמה, עד 10 תווים." RLM

#define T_NAME_CAPTION "הפרופיל קיים"
#define T_NAME_PROMPT "פרופיל זה כבר קיים. יש לתת לו שם חדש." RLM
#define T_NAME_LABEL "&שם חדש לפרופיל:" RLM
#define T_NAME_PROTECTED "פרופיל זה מוגן בסיסמה. יש לבחור שם אחר." RLM
#define T_REPLACE_PROFILE "כבר קיים פרופיל בשם זה.\n\nהאם להחליף אותו?" RLM

#define T_IMPORT_TITLE "ייבוא פרופילים"
#define T_IMPORT_BUTTON "&ייבוא"
#define T_LOOK_IN "חיפוש ב:" RLM
#define T_FILE_NAME "שם הקובץ:" RLM
#define T_FILE_TYPE "סוג הקבצים:" RLM
#define T_PROFILE_FILES "פרופילים אלחוטיים"
#define T_IMPORT_SUCCEEDED "הפרופיל יובא בהצלחה." RLM
#define T_IMPORT_FAILED "ייבוא הפרופיל נכשל: "

#define T_SYNC_CAPTION "סנכרון פרופיל"
#define T_SYNC_QUESTION "מחשב זה מוגדר לסנכרן פרופילים של משתמשים עם הניהול מרחוק. האם לסנכרן את הפרופיל הזה?" RLM
#define T_SYNC_DONT_ASK "אין לשאול שוב. בחירה זו תחול על כל הפרופילים הבאים." RLM
