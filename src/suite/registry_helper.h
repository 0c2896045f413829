// The two classes of the registry-helper library, RaDezUra.dll.
//
// The library (libs/registry) implements and exports them. The program gets the same members from
// registry_helper.cpp, which binds each to its export at the first call; without the library they fail.
#pragma once

#include <windows.h>

#ifdef RADEZURA_EXPORTS
#define RADEZURA_API __declspec(dllexport)
#else
#define RADEZURA_API
#endif

// Why a driver is restarted. The first two tell the device that its properties changed, which makes
// Windows stop and start it; the third stops it and starts it as two requests. None enables a device
// that is disabled.
enum class RestartMode : int { AfterInstall = 0, AfterRemoval = 1, StopAndStart = 2 };

// Holds one key at a time. Every member answers with a Windows error code.
class RADEZURA_API CRegApi {
public:
    CRegApi() = default;
    CRegApi(const CRegApi&) = delete;
    CRegApi& operator=(const CRegApi&) = delete;
    virtual ~CRegApi() { CloseKey(); }

    // Both let go of the key held before, also when they fail.
    [[nodiscard]] LONG OpenKey(HKEY root, const char* path, REGSAM access);
    [[nodiscard]] LONG CreateKey(HKEY root, const char* path, DWORD options, REGSAM access,
                                 DWORD* disposition);
    LONG CloseKey();

    // A REG_DWORD. A failure leaves `value` untouched.
    [[nodiscard]] LONG QueryValue(const char* name, DWORD* value);
    // A REG_SZ or REG_EXPAND_SZ, terminated; `size` becomes its size. A failure leaves an empty text.
    [[nodiscard]] LONG QueryValue(const char* name, char* text, DWORD* size);
    // The same for a text of exactly that type.
    [[nodiscard]] LONG QueryValue(const char* name, DWORD type, char* text, DWORD size);

    LONG SetValue(const char* name, DWORD value);
    LONG SetValue(const char* name, DWORD type, const char* text);
    LONG SetValue(const char* name, const BYTE* bytes, DWORD length);
    LONG DeleteValue(const char* name);

    // Removes the subkey with all below it. An empty name, which would mean the held key, is refused.
    LONG DeleteKey(const char* name);
    [[nodiscard]] LONG EnumKey(DWORD index, char* name, DWORD size);

    // Restarts one device. An empty or unknown id is an error and touches none.
    LONG RestartDriver(const char* instanceId, RestartMode mode);

private:
    HKEY m_hKey = nullptr;
};

// Reads numbers that have defaults.
class RADEZURA_API CRegistryEx {
public:
    virtual ~CRegistryEx() = default;

    // Never creates the key.
    LONG OpenOnly(HKEY root, const char* path, REGSAM access);
    DWORD GetDWord(const char* name, DWORD defaultValue);
    virtual void Close();

private:
    CRegApi m_key;
};
