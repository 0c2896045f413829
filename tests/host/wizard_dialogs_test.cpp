#include "host/wizard_dialogs.h"

#include "support/drawing.h"

TEST_CASE("the main dialog has the program's icon, and the About box in its system menu") {
    CSorvanceDlg dialog;
    const INT_PTR result = WhileShown(dialog, [&] {
        char item[64] = {};
        GetMenuStringA(GetSystemMenu(dialog.Handle(), FALSE), 16, item, sizeof item, MF_BYCOMMAND);
        CHECK(item == std::string("&About Sorvance..."));
        CHECK(dialog.Send(WM_GETICON, ICON_BIG) != 0);
        CHECK(dialog.Send(WM_QUERYDRAGICON) == dialog.Send(WM_GETICON, ICON_SMALL));

        std::string about;
        SWAP(SetWindowPos, [&](HWND window, auto... place) {
            REAL(SetWindowPos)(window, place...);
            about = DescribeWindow(window);
            CHECK(!IsWindowEnabled(dialog.Handle()));
            return PostMessageA(window, WM_COMMAND, IDOK, 0);
        });
        dialog.Send(WM_SYSCOMMAND, 0x13);
        CHECK(about == "[About Sorvance] Sorvance, version 1.0.0 | Copyright (C) Vorda | OK");
        CHECK(IsWindowEnabled(dialog.Handle()));
    });
    CHECK(result == IDCANCEL);
}

TEST_CASE("minimised, the main dialog paints its icon in the middle") {
    CSorvanceDlg dialog;
    WhileShown(dialog, [&] {
        POINT place{};
        SWAP(IsIconic, [](HWND) { return TRUE; });
        SWAP(DrawIcon, [&](HDC, int x, int y, HICON) { return (place = {x, y}, TRUE); });
        dialog.Send(WM_PAINT);
        CHECK(place.x == (dialog.GetClientArea().right - 31) / 2);
        CHECK(place.y == (dialog.GetClientArea().bottom - 31) / 2);
    });
}
