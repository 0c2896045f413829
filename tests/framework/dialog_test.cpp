#include "host/wizard_dialogs.h"
#include "profiles/name_dialog.h"
#include "support/drawing.h"

TEST_CASE("both forms of template follow the process's layout without the system's help") {
    for (const DWORD layout : {0, LAYOUT_RTL}) {
        SWAP(GetProcessDefaultLayout, [&](DWORD* out) { return *out = layout, TRUE; });
        CProfileNameDlg plainForm;
        CAboutDlg extendedForm;
        for (CDialog* dialog : std::initializer_list<CDialog*>{&plainForm, &extendedForm}) {
            WhileShown(*dialog, [&] {
                const LONG style = GetWindowLongA(GetDlgItem(dialog->Handle(), IDOK), GWL_EXSTYLE);
                CHECK(((style & WS_EX_LAYOUTRTL) != 0) == (layout == LAYOUT_RTL));
            });
        }
    }
}
