// The skin and the button that wears it.
#include "controls/custom_button.h"
#include "framework/resources.h"
#include "support/drawing.h"

namespace {

using Skin = CSkinResources;

struct FreshSkin {
    FreshSkin() { Skin::ReleaseInstance(); }
    ~FreshSkin() { SetProcessDefaultLayout(0); }
};

// Loads the skin as if its strings from 101 on were these.
const Skin& SkinWith(const std::vector<std::wstring>& strings) {
    SWAP(LoadStringW, [&](HINSTANCE, UINT id, wchar_t* out, int) {
        *reinterpret_cast<const wchar_t**>(out) = strings.at(id - 101).c_str();
        return strings.at(id - 101).size();
    });
    Skin::ReleaseInstance();
    return *Skin::GetInstance();
}

COLORREF ColourOf(const CImage& image, int x, int y) {
    const Canvas canvas(image.GetWidth(), image.GetHeight());
    image.Draw(canvas, CImage::Extent::ClipBox, {0, 0, image.GetWidth(), image.GetHeight()});
    return canvas.At(x, y);
}

struct AdjustableButton : CCustomButton {
    using CCustomButton::m_bFitToCaption;
    using CCustomButton::m_bWideMargin;
    using CCustomButton::m_nAnchor;
};

}  // namespace

TEST_CASE_FIXTURE(FreshSkin, "the skin is read once, and its library let go") {
    HINSTANCE before = GetResourceHandle();
    const Skin* skin = Skin::GetInstance();
    CHECK(Skin::GetInstance() == skin);
    CHECK(GetResourceHandle() == before);
    CHECK(!GetModuleHandleA("Marvadel.dll"));
    CHECK(skin->m_crBrush == RGB(0xD4, 0xD0, 0xC8));
    for (int i = 0; i < 72; ++i)
        CHECK(skin->m_images[i / 24][i / 4 % 6][i % 4].GetWidth() == std::array{9, 4, 9, 22}[i % 4]);
}

TEST_CASE_FIXTURE(FreshSkin, "the skin's strings") {
    const std::pair<std::wstring, COLORREF> colours[] = {
        {L"FF", RGB(0, 0, 255)}, {L"0x7700FF00", RGB(0, 255, 0)}, {L"GG", 0}, {L"", 0}};
    for (const auto& [text, colour] : colours)
        CHECK(SkinWith({L"", text, L"", L"", L""}).m_crText == colour);

    const auto font = [](const wchar_t* size, const wchar_t* bold) {
        return DescribeFont(SkinWith({L"", L"", L"Face", size, bold}).m_font.Get());
    };
    CHECK(font(L"12pt", L"true").lfHeight == -16);
    CHECK(font(L"12", L"true").lfWeight == FW_BOLD);
    CHECK(font(L"12", L"True").lfWeight != FW_BOLD);
    CHECK(std::string(font(L"", L"true").lfFaceName) ==
          std::string(DescribeFont(GetStockObject(SYSTEM_FONT)).lfFaceName));

    SWAP(GetDeviceCaps, [](HDC, int) { return 144; });
    CHECK(font(L"12", L"").lfHeight == -16);
}

TEST_CASE_FIXTURE(FreshSkin,
                  "a right-to-left process mirrors the images, and a missing one stays empty alone") {
    const COLORREF corner = ColourOf(Skin::GetInstance()->m_images[0][0][Skin::kLeft], 2, 2);
    Skin::ReleaseInstance();

    SetProcessDefaultLayout(LAYOUT_RTL);
    SWAP(FindResourceA, [](HMODULE module, const char* id, const char* type) {
        return id == MAKEINTRESOURCEA(131) ? nullptr : REAL(FindResourceA)(module, id, type);
    });
    const Skin& skin = *Skin::GetInstance();
    CHECK(skin.IsMirrored());
    CHECK(ColourOf(skin.m_images[0][0][Skin::kLeft], 6, 2) == corner);
    CHECK(ColourOf(skin.m_images[0][0][Skin::kLeft], 2, 2) != corner);
    CHECK(skin.m_images[2][1][2].IsEmpty());
    CHECK(!skin.m_images[2][1][3].IsEmpty());
}

