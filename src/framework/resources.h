// The module that strings, dialog templates and icons come from: the program itself until a language
// library or the skin takes its place. What that module lacks is not looked for anywhere else.
#pragma once

#include <windows.h>

#include <span>

#include "framework/string.h"

HINSTANCE GetResourceHandle();
void SetResourceHandle(HINSTANCE module);

// Empty when the current module has no such string.
CString LoadResourceString(UINT id);

// Valid while the module is loaded; empty for no resource.
std::span<const BYTE> ResourceBytes(HMODULE module, HRSRC resource);

// Makes the module that is current now current again when it goes.
class ResourceScope {
public:
    ResourceScope() = default;
    ResourceScope(const ResourceScope&) = delete;
    ResourceScope& operator=(const ResourceScope&) = delete;
    ~ResourceScope() { SetResourceHandle(m_previous); }

private:
    HINSTANCE m_previous = GetResourceHandle();
};
