// Calls into libraries that are not imported, so that only a command that needs one pays for
// loading it, and a missing one is an answer and not a crash.
#pragma once

#include <windows.h>

#include <utility>

namespace win {

// The export of that name (or MAKEINTRESOURCEA ordinal); null when it or the module is missing.
template <typename Function>
[[nodiscard]] Function* FindExport(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                  : nullptr;
}

// A library that is loaded by its bare file name at the first call and stays until the process ends.
class LateLibrary {
public:
    constexpr explicit LateLibrary(const char* fileName) : m_fileName(fileName) {}

    template <typename Function>
    [[nodiscard]] Function* Find(const char* name) {
        if (!m_module)
            m_module = LoadLibraryA(m_fileName);
        return FindExport<Function>(m_module, name);
    }

    // The export's result, or `unavailable` when it cannot be bound.
    template <typename Function, typename Result, typename... Args>
    Result CallOr(Result unavailable, const char* name, Args&&... args) {
        Function* function = Find<Function>(name);
        return function ? function(std::forward<Args>(args)...) : unavailable;
    }

private:
    const char* m_fileName;
    HMODULE m_module = nullptr;
};

}  // namespace win
