// Command 7, and with it the password dialog and the name-conflict loop.
#include "host/resource_ids.h"
#include "profiles/password_dialog.h"
#include "suite/profile_manager.h"
#include "support/dialogs.h"
#include "support/drawing.h"

namespace {

const std::string kSamples = kFiles + "Profiles\\";
const std::string kImport = "/CMD:7 " + kSamples;
const std::string kCaption = "[Vorda Quorin/Revuvazu ZoDu] ";
const Lines kOpen = {"TalvoOpen(0, 0, 0, 1, 0)"};
const Lines kClose = {"TalvoClose()"};

Lines NeedsPassword(const std::string& file) {
    return {"TalvoFileNeedsPassword(\"" + kSamples + file + "\")"};
}

Lines Import(const std::string& file, const std::string& password) {
    return {"TalvoImportProfileFile(\"" + kSamples + file + "\", \"" + password + "\", {120, 3660}, 0, 1)"};
}

Lines FailureBox(const std::string& file) {
    return {kCaption + "Failed to Import the profile: " + kSamples + file + " | OK"};
}

}  // namespace

MACHINE_TEST("a plain file is imported without a word") {
    const Result result = Run("/CMD:7   " + kSamples + "plain.p10 ");
    CHECK(result.calls == Lines{"ZunirGetDwordSetting(436)", "ZunirGetStringSetting(0, 260)"} + kOpen +
                              NeedsPassword("plain.p10") + Import("plain.p10", "") + kClose);
    CHECK(result.windows == Lines{});
    CHECK((kProfiles / "Home").Exists());
}

MACHINE_TEST("the engine can forbid the import") {
    const auto imports = [] { return !Only(Run(kImport + "plain.p10").calls, "TalvoImport").empty(); };
    Script("TalvoImportProfileFile", {TALVO_S_OK});
    kEngine.Set("Setting436", 1).Set("Setting209", 1);
    CHECK(!imports());
    Script("ZunirGetDwordSetting", {1});
    CHECK(imports());
    SetWindowsVersion("winxp");
    CHECK(!imports());
    kEngine.Set("Setting209", 0);
    CHECK(imports());
}

MACHINE_TEST("a sign-on file is copied to the engine's folder") {
    const std::string folder = kFiles + "Data\\AutoImport\\";
    WriteFile(kFiles + "Mine.SSO", "first");

    SUBCASE("but never over another") {
        CHECK(Only(Run("/CMD:7 C:/Sandbox/Mine.SSO").calls, "Talvo") == Lines{});
        WriteFile(kFiles + "Mine.SSO", "second");
        Run("/CMD:7 Mine.SSO");
        CHECK(ReadFile(folder + "Mine.SSO") == "first");
    }
    SUBCASE("if it has one") {
        MakeFolder(kFiles + "AutoImport");
        kEngine.Set("Text0", "");
        const Snapshot before = FileSnapshot();
        Run("/CMD:7 Mine.SSO");
        CHECK(Differences(before, FileSnapshot()) == Lines{});
    }
}

MACHINE_TEST("paths that are neither copied nor imported") {
    // Cut to 259 characters, each of these would name a file that exists.
    const auto overLong = [](const std::string& file) {
        return std::string(259 - file.size(), ' ') + file + "x";
    };
    const Snapshot before = FileSnapshot();
    for (const std::string& path :
         Lines{"", "missing.p10", '"' + kSamples + "plain.p10\"", '"' + kSamples + "logon.sso\"",
               overLong(kSamples + "plain.p10"), overLong(kSamples + "logon.sso")})
        CHECK(Only(Run("/CMD:7 " + path).calls, "Talvo") == Lines{});
    CHECK(Differences(before, FileSnapshot()) == Lines{});
}

MACHINE_TEST("every result with its top bit set gets the failure box") {
    CHECK(Run(kImport + "broken.p10").windows == FailureBox("broken.p10"));
    Script("TalvoImportProfileFile", {0x80004005});
    CHECK(Run(kImport + "plain.p10").windows == FailureBox("plain.p10"));
    Script("TalvoImportProfileFile", {0});
    CHECK(Run(kImport + "plain.p10").windows == Lines{});

    const Patch cannotStore = HideExport("#13");
    const Result result = RunHere("7 " + kSamples + "plain.p10");
    CHECK(result.windows == FailureBox("plain.p10"));
    CHECK(Only(result.calls, "Talvo") == Lines{});
}

MACHINE_TEST("without the usual text, each failure has its own") {
    SWAP(LoadStringW, [](auto...) { return 0; });
    const std::pair<DWORD, std::string> cases[] = {{TALVO_E_IMPORT_FAILED, "Failed to import the profile\n"},
                                                   {TALVO_E_NOT_FOUND, "Profile file not found\n"},
                                                   {TALVO_E_DB_IN_USE, "Profile database is in use\n"},
                                                   {TALVO_E_32C6, ""}};
    for (const auto& [code, text] : cases) {
        Script("TalvoImportProfileFile", {code});
        CHECK(RunHere("7 C:\\Sandbox").windows == Lines{"[] " + text + "C:\\Sandbox | OK"});
    }
}

