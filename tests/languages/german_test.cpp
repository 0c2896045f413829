// Runs with Wine speaking German.
#include "host/resource_ids.h"
#include "support/dialogs.h"

MACHINE_TEST("the import speaks German, or English without its library") {
    const std::string broken = kFiles + "Profiles\\broken.p10";
    CHECK(Run("/CMD:7 " + broken).windows ==
          Lines{"[Vorda Quorin/Revuvazu ZoDu (Deutsch)] Das Profil konnte nicht importiert werden: " +
                broken + " | OK"});
    CHECK(kProduct.Number("OSAppLangDiffer") == 0U);
    {
        Conversation run("/CMD:21");
        const Dialog files = run.Next();
        CHECK(files.Text(IDOK) == "&Importieren");
        files.Choose("protected.p50");
        const Dialog password = run.Next();
        CHECK(password.Text(IDC_PROMPT).starts_with("Dieses Profil ist geschützt."));
        const Result result = run.FinishAfter(password.Press(VK_F1).Press(VK_ESCAPE));
        CHECK(Only(result.calls, "brelmDEU.chm").size() == 1);
    }

    const Missing noLibrary(kBinFolder + "LangResources\\DEU\\ZertaDEU.dll");
    CHECK(Only(Run("/CMD:7 " + broken).windows, "Failed to Import the profile: ").size() == 1);
}

MACHINE_TEST("the engine's message gets the German caption") {
    kEngine.Set("Setting429", 0).Set("Text6", "Grüße");
    CHECK(Run("/CMD:20").windows == Lines{"[Vorda Quorin/Revuvazu ZoDu (Deutsch)] Grüße | OK"});
}

MACHINE_TEST("with the check box ticked, the prompt's answer is for all profiles") {
    for (const auto& [button, event] :
         {std::pair(IDOK, "Global\\QL9_DLG_ACCEPT_ALL"), {IDNO, "Global\\QL9_DLG_REJECT_ALL"}}) {
        Conversation run("/CMD:29 Büro F&E");
        const Dialog prompt = run.Next();
        CHECK(prompt.LiteralText(IDC_QL9_TEXT) == "Büro F&E");
        prompt.TabTo(IDC_DONT_ASK).Press(VK_SPACE);
        REQUIRE(Eventually([&] { return IsDlgButtonChecked(prompt.Handle(), IDC_DONT_ASK); }));
        CHECK(run.FinishAfter(prompt.Click(button)).signals == Lines{event});
    }
}
