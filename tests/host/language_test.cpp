#include "host/language.h"

#include "host/resource_ids.h"
#include "support/harness.h"

namespace {

struct Speaking {
    Speaking(LANGID user, LANGID system) : m_user(user), m_system(system) {}
    ~Speaking() { SetProcessDefaultLayout(0); }

    LANGID m_user;
    LANGID m_system;
    SWAP(GetUserDefaultUILanguage, [this] { return m_user; });
    SWAP(GetSystemDefaultLangID, [this] { return m_system; });
};

DWORD ProcessLayout() {
    DWORD layout = 0;
    GetProcessDefaultLayout(&layout);
    return layout;
}

}  // namespace

MACHINE_TEST("the code is English for an English interface, and otherwise the system's language") {
    const struct {
        LANGID user, system;
        std::string code;
        DWORD differs;
    } cases[] = {
        {0x0409, 0x0407, "ENU", 0}, {0x040C, 0x0407, "DEU", 1}, {0x0407, 0x0807, "DEU", 0},
        {0x0404, 0x0404, "CHT", 0}, {0x0404, 0x0C04, "CHT", 0}, {0x0404, 0x0804, "CHS", 0},
        {0x0404, 0x1404, "CHS", 0}, {0x0416, 0x0416, "PTB", 0}, {0x0416, 0x0816, "PTG", 0},
        {0x0C0A, 0x0C0A, "ESN", 0}, {0x0402, 0x0402, "ENU", 0}, {0x0407, 0x0409, "ENU", 1},
    };
    for (const auto& [user, system, expected, differs] : cases) {
        const Speaking speaking(user, system);
        LANG_CODE code = {};
        CHECK(GetUiLanguageCode(code) == S_OK);
        CHECK(code == expected);
        CHECK(kProduct.Number("OSAppLangDiffer") == differs);
    }
}

MACHINE_TEST("names and paths come whole or not at all") {
    const Speaking german(0x0407, 0x0407);
    const std::string help = "C:\\Program Files\\Vorda\\Revuvazu\\Help\\";
    const std::pair<std::function<HRESULT(std::span<char>)>, std::string> lookups[] = {
        {CLoadResourceDLL::GetHelpFilePath, help + "brelmDEU.chm"},
        {CLoadResourceDLL::GetSoftApHelpFilePath, help + "tovarnDEU.chm"},
        {CLoadResourceDLL::GetTraceDatabaseName, "TraceDEU.mdb"},
        {GetInstalledLanguage, "ENU"},
        {GetUiLanguageCode, "DEU"},
        {[](auto buffer) { return GetLangResourcesDir(buffer, true); }, kCommonFolder + "LangResources\\"},
    };
    for (const auto& [lookUp, expected] : lookups) {
        char buffer[MAX_PATH] = {};
        CHECK(lookUp({buffer, expected.size()}) == E_FAIL);
        CHECK(buffer == std::string());
        CHECK(lookUp({buffer, expected.size() + 1}) == S_OK);
        CHECK(buffer == expected);
    }

    kProduct.Remove("InstallDir");
    char path[MAX_PATH] = "stale";
    CHECK(CLoadResourceDLL::GetHelpFilePath(path) == E_FAIL);
    CHECK(path == std::string());
    CHECK(GetInstallDir({}) == E_POINTER);
}

MACHINE_TEST("a satellite library supplies the texts for its scope") {
    const auto cancelText = [] { return LoadResourceString(IDS_CANCEL); };
    const Speaking german(0x0407, 0x0407);
    {
        const LanguageScope language("Zerta");
        CHECK(cancelText() == "Abbrechen");
        CHECK(ProcessLayout() == 0);
    }
    CHECK(cancelText() == "Cancel");
    CHECK(!GetModuleHandleA("ZertaDEU.dll"));

    Lines tried;
    SWAP(LoadLibraryA, [&](const char* path) {
        tried.emplace_back(path);
        return nullptr;
    });
    kProduct.Set("QuorinBinDir", "C:\\" + std::string(230, 'x') + "\\");
    CHECK(!CLoadResourceDLL().Load("Zerta", false));
    kProduct.Remove("QuorinBinDir");
    CHECK(!CLoadResourceDLL().Load("Zerta", false));
    CHECK(tried == Lines{"DEU\\ZertaDEU.dll"});
}

MACHINE_TEST("right-to-left languages") {
    SUBCASE("mirror the process only when their library loads") {
        for (const auto& [id, layout] : {std::pair<LANGID, DWORD>{0x0401, 0}, {0x040D, LAYOUT_RTL}}) {
            const Speaking speaking(id, id);
            const LanguageScope language("Zerta");
            CHECK(ProcessLayout() == layout);
        }
    }
    SUBCASE("change the style of message boxes") {
        SWAP(MessageBoxA, [](HWND, const char*, const char*, UINT style) { return style; });
        for (const auto& [id, style] :
             {std::pair<LANGID, int>{0x0409, 0x34}, {0x040D, 0x180034}, {0x0801, 0x180034}}) {
            const Speaking speaking(id, 0x0409);
            CHECK(RtlMessageBox(nullptr, "text", "caption", 0x34) == style);
        }
    }
    SUBCASE("redraw a window when the suite was installed in one") {
        int redraws = 0;
        SWAP(InvalidateRect, [&](HWND, const RECT*, BOOL) { return ++redraws; });
        CHECK(RedrawIfRtlLanguage(GetDesktopWindow()) == S_OK);
        CHECK(redraws == 0);
        kCommon.Set("InstalledLangShortString", "heb");
        CHECK(RedrawIfRtlLanguage(GetDesktopWindow()) == S_OK);
        CHECK(redraws == 1);
    }
}
