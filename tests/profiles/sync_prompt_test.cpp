#include "profiles/sync_prompt.h"

#include "build_settings.h"
#include "framework/resources.h"
#include "host/resource_ids.h"
#include "support/dialogs.h"
#include "support/drawing.h"
#include "win/text.h"

namespace {

const Lines kAccepted = {"Global\\QL9_DLG_ACCEPT_THIS_ONE"};
const Lines kRejected = {"Global\\QL9_DLG_REJECT_THIS_ONE"};

}  // namespace

MACHINE_TEST("each way of answering sets its one event") {
    const std::pair<std::function<void(const Dialog&)>, Lines> cases[] = {
        {[](const Dialog& prompt) { prompt.Click(IDOK); }, kAccepted},
        {[](const Dialog& prompt) { prompt.Press(VK_RETURN); }, kAccepted},
        {[](const Dialog& prompt) { prompt.Click(IDNO); }, kRejected},
        {[](const Dialog& prompt) { prompt.Press(VK_ESCAPE); }, kRejected},
        {[](const Dialog& prompt) { prompt.TabTo(IDNO).Press(VK_SPACE); }, kRejected},
        {[](const Dialog& prompt) { prompt.TabTo(IDNO).Press(VK_RETURN); }, kRejected},
    };
    for (const auto& [answer, event] : cases) {
        Conversation run("/CMD:29 R&D lab");
        const Dialog prompt = run.Next();
        CHECK(prompt.LiteralText(IDC_QL9_TEXT) == "R&D lab");
        answer(prompt);
        CHECK(run.FinishAfter(prompt).signals == event);
    }
}

MACHINE_TEST("left alone for 30 seconds, the prompt rejects") {
    Conversation run("/CMD:29 " + std::string(300, 'x'));
    const Dialog prompt = run.Next();
    const DWORD shown = GetTickCount();
    CHECK(prompt.Text(IDC_QL9_TEXT) == std::string(259, 'x'));
    CHECK(!IsWindowVisible(prompt.Item(IDC_DONT_ASK)));

    CHECK(run.FinishAfter(prompt).signals == kRejected);
    CHECK(GetTickCount() - shown > 27000);
}

MACHINE_TEST("the time-out also ends a prompt whose menu is open, or that is being moved") {
    const auto openMenu = [](const Dialog& prompt) {
        PostMessageA(prompt.Handle(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
    };
    const auto moveByKeys = [](const Dialog& prompt) {
        PostMessageA(prompt.Handle(), WM_SYSCOMMAND, SC_MOVE, 0);
    };
    const std::pair<std::function<void(const Dialog&)>, DWORD> cases[] = {{openMenu, GUI_INMENUMODE},
                                                                          {moveByKeys, GUI_INMOVESIZE}};
    for (const auto& row : cases) {
        Conversation run("/CMD:29 Home");
        const Dialog prompt = run.Next();
        row.first(prompt);
        REQUIRE(Eventually([&] { return (prompt.InputState().flags & row.second) != 0; }));
        PostMessageA(prompt.Handle(), WM_TIMER, 1, 0);
        CHECK(run.FinishAfter(prompt).signals == kRejected);
    }
}

TEST_CASE("the open prompt has a bold name, comes to rest, and restarts its time when the box is clicked") {
    int timers = 0;
    int moves = 0;
    SWAP(SetTimer, [&](HWND window, UINT_PTR id, UINT ms, TIMERPROC procedure) {
        timers += id == 1 && ms == 30000;
        return REAL(SetTimer)(window, id, ms, procedure);
    });
    SWAP(MoveWindow, [&](auto... args) { return ++moves, REAL(MoveWindow)(args...); });

    QL9_Dlg prompt;
    WhileShown(prompt, [&] {
        CHECK(DescribeFont(CWnd::FromHandle(GetDlgItem(prompt.Handle(), IDC_QL9_TEXT))->GetFont()).lfWeight ==
              FW_BOLD);
        prompt.Send(WM_COMMAND, IDC_DONT_ASK);
        CHECK(timers == 2);

        PumpMessages();
        CHECK(moves > 0);
        moves = 0;
        PumpMessages();
        CHECK(moves == 0);
    });
}

TEST_CASE("a prompt that cannot be created rejects") {
    const win::Handle rejected(CreateEventA(nullptr, TRUE, FALSE, kRejected.front().c_str()));
    const ResourceScope restore;
    SetResourceHandle(GetModuleHandleA("RaDezUra.dll"));
    QL9_Dlg prompt;
    CHECK(prompt.DoModal() == -1);
    prompt.SignalAnswer();
    CHECK(WaitForSingleObject(rejected.Get(), 0) == WAIT_OBJECT_0);
    ResetEvent(rejected.Get());
}

MACHINE_TEST("the prompt's registry utilities") {
    constexpr char kKey[] = "SOFTWARE\\Vorda\\Prompt";
    DWORD number = 9;
    CHECK(QL9Utl::QueryDword(HKEY_LOCAL_MACHINE, kKey, "n", &number) == ERROR_FILE_NOT_FOUND);
    CHECK(number == 0);
    CHECK(QL9Utl::SetDword(HKEY_LOCAL_MACHINE, kKey, "n", 7) == 0);
    CHECK(QL9Utl::QueryDword(HKEY_LOCAL_MACHINE, kKey, "n", &number) == 0);
    CHECK(number == 7);

    SWAP(RegSetValueExA, [](HKEY key, const char* name, DWORD, DWORD type, const BYTE* data, DWORD size) {
        CHECK(size == 5);
        // A terminator that follows the data would be stored with it.
        const std::string bytes = std::string(data, data + size) + '!';
        return REAL(RegSetValueExA)(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()), size);
    });
    CHECK(QL9Utl::SetString(HKEY_LOCAL_MACHINE, kKey, "t", "hello") == 0);
    char text[] = "xxxxxxx";
    CHECK(QL9Utl::QueryString(HKEY_LOCAL_MACHINE, kKey, "t", {text, 5}) == ERROR_MORE_DATA);
    CHECK(text == std::string());
    CHECK(QL9Utl::QueryString(HKEY_LOCAL_MACHINE, kKey, "t", {text, 6}) == 0);
    CHECK(text == std::string("hello"));
}

TEST_CASE("the prompt's text utilities") {
    QL9Utl::Part first = "kept";
    QL9Utl::Part second = {};
    std::string text = "none";
    CHECK(!QL9Utl::SplitPair(first, second, text.data()));
    CHECK(first == std::string("kept"));
    text = std::string(70, 'a') + ";b;c";
    CHECK(QL9Utl::SplitPair(first, second, text.data()));
    CHECK(first == std::string(63, 'a'));
    CHECK(second == std::string("b;c"));

    CHECK(QL9Utl::Encode("\xE4\xE4") ==
          win::Format("%02x%02x", 0xE4 ^ kScrambleStart, 0xE4 ^ ((kScrambleStart + kScrambleStep) & 0x7F)));
    const std::string plain = "A text long enough for the key to wrap round \xFF";
    CHECK(QL9Utl::Decode(QL9Utl::Encode(plain) + "f") == plain);
}
