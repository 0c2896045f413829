#include "controls/hyperlink.h"

#include <commctrl.h>
#include <shellapi.h>

#include "support/drawing.h"

namespace {

// How the link draws its text at the next paint.
struct Look {
    COLORREF colour = CLR_INVALID;
    LOGFONTA font{};
    UINT format = 0;
};

Look Paint(const CHyperlink& link) {
    Look look;
    SWAP(DrawTextA, [&](HDC dc, const char*, int, RECT*, UINT format) {
        look = {GetTextColor(dc), DescribeFont(GetCurrentObject(dc, OBJ_FONT)), format};
        return 1;
    });
    link.Send(WM_PAINT);
    return look;
}

}  // namespace

TEST_CASE("a link takes over its window's font and is underlined as its mode says") {
    const Host host;
    CHyperlink link(LINK_HTMLHELP);
    host.Add(link, "Static", "Help?", SS_RIGHT | SS_CENTERIMAGE);
    const CFont font = CreatePointFont(200, "Arial");
    link.Send(WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()));

    const Look look = Paint(link);
    CHECK(look.colour == RGB(0, 0, 255));
    CHECK(look.font.lfHeight == -27);
    CHECK(look.format == (DT_RIGHT | DT_VCENTER | DT_SINGLELINE));
    CHECK((link.GetStyle() & SS_NOTIFY) != 0);

    for (int mode = 0; mode < 4; ++mode) {
        link.SetUnderlineMode(mode);
        for (const auto& [enter, leave] :
             {std::pair(WM_SETFOCUS, WM_KILLFOCUS), std::pair(WM_MOUSEMOVE, WM_MOUSELEAVE)}) {
            link.Send(enter);
            CHECK(Paint(link).font.lfUnderline == (mode != 0));
            link.Send(leave);
            CHECK(Paint(link).font.lfUnderline == (mode >= 2));
        }
    }
    CHECK(GdiObjectsLeakedBy([&] { link.Send(WM_PAINT); }) == 0);
}

TEST_CASE("a created link keeps its own font, and shows that it was visited") {
    const Host host;
    CHyperlink link(LINK_SHELLEXECUTE);
    REQUIRE(link.Create("Home", &host, {0, 0, 80, 20}, 7));
    link.SetLinkTarget("page.htm");
    link.SetLinkColor(1, 0x11);
    link.SetLinkColor(2, 0x22);
    link.SetLinkColor(3, 0x33);
    CHECK(std::string(Paint(link).font.lfFaceName) == "Tahoma");

    INT_PTR answer = 32;
    SWAP(ShellExecuteA, [&](HWND, const char*, const char* file, auto...) {
        CHECK(file == link.GetLinkTarget());
        return reinterpret_cast<HINSTANCE>(answer++);
    });
    link.Send(WM_LBUTTONDOWN);
    CHECK(Paint(link).colour == RGB(0, 0, 255));
    link.Send(WM_KEYDOWN, VK_SPACE);
    CHECK(Paint(link).colour == 0x22);
    link.Send(WM_SETFOCUS);
    CHECK(Paint(link).colour == 0x11);
}

MACHINE_TEST("a help topic that does not show is tried once more after setting up the help system") {
    CHyperlink link(LINK_HTMLHELP);
    link.SetLinkTarget("a.chm::/b.htm");
    link.FollowLink();
    CHECK(link.IsVisited());

    Script("HtmlHelpA", {0, 1});
    const std::string show = R"(HtmlHelpA("a.chm::/b.htm", 0))";
    CHECK(RunHere([&] { link.FollowLink(); }).calls ==
          Lines{show, "HtmlHelpA(null, 28)", show, "HtmlHelpA(null, 29)"});
    CHECK(!link.IsVisited());
}

TEST_CASE("the tool tip is made once there is a text, and follows it") {
    const Host host;
    CHyperlink link(LINK_HTMLHELP);
    host.Add(link, "Static", "Help?", 0);
    const auto tipAfterMouseMove = [&]() -> std::optional<std::string> {
        MSG move{link.Handle(), WM_MOUSEMOVE, 0, 0, 0, {}};
        link.PreTranslateMessage(move);
        char text[100] = {};
        TTTOOLINFOA tool{};
        tool.cbSize = TTTOOLINFOA_V1_SIZE;
        tool.lpszText = text;
        HWND tip = FindWindowA(TOOLTIPS_CLASSA, nullptr);
        return SendMessageA(tip, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool)) ? std::optional(text)
                                                                                     : std::nullopt;
    };

    CHECK(!tipAfterMouseMove());
    for (const char* text : {"first", "second"}) {
        link.SetToolTipText(text);
        CHECK(tipAfterMouseMove() == std::string(text));
    }
}
