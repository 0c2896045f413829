#include "host/language.h"

#include <cstring>
#include <utility>

#include "suite/locations.h"
#include "win/path.h"
#include "win/registry.h"
#include "win/text.h"

namespace {

struct Language {
    LANGID id;  // a whole id, or the low byte that all its regions share
    LANG_CODE code;
};

// Whole ids come first.
constexpr Language kLanguages[] = {
    {0x0404, "CHT"},          {0x0C04, "CHT"},         {0x0416, "PTB"},         {LANG_ARABIC, "ARA"},
    {LANG_CHINESE, "CHS"},    {LANG_CZECH, "CSY"},     {LANG_DANISH, "DAN"},    {LANG_GERMAN, "DEU"},
    {LANG_GREEK, "ELL"},      {LANG_SPANISH, "ESN"},   {LANG_FINNISH, "FIN"},   {LANG_FRENCH, "FRA"},
    {LANG_HEBREW, "HEB"},     {LANG_HUNGARIAN, "HUN"}, {LANG_ITALIAN, "ITA"},   {LANG_JAPANESE, "JPN"},
    {LANG_KOREAN, "KOR"},     {LANG_DUTCH, "NLD"},     {LANG_NORWEGIAN, "NOR"}, {LANG_POLISH, "PLK"},
    {LANG_PORTUGUESE, "PTG"}, {LANG_RUSSIAN, "RUS"},   {LANG_SWEDISH, "SVE"},   {LANG_THAI, "THA"},
    {LANG_TURKISH, "TRK"},
};

const char* CodeOf(LANGID id) {
    for (const Language& language : kLanguages) {
        if (language.id == id || language.id == LOBYTE(id))
            return language.code;
    }
    return "ENU";
}

CString UiLanguageCode() {
    LANG_CODE code = {};
    GetUiLanguageCode(code);
    return code;
}

HRESULT Deliver(std::span<char> buffer, const CString& text) {
    return win::CopyWhole(buffer, text) ? S_OK : E_FAIL;
}

HRESULT ReadSetting(std::span<char> buffer, const char* keyPath, const char* name, const char* suffix = "") {
    if (!buffer.data())
        return E_POINTER;
    const win::Key key = win::OpenKey(HKEY_LOCAL_MACHINE, keyPath, KEY_READ);
    const auto text = win::ReadText(key.Get(), name, buffer.size());
    return text ? Deliver(buffer, *text + suffix) : E_FAIL;
}

HRESULT LocalisedName(std::span<char> name, const char* stem, const char* extension) {
    if (name.empty())
        return E_FAIL;
    name[0] = '\0';
    return Deliver(name, stem + UiLanguageCode() + extension);
}

HRESULT HelpPath(std::span<char> path, HRESULT (*getName)(std::span<char>)) {
    if (path.empty())
        return E_FAIL;
    path[0] = '\0';

    char folder[MAX_PATH];
    char name[MAX_PATH];
    if (FAILED(GetInstallDir(folder)) || FAILED(getName(std::span(name))))
        return E_FAIL;
    return Deliver(path, CString(folder) + "Help\\" + name);
}

}  // namespace

HRESULT GetUiLanguageCode(std::span<char> code) {
    if (!code.data())
        return S_OK;
    if (code.size() < sizeof(LANG_CODE))
        return E_FAIL;

    const LANGID user = GetUserDefaultUILanguage();
    const LANGID system = GetSystemDefaultLangID();
    const bool english = LOBYTE(user) == LANG_ENGLISH;
    if (const win::Key product = win::OpenKey(HKEY_LOCAL_MACHINE, kProductKey, KEY_WRITE))
        win::WriteDword(product.Get(), "OSAppLangDiffer", !english && LOBYTE(user) != LOBYTE(system));
    return Deliver(code, CodeOf(english ? user : system));
}

HRESULT GetInstalledLanguage(std::span<char> code) {
    if (code.data() && code.size() < sizeof(LANG_CODE))
        return E_FAIL;
    return ReadSetting(code, kCommonKey, "InstalledLangShortString");
}

HRESULT GetInstallDir(std::span<char> folder) {
    return ReadSetting(folder, kProductKey, "InstallDir");
}

HRESULT GetLangResourcesDir(std::span<char> folder, bool useCommonDir) {
    return ReadSetting(folder, useCommonDir ? kCommonKey : kProductKey,
                       useCommonDir ? "CommonDir" : kBinDirValue, "LangResources\\");
}

bool IsRtlLanguageCode(const char* code) {
    return code && (_stricmp(code, "ARA") == 0 || _stricmp(code, "HEB") == 0);
}

bool IsRtlUiLanguage() {
    return IsRtlLanguageCode(CodeOf(GetUserDefaultUILanguage()));
}

HRESULT RedrawIfRtlLanguage(HWND window) {
    if (!window)
        return S_OK;
    char code[MAX_PATH];
    const HRESULT result = GetInstalledLanguage(code);
    if (SUCCEEDED(result) && IsRtlLanguageCode(code))
        InvalidateRect(window, nullptr, TRUE);
    return result;
}

int RtlMessageBox(const CWnd* parent, const CString& text, const CString& caption, UINT style) {
    if (IsRtlUiLanguage())
        style |= MB_RTLREADING | MB_RIGHT;
    return MessageBoxA(parent ? parent->Handle() : nullptr, text.c_str(), caption.c_str(), style);
}

int RtlMessageBox(const CWnd* parent, UINT textId, UINT captionId, UINT style) {
    return RtlMessageBox(parent, LoadResourceString(textId), captionId ? LoadResourceString(captionId) : "",
                         style);
}

bool CLoadResourceDLL::Load(const char* baseName, bool useCommonDir) {
    const CString code = UiLanguageCode();

    // Without a folder the path is relative, and the system looks along the DLL search path.
    char folder[MAX_PATH] = {};
    GetLangResourcesDir(folder, useCommonDir);
    const CString path = folder + code + "\\" + baseName + code + ".dll";
    m_hLangDll = win::FitsPath(path) ? LoadLibraryA(path.c_str()) : nullptr;
    if (!m_hLangDll)
        return false;

    if (IsRtlLanguageCode(code.c_str()))
        SetProcessDefaultLayout(LAYOUT_RTL);
    SetResourceHandle(m_hLangDll);
    return true;
}

void CLoadResourceDLL::Free() {
    if (m_hLangDll)
        FreeLibrary(std::exchange(m_hLangDll, nullptr));
}

HRESULT CLoadResourceDLL::GetHelpFileName(std::span<char> name) {
    return LocalisedName(name, "brelm", ".chm");
}

HRESULT CLoadResourceDLL::GetHelpFilePath(std::span<char> path) {
    return HelpPath(path, GetHelpFileName);
}

HRESULT CLoadResourceDLL::GetSoftApHelpFileName(std::span<char> name) {
    return LocalisedName(name, "tovarn", ".chm");
}

HRESULT CLoadResourceDLL::GetSoftApHelpFilePath(std::span<char> path) {
    return HelpPath(path, GetSoftApHelpFileName);
}

HRESULT CLoadResourceDLL::GetTraceDatabaseName(std::span<char> name) {
    return LocalisedName(name, "Trace", ".mdb");
}