TEST_CASE_FIXTURE(FreshSkin, "the button's state and image set choose its pieces") {
    const Host host;
    CCustomButton button;
    host.Add(button, "Button", "", BS_DEFPUSHBUTTON);
    button.Send(BM_SETSTYLE, BS_DEFPUSHBUTTON);
    CHECK((button.GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW);

    const struct {
        bool hover;
        UINT state;
        int group;
    } cases[] = {{false, 0, 0},
                 {false, ODS_FOCUS | ODS_SELECTED, 1},
                 {true, ODS_FOCUS | ODS_SELECTED, 2},
                 {true, ODS_SELECTED, 3},
                 {true, ODS_FOCUS, 4},
                 {true, ODS_DISABLED | ODS_FOCUS, 5}};
    SWAP(TrackMouseEvent, [](TRACKMOUSEEVENT*) { return TRUE; });
    for (const int set : {0, 1, 2, 7}) {
        button.SetImageSet(set);
        for (const auto& [hover, state, group] : cases) {
            button.Send(hover ? WM_MOUSEMOVE : WM_MOUSELEAVE);
            Canvas canvas(75, 30);
            canvas.Show(button, state);
            const auto& pieces = Skin::GetInstance()->m_images[set == 7 ? 0 : set][group];
            CHECK(canvas.At(1, 10) == ColourOf(pieces[Skin::kLeft], 1, 10));
            CHECK(canvas.At(40, 10) == ColourOf(pieces[Skin::kMiddle], 0, 10));
            CHECK(canvas.At(73, 10) == ColourOf(pieces[Skin::kRight], 7, 10));
        }
    }
    CHECK(GdiObjectsLeakedBy([&] { Canvas(75, 30).Show(button, 0); }) == 0);
}

TEST_CASE_FIXTURE(FreshSkin, "the button takes the skin's height, and the width that its caption needs") {
    const Host host;
    const struct {
        int captionWidth;
        bool fit, wide;
        int anchor, left, right;
    } cases[] = {{65, false, true, 1, 20, 95},  {66, false, false, 1, 20, 104},
                 {66, false, true, 1, 20, 128}, {66, false, false, 0, 11, 95},
                 {10, true, false, 1, 20, 48},  {30, false, false, 2, 20, 50}};
    for (const auto& row : cases) {
        SWAP(DrawTextA,
             [&](HDC, const char*, int, RECT* area, UINT) { return area->right = row.captionWidth; });
        AdjustableButton button;
        button.m_bFitToCaption = row.fit;
        button.m_bWideMargin = row.wide;
        button.m_nAnchor = row.anchor;
        host.Add(button, "Button", "caption", BS_PUSHBUTTON);
        Canvas(75, 30).Show(button, 0);

        const RECT place = host.PlaceOf(button);
        CHECK(place.left == row.left);
        CHECK(place.right == row.right);
        CHECK(place.top == 20);
        CHECK(Height(place) == 27);
    }
}

TEST_CASE_FIXTURE(FreshSkin, "without the skin the button keeps its size and is a plain push button") {
    const Missing noSkin(kCommonFolder + "Marvadel.dll");
    const Host host;
    CCustomButton button;
    host.Add(button, "Button", "", BS_PUSHBUTTON);
    CHECK(!Skin::GetInstance()->m_font);
    CHECK(Skin::GetInstance()->m_crText == GetSysColor(COLOR_BTNTEXT));

    const auto bareFace = [&](UINT state) {
        return Canvas(75, 23, 0).Show(button, state).Count(GetSysColor(COLOR_BTNFACE));
    };
    const int empty = bareFace(0);
    CHECK(empty > 1200);
    CHECK(bareFace(ODS_FOCUS) < empty);
    button.SetText("&Yes");
    CHECK(bareFace(0) < empty);
    CHECK(Height(host.PlaceOf(button)) == 23);
}
