// The XP-style button and the two classes that it stands on.
#include "controls/xp_button.h"

#include "controls/mem_dc.h"
#include "host/resource_ids.h"
#include "support/drawing.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr UINT kPushCodes = DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON;

}  // namespace

TEST_CASE("off-screen drawing") {
    const Canvas target(10, 10);
    SetBkColor(target, kGreen);
    IntersectClipRect(target, 2, 2, 6, 6);
    const auto draw = [&](bool direct) {
        const CMemDC dc(&target);
        SetPixel(dc, 3, 3, 0);
        CHECK(target.At(3, 3) == (direct ? 0 : kWhite));
    };

    SUBCASE("reaches the target at the end") {
        draw(false);
    }
    SUBCASE("goes straight to a printer") {
        SWAP(GetDeviceCaps, [](HDC, int) { return DT_RASPRINTER; });
        draw(true);
    }
    SUBCASE("goes straight to the target without a bitmap") {
        SWAP(CreateCompatibleBitmap, [](HDC, int, int) { return nullptr; });
        draw(true);
    }
    SelectClipRgn(target, nullptr);
    CHECK(target.At(3, 3) == 0);
    CHECK(target.Count(kGreen) == 15);
}

TEST_CASE("an owner-drawn button answers for the kind that it was") {
    const Host host;
    const std::pair<DWORD, LRESULT> cases[] = {{BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
                                               {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
                                               {BS_AUTOCHECKBOX, DLGC_BUTTON},
                                               {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
                                               {BS_GROUPBOX, DLGC_STATIC}};
    for (const auto& [type, code] : cases) {
        COddButton button;
        host.Add(button, "Button", "", type);
        CHECK(button.Send(WM_GETDLGCODE) == code);
        CHECK(button.GetButtonType() == (type == BS_DEFPUSHBUTTON ? BS_PUSHBUTTON : type));
        button.Send(BM_SETSTYLE, BS_PUSHBUTTON);
        CHECK(!button.IsDefault());
        CHECK((button.GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW);
    }
}

TEST_CASE("the default look moves between buttons") {
    const Host host;
    COddButton ok;
    COddButton cancel;
    host.Add(ok, "Button", "", BS_PUSHBUTTON, IDOK);
    host.Add(cancel, "Button", "", BS_PUSHBUTTON, IDCANCEL);
    SetFocus(host.Handle());

    COddButton::SetDefaultButton(&host, IDCANCEL);
    CHECK((cancel.IsDefault() && !ok.IsDefault()));
    COddButton::SetDefaultButton(&host, 0);
    CHECK((!cancel.IsDefault() && !ok.IsDefault()));

    SetFocus(cancel.Handle());
    COddButton::SetDefaultButton(&host, IDOK);
    CHECK(LOWORD(host.Send(DM_GETDEFID)) == IDOK);
    CHECK((cancel.IsDefault() && !ok.IsDefault()));

    cancel.AllowDefault(false);
    CHECK((cancel.Send(WM_GETDLGCODE) & kPushCodes) == 0);
}

TEST_CASE("the XP-style button's colours") {
    const Host host;
    CXPButton button;
    host.Add(button, "Button", "", BS_PUSHBUTTON);

    // The face runs from y = 2 to y = 21, so row 18 is band 51.
    const struct {
        bool hover;
        UINT state;
        COLORREF face, leftFrame;
    } cases[] = {
        {false, 0, RGB(229, 229, 240), RGB(229, 229, 240)},
        {false, ODS_FOCUS, RGB(229, 229, 237), RGB(153, 198, 252)},
        {false, ODS_DEFAULT, RGB(229, 229, 240), RGB(252, 252, 252)},
        {false, ODS_SELECTED | ODS_FOCUS, RGB(230, 230, 230), RGB(230, 230, 230)},
        {true, 0, RGB(237, 237, 245), RGB(250, 196, 88)},
        {true, ODS_FOCUS, RGB(237, 237, 229), RGB(250, 196, 88)},
        {true, ODS_DISABLED, RGB(240, 240, 240), RGB(240, 240, 240)},
    };
    for (const auto& [hover, state, face, leftFrame] : cases) {
        button.Send(hover ? WM_MOUSEHOVER : WM_MOUSELEAVE);
        Canvas canvas(75, 23);
        canvas.Show(button, state);
        CHECK(canvas.At(30, 0) == 0);
        CHECK(canvas.At(30, 18) == face);
        CHECK(canvas.At(2, 18) == leftFrame);
    }

    // The hover does not outlive the window.
    DestroyWindow(button.Handle());
    host.Add(button, "Button", "", BS_DEFPUSHBUTTON);
    CHECK(Canvas(75, 23).Show(button, 0).At(30, 2) == RGB(162, 201, 255));
    CHECK(GdiObjectsLeakedBy([&] { Canvas(75, 23).Show(button, ODS_FOCUS); }) == 0);
}

TEST_CASE("the XP-style button shows its caption, or else its icon") {
    const Host host;
    CXPButton button;
    host.Add(button, "Button", "", BS_PUSHBUTTON | BS_ICON);
    const auto bareFace = [&] { return Canvas(75, 40).Show(button, ODS_SELECTED).Count(RGB(230, 230, 230)); };
    const int empty = bareFace();

    button.Send(
        BM_SETIMAGE, IMAGE_ICON,
        reinterpret_cast<LPARAM>(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME))));
    const int withIcon = bareFace();
    button.SetText("OK");
    CHECK(withIcon < empty - 800);
    CHECK(bareFace() > withIcon);
    CHECK(bareFace() < empty);
}

TEST_CASE("flashing lights the face, yields to the mouse, and ends with the button") {
    const Host host;
    const DWORD start = GetTickCount();
    {
        CXPButton button;
        host.Add(button, "Button", "", BS_PUSHBUTTON);
        const auto face = [&] { return Canvas(75, 23).Show(button, 0).At(30, 18); };

        button.StartFlash(100000, 3);
        CHECK(Eventually([&] { return face() == RGB(224, 170, 73); }));
        button.Send(WM_MOUSEHOVER);
        CHECK(face() == RGB(237, 237, 245));
    }
    CHECK(GetTickCount() - start < 50000);
}
