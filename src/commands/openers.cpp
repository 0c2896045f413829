// Opening a page, and showing the message or starting the program that the engine holds.
#include <windows.h>

#include <shellapi.h>

#include "host/app.h"
#include "host/arguments.h"
#include "host/language.h"
#include "host/resource_ids.h"
#include "suite/engine.h"
#include "win/process.h"
#include "win/registry.h"
#include "win/text.h"

namespace {

constexpr size_t kMaxPageLength = 511;
constexpr DWORD kEngineTextSize = 512;

// ShellExecute answers above this for success; WinExec, from this upwards.
constexpr UINT kShellErrorLimit = 32;

// The page will take the place of "%1" and of every switch after it.
CString UpToPlaceholder(const CString& commandTemplate) {
    const size_t quoted = win::Find(commandTemplate, "\"%1\"");
    return commandTemplate.substr(0, quoted != win::kNotFound ? quoted : win::Find(commandTemplate, "%1"));
}

bool IsAllowed(EngineSetting veto) {
    DWORD value = 0;
    ZunirGetDwordSetting(veto, &value);
    return value == 0;
}

}  // namespace

LONG CSorvanceApp::GetKeyDefaultValue(HKEY root, const CString& subKey, CString& value) {
    win::Key key;
    char text[MAX_PATH];
    DWORD type = REG_NONE;
    LONG result = RegOpenKeyExA(root, subKey.c_str(), 0, KEY_QUERY_VALUE, key.Put());
    if (result == ERROR_SUCCESS)
        result = win::QueryText(key.Get(), nullptr, text, &type);
    if (result != ERROR_SUCCESS)
        return result;
    if (!win::IsTextType(type) || !*text)
        return ERROR_INVALID_DATA;

    char expanded[MAX_PATH] = {};
    if (type == REG_EXPAND_SZ && ExpandEnvironmentStringsA(text, expanded, MAX_PATH) >= MAX_PATH)
        return ERROR_MORE_DATA;
    value = type == REG_EXPAND_SZ ? expanded : text;
    return ERROR_SUCCESS;
}

// The suite knows this command as SORV_CERT_EXPIRY_WARNING.
bool CSorvanceApp::OpenPageInBrowser(const char* lpszCmdText) {
    const CString page = ScanArguments(lpszCmdText).Word(kMaxPageLength).value_or("");
    if (reinterpret_cast<UINT_PTR>(ShellExecuteA(nullptr, "open", page.c_str(), nullptr, nullptr, SW_SHOW)) >
        kShellErrorLimit)
        return true;

    CString pageClass;
    CString commandTemplate;
    if (GetKeyDefaultValue(HKEY_CLASSES_ROOT, ".htm", pageClass) != ERROR_SUCCESS ||
        GetKeyDefaultValue(HKEY_CLASSES_ROOT, pageClass + "\\shell\\open\\command", commandTemplate) !=
            ERROR_SUCCESS)
        return false;
    return WinExec((UpToPlaceholder(commandTemplate) + " " + page).c_str(), SW_SHOW) >= kShellErrorLimit;
}

void CSorvanceApp::RunConfiguredProgram() {
    const bool mayShowMessage = IsAllowed(EngineSetting::NoMessage);
    const bool mayStartProgram = IsAllowed(EngineSetting::NoProgram);

    if (mayShowMessage) {
        const EngineTextReply message = ReadEngineText(EngineText::Message, kEngineTextSize);
        if (message.result == 0) {
            const LanguageScope language(kProfileTextsLibrary);
            RtlMessageBox(nullptr, message.text, LoadResourceString(IDS_PRODUCT_CAPTION), MB_OK);
            return;
        }
    }

    if (mayStartProgram) {
        const EngineTextReply program = ReadEngineText(EngineText::CommandLine, kEngineTextSize);
        if (program.result == 0)
            win::StartProcess(nullptr, program.text.c_str(),
                              {.inheritHandles = true, .creationFlags = NORMAL_PRIORITY_CLASS});
    }
}
