// Command 21 and its file dialog.
#include "framework/gdi.h"
#include "host/resource_ids.h"
#include "profiles/import_file_dialog.h"
#include "support/dialogs.h"
#include "support/drawing.h"

namespace {

const std::string kSamples = kFiles + "Profiles\\";
const Lines kSuccessBox = {"[Vorda Quorin/Revuvazu ZoDu] Successfully imported the Profile. | OK"};

Lines FailureBox(const std::string& sample) {
    return {"[Vorda Quorin/Revuvazu ZoDu] Failed to Import the profile: " + kSamples + sample + " | OK"};
}

Lines WhileOpen(const Lines& calls) {
    return Lines{"TalvoOpen(0, 0, 0, 1, 0)"} + calls + Lines{"TalvoClose()"};
}

Lines Import(const std::string& path, int isFinal) {
    return WhileOpen({"TalvoFileNeedsPassword(\"" + path + "\")"}) +
           WhileOpen({"TalvoImportProfileFile(\"" + path + "\", \"\", {120, 3660}, 0, " +
                      std::to_string(isFinal) + ")"});
}

}  // namespace

MACHINE_TEST("the interactive import") {
    for (const char* name : {"a", "b", "c", "d"})
        WriteFile(kSamples + name + ".p10", std::string("[Profile]\r\nName=") + name);
    const Lines start = {"ZunirGetStringSetting(2, 127)"};
    const Lines remember = {R"(ZunirSetStringSetting(2, "C:\Sandbox\Profiles"))"};
    Conversation run("/CMD:21");
    const Dialog files = run.Next();

    SUBCASE("does nothing when it is cancelled") {
        CHECK(files.Description() ==
              "[Import Profiles] Look In: | Profiles | File name: | Files of type: | WLAN Profiles (*.p10; "
              "*.p50; "
              "*.profile; ) | &Import | Cancel");
        CHECK((GetWindowLongA(files.Handle(), GWL_STYLE) & WS_THICKFRAME) != 0);
        const Result result = run.FinishAfter(files.Press(VK_ESCAPE));
        CHECK(result.calls + result.windows == start);
    }
    SUBCASE("takes the first file last, with the last two as final") {
        files.Choose(R"("a.p10" "b.p10" "c.p10" "d.p10")");
        const Result result = run.FinishAfter(files);
        CHECK(result.calls == start + Import(kSamples + "b.p10", 0) + Import(kSamples + "c.p10", 0) +
                                  Import(kSamples + "d.p10", 1) + Import(kSamples + "a.p10", 1) + remember);
        CHECK(result.windows == kSuccessBox);
    }
    SUBCASE("takes a single file, and remembers a drive's root without its backslash") {
        WriteFile("C:\\root.p10", "[Profile]\r\nName=Root");
        files.Choose("C:\\root.p10");
        CHECK(run.FinishAfter(files).calls ==
              start + Import("C:\\root.p10", 1) + Lines{R"(ZunirSetStringSetting(2, "C:"))"});
        RemovePath("C:\\root.p10");
    }
    SUBCASE("goes on after a failure, which an unknown answer is too, and then claims no success") {
        Script("TalvoImportProfileFile", {0, 0x00043297});
        files.Choose(R"("a.p10" "b.p10")");
        const Result result = run.FinishAfter(files);
        CHECK(result.windows == FailureBox("b.p10"));
        CHECK(Only(result.calls, "TalvoImport").size() == 2);
    }
    SUBCASE("claims no success either when the store after a name conflict fails") {
        Script("TalvoStoreProfile", {0x80043298});
        files.Choose(R"("a.p10" "conflict.profile")");
        CHECK(run.FinishAfter(run.Next().Type("free").Press(VK_RETURN)).windows ==
              FailureBox("conflict.profile"));
    }
    SUBCASE("counts a skipped file neither way") {
        files.Choose(R"("a.p10" "protected.p50")");
        CHECK(run.FinishAfter(run.Next().Press(VK_ESCAPE)).windows == kSuccessBox);
    }
    SUBCASE("says nothing when every file is skipped") {
        files.Choose("conflict.profile");
        const Result result = run.FinishAfter(run.Next().Press(VK_ESCAPE));
        CHECK(result.windows == Lines{});
        CHECK(Only(result.calls, "ZunirSet") == remember);
    }
    SUBCASE("keeps the profile manager closed while it asks") {
        files.Choose("conflict.profile");
        run.Next().Press(VK_RETURN);
        const Dialog question = run.Next();
        CHECK(TakeJournal() ==
              start + Import(kSamples + "conflict.profile", 1) +
                  WhileOpen({R"(TalvoFindProfile("Office", 1))", R"(TalvoIsProfileProtected("Office", 1))"}));
        const Result result = run.FinishAfter(question.Click(IDYES));
        CHECK(result.calls == WhileOpen({R"(TalvoDeleteProfile("Office", 1, 1))",
                                         R"(TalvoStoreProfile({120, 3660}, "Office", 1, 1))"}) +
                                  remember);
        CHECK(result.windows == kSuccessBox);
    }
}

// Windows hands out a shortcut's target in this way. Wine's dialog does not, so it is replaced.
MACHINE_TEST("a full path among several chosen files is not joined to their folder") {
    SWAP_EXPORT(GetOpenFileNameA, [](OPENFILENAMEA* settings) {
        const std::string selection = R"(C:\near|one.p10|D:\far\two.p10|\\host\share\three.p10||)";
        std::ranges::replace_copy(selection, settings->lpstrFile, '|', '\0');
        settings->nFileOffset = sizeof "C:\\near";
        return TRUE;
    });
    CHECK(Only(RunHere("21").calls, "NeedsPassword") ==
          Lines{R"(TalvoFileNeedsPassword("D:\far\two.p10"))",
                R"(TalvoFileNeedsPassword("\\host\share\three.p10"))",
                R"(TalvoFileNeedsPassword("C:\near\one.p10"))"});
}

TEST_CASE("the file dialog is white, changes only the captions that are set, and inverts the sizing flag") {
    CZunirFileDlg dialog(true, nullptr, nullptr, OFN_ENABLESIZING, "All|*.*||", nullptr);
    dialog.SetOkCaption("Take");
    HBRUSH brush = nullptr;
    WhileShown(dialog, [&] {
        const Dialog frame(GetParent(dialog.Handle()));
        CHECK(frame.Text(IDOK) == "Take");
        CHECK(frame.Text(IDCANCEL) == "Cancel");
        CHECK((GetWindowLongA(frame.Handle(), GWL_STYLE) & WS_THICKFRAME) == 0);

        LOGBRUSH description{};
        brush = reinterpret_cast<HBRUSH>(SendMessageA(frame.Handle(), WM_CTLCOLORSTATIC, 0, 0));
        GetObjectA(brush, sizeof description, &description);
        CHECK(description.lbColor == RGB(255, 255, 255));
        PostMessageA(frame.Handle(), WM_CLOSE, 0, 0);
    });
    CHECK(GetObjectType(brush) == 0);
}
