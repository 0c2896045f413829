// Runs with Wine speaking Hebrew.
#include "framework/gdi.h"
#include "host/resource_ids.h"
#include "support/dialogs.h"

namespace {

bool IsMirrored(const Dialog& dialog) {
    return (GetWindowLongA(dialog.Handle(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}

RECT PlaceOf(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    return place;
}

}  // namespace

MACHINE_TEST("the password dialog is mirrored and works") {
    Conversation run("/CMD:7 C:\\Sandbox\\Profiles\\protected.p50");
    const Dialog dialog = run.Next();
    CHECK(IsMirrored(dialog));
    CHECK(dialog.Text(IDOK) == "אישור");
    run.FinishAfter(dialog.Type("sesame").Click(IDOK));
    CHECK((kProfiles / "Campus").Exists());
}

MACHINE_TEST("the prompt's buttons are mirrored, and stay in place however often they paint") {
    Conversation run("/CMD:29 בית");
    const Dialog prompt = run.Next();
    CHECK(IsMirrored(prompt));
    REQUIRE(Eventually([&] { return Height(PlaceOf(prompt.Item(IDOK))) == 27; }));
    const RECT before = PlaceOf(prompt.Item(IDOK));
    CHECK(before.left > PlaceOf(prompt.Item(IDNO)).right);

    prompt.TabTo(IDNO).TabTo(IDOK);
    const RECT after = PlaceOf(prompt.Item(IDOK));
    CHECK(EqualRect(&before, &after));
    CHECK(run.FinishAfter(prompt.Click(IDOK)).signals == Lines{"Global\\QL9_DLG_ACCEPT_THIS_ONE"});
}