MACHINE_TEST("the password dialog") {
    const Lines asked = kOpen + NeedsPassword("protected.p50");
    Conversation run(kImport + "protected.p50");
    const Dialog dialog = run.Next();

    SUBCASE("Enter in the field confirms") {
        CHECK(dialog.Caption() == "Enter Profile Password - protected.p50");
        CHECK(dialog.Text(IDC_PROMPT).ends_with("in order to import this profile."));
        const Result result = run.FinishAfter(dialog.Type("sesame").Press(VK_RETURN));
        CHECK(Only(result.calls, "Talvo") ==
              asked + NeedsPassword("protected.p50") + Import("protected.p50", "sesame") + kClose);
        CHECK((kProfiles / "Campus").Exists());
    }
    SUBCASE("takes ten characters") {
        const Result result = run.FinishAfter(dialog.Type("0123456789x").Click(IDOK));
        CHECK(Only(result.calls, "TalvoImport") == Import("protected.p50", "0123456789"));
        CHECK(result.windows == FailureBox("protected.p50"));
    }
    SUBCASE("Escape gives up quietly") {
        const Result result = run.FinishAfter(dialog.Type("sesame").Press(VK_ESCAPE));
        CHECK(Only(result.calls, "Talvo") + result.windows == asked + kClose);
    }
    SUBCASE(
        "help comes from F1 in the field and from the space bar or a click on the link, and nothing else") {
        const std::string topic =
            R"(HtmlHelpA("C:\Program Files\Vorda\Revuvazu\Help\brelmENU.chm::/profbase.htm#export", 0))";
        const auto helpOpens = [&] {
            Lines calls;
            return Eventually([&] { return !(calls = Only(TakeJournal(), "HtmlHelp")).empty(); }) &&
                   calls == Lines{topic};
        };
        dialog.Press(VK_F1);
        CHECK(helpOpens());
        dialog.TabTo(IDC_HELP_LINK).Press(VK_SPACE);
        CHECK(helpOpens());
        dialog.Click(IDC_HELP_LINK);
        CHECK(helpOpens());

        dialog.Press(VK_RETURN).TabTo(IDCANCEL).Press(VK_F1).Press(VK_RETURN);
        const Result result = run.FinishAfter(dialog);
        CHECK(result.calls + result.windows == kClose);
    }
}

MACHINE_TEST("the password dialog for a deletion is white and has its own prompt and topic") {
    CPasswordDlg dialog(CPasswordDlg::Mode::Delete, "");
    WhileShown(dialog, [&] {
        CHECK(DescribeWindow(dialog.Handle()) ==
              "[Enter Profile Password] This profile is password protected. Enter the password (maximum 10 "
              "characters) "
              "in order to delete this profile. | &Password: | Help? | OK | Cancel");
        CHECK(GetPixel(CClientDC(dialog.Handle()), 3, 3) == RGB(255, 255, 255));
        dialog.Send(WM_HELP);
        CHECK(Only(TakeJournal(), "brelmENU.chm::/main_win.htm").size() == 1);
    });
}

MACHINE_TEST("a name conflict") {
    Conversation run(kImport + "conflict.profile");
    const Dialog first = run.Next();
    const Lines imported = kOpen + NeedsPassword("conflict.profile") + Import("conflict.profile", "");

    SUBCASE("is settled by a free name of up to 32 characters") {
        CHECK(first.Text(IDC_NEW_NAME) == "Office");
        const std::string name(32, 'n');
        const Result result = run.FinishAfter(first.Type(name + "x").Press(VK_RETURN));
        CHECK(Only(result.calls, "Talvo") + result.windows ==
              imported +
                  Lines{"TalvoFindProfile(\"" + name + "\", 1)",
                        "TalvoStoreProfile({120, 3660}, \"" + name + "\", 1, 1)"} +
                  kClose);
        CHECK((kProfiles / name).Text("From") == "conflict.profile");
    }
    SUBCASE("or by replacing, after a No and then a Yes") {
        first.Press(VK_RETURN);
        const Dialog question = run.Next();
        CHECK(question.Description().find("existing profile will be replaced.\n\nClick Yes") !=
              std::string::npos);
        question.Click(IDNO);
        run.Next().Press(VK_RETURN);
        const Result result = run.FinishAfter(run.Next().Click(IDYES));

        const Lines asked = {R"(TalvoFindProfile("Office", 1))", R"(TalvoIsProfileProtected("Office", 1))"};
        CHECK(Only(result.calls, "Talvo") == imported + asked + asked +
                                                 Lines{R"(TalvoDeleteProfile("Office", 1, 1))",
                                                       R"(TalvoStoreProfile({120, 3660}, "Office", 1, 1))"} +
                                                 kClose);
        CHECK((kProfiles / "Office").Text("From") == "conflict.profile");
    }
    SUBCASE("never by replacing a protected profile") {
        first.Type("vault").Press(VK_RETURN);
        const Dialog refusal = run.Next();
        CHECK(refusal.Description() ==
              kCaption + "This profile is password protected. Please select another profile name. | OK");
        refusal.Press(VK_RETURN);
        const Dialog again = run.Next();
        CHECK(again.Text(IDC_NEW_NAME) == "vault");
        const Result result = run.FinishAfter(again.Press(VK_ESCAPE));
        CHECK(Only(result.calls, "TalvoDelete") + Only(result.calls, "TalvoStore") + result.windows ==
              Lines{});
    }
    SUBCASE("nor by a name that is too long") {
        first.SetText(IDC_NEW_NAME, std::string(33, 'n')).Press(VK_RETURN);
        CHECK(run.Next().Description() == "[Profile Exists] Enter no more than 32 characters. | OK");
        CHECK(Only(TakeJournal(), "TalvoFind") == Lines{});
    }
    SUBCASE("and a store that fails in any way gets the failure box") {
        Script("TalvoStoreProfile", {0x80004005});
        CHECK(run.FinishAfter(first.Type("free").Press(VK_RETURN)).windows == FailureBox("conflict.profile"));
    }
}
