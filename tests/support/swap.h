// Replaces a system function inside the test program, and inside the registry helper, for one scope:
//
//     SWAP(GetSystemDefaultLangID, [] { return 0x0407; });     an imported function
//     SWAP_EXPORT(RAND_bytes, [](BYTE*, int) { return 0; });   one that is looked up at run time
//
// Within the replacement of an import, REAL(name) is the system's own function.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

class Patch {
public:
    static Patch Import(const char* name, void* replacement) { return {name, replacement, true}; }
    static Patch Export(const char* name, void* replacement) { return {name, replacement, false}; }
    Patch(const Patch&) = delete;
    Patch& operator=(const Patch&) = delete;
    ~Patch();  // NOLINT(bugprone-exception-escape): what was found once is found again

    static void* Real(const char* name);

private:
    Patch(const char* name, void* replacement, bool import);

    std::string m_name;
    bool m_import;
    void* m_previous = nullptr;
};

// Gives a lambda the address and calling convention of the function that it replaces.
template <typename Lambda>
struct Thunk {
    static inline std::unique_ptr<Lambda> lambda;

    template <typename Result, typename... Args>
    static void* For(Result(WINAPI*)(Args...)) {
        return reinterpret_cast<void*>(&Standard<Result, Args...>);
    }
    template <typename Result, typename... Args>
    static void* For(Result(__cdecl*)(Args...)) {
        return reinterpret_cast<void*>(&Plain<Result, Args...>);
    }

    template <typename Result, typename... Args>
    static Result WINAPI Standard(Args... args) {
        return Plain<Result>(args...);
    }
    template <typename Result, typename... Args>
    static Result __cdecl Plain(Args... args) {
        return static_cast<Result>((*lambda)(args...));
    }
};

template <typename Function, typename Lambda>
void* MakeThunk(Lambda lambda) {
    Thunk<Lambda>::lambda = std::make_unique<Lambda>(std::move(lambda));
    return Thunk<Lambda>::For(Function{});
}

#define SWAP(name, ...) \
    const Patch swapped##name = Patch::Import(#name, MakeThunk<decltype(&::name)>(__VA_ARGS__))
#define SWAP_EXPORT(name, ...) \
    const Patch swapped##name = Patch::Export(#name, MakeThunk<decltype(&::name)>(__VA_ARGS__))
#define REAL(name) reinterpret_cast<decltype(&::name)>(Patch::Real(#name))
