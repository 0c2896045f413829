#include "framework/resources.h"

#include "win/text.h"

namespace {

HINSTANCE resourceHandle = nullptr;

}  // namespace

HINSTANCE GetResourceHandle() {
    return resourceHandle ? resourceHandle : GetModuleHandleA(nullptr);
}

void SetResourceHandle(HINSTANCE module) {
    resourceHandle = module;
}

CString LoadResourceString(UINT id) {
    // With a size of 0 the wide form points at the resource itself, so no length has to be guessed.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(GetResourceHandle(), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? win::ToAnsi({text, static_cast<size_t>(length)}) : CString();
}

std::span<const BYTE> ResourceBytes(HMODULE module, HRSRC resource) {
    const void* data = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    return {static_cast<const BYTE*>(data), data ? SizeofResource(module, resource) : 0};
}
