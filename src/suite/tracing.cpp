#include "suite/tracing.h"

#include "win/binding.h"

namespace {

constinit win::LateLibrary tracing("LumbrApi.dll");

template <typename... Args>
void Call(const char* name, Args... args) {
    if (auto* function = tracing.Find<void __cdecl(Args...)>(name))
        function(args...);
}

}  // namespace

void RegisterLxTrace(DWORD* trace, const char* name) {
    Call("RegisterLxTrace", trace, name);
}

void LxTraceStart(DWORD trace, DWORD number, const char* text) {
    Call("LxTraceStart", trace, number, text);
}

void UnRegisterLxTrace(DWORD trace) {
    Call("UnRegisterLxTrace", trace);
}
