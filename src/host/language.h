// The user's language: its three-letter code, its resource libraries and help files, and reading
// from right to left.
//
// The lookups answer S_OK, or E_FAIL when the text cannot be read or does not fit the buffer whole.
#pragma once

#include <windows.h>

#include <span>

#include "framework/resources.h"
#include "framework/string.h"
#include "framework/window.h"

// Such as "ENU", "DEU" or "CHS".
using LANG_CODE = char[4];

// English for an English user interface, otherwise the system's default language. Also records in
// "OSAppLangDiffer" whether that is another language than the user's. No buffer is S_OK.
HRESULT GetUiLanguageCode(std::span<char> code);

// These three answer E_POINTER for no buffer.
HRESULT GetInstalledLanguage(std::span<char> code);
HRESULT GetInstallDir(std::span<char> folder);
HRESULT GetLangResourcesDir(std::span<char> folder, bool useCommonDir);

bool IsRtlLanguageCode(const char* code);
bool IsRtlUiLanguage();

// Goes by the language that the suite was installed in, not the user's.
HRESULT RedrawIfRtlLanguage(HWND window);

// A message box that reads from right to left when the user interface does.
int RtlMessageBox(const CWnd* parent, const CString& text, const CString& caption, UINT style);
int RtlMessageBox(const CWnd* parent, UINT textId, UINT captionId, UINT style);

// A satellite resource library. Destroying the object does not free it.
class CLoadResourceDLL {
public:
    // Makes the library for the user's language the source of resources; for Arabic and Hebrew, every
    // window that the process creates from then on is mirrored. A failure changes neither.
    bool Load(const char* baseName, bool useCommonDir);

    // Leaves the source of resources as it is; see LanguageScope.
    void Free();

    // A failure leaves the buffer empty.
    static HRESULT GetHelpFileName(std::span<char> name);
    static HRESULT GetHelpFilePath(std::span<char> path);
    static HRESULT GetSoftApHelpFileName(std::span<char> name);
    static HRESULT GetSoftApHelpFilePath(std::span<char> path);
    static HRESULT GetTraceDatabaseName(std::span<char> name);

private:
    HMODULE m_hLangDll = nullptr;
};

inline constexpr char kProfileTextsLibrary[] = "Zerta";

// Takes texts and dialogs from a satellite library for as long as it lives, if that can be loaded.
class LanguageScope {
public:
    explicit LanguageScope(const char* baseName) { m_library.Load(baseName, false); }
    ~LanguageScope() { m_library.Free(); }

private:
    ResourceScope m_restore;
    CLoadResourceDLL m_library;
};
