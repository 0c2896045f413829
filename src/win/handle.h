// Owners for Windows handles, and a scope guard for everything else that must be undone.
#pragma once

#include <windows.h>

#include <utility>

namespace win {

// Owns one handle and passes it to Close when it goes. Empty is null, whatever the handle's kind.
template <typename T, auto Close>
class Unique {
public:
    constexpr Unique() = default;
    explicit Unique(T value) : m_value(value) {}
    Unique(Unique&& other) noexcept : m_value(other.Release()) {}
    Unique& operator=(Unique&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    ~Unique() { Reset(); }

    explicit operator bool() const { return m_value != nullptr; }
    T Get() const { return m_value; }

    // Closes what is held and gives the address for a call that delivers a new handle.
    T* Put() {
        Reset();
        return &m_value;
    }

    [[nodiscard]] T Release() { return std::exchange(m_value, nullptr); }

    void Reset(T value = nullptr) {
        if (T old = std::exchange(m_value, value))
            Close(old);
    }

private:
    T m_value = nullptr;
};

using Handle = Unique<HANDLE, CloseHandle>;
using Key = Unique<HKEY, RegCloseKey>;
using Module = Unique<HMODULE, FreeLibrary>;
using Search = Unique<HANDLE, FindClose>;
using Service = Unique<SC_HANDLE, CloseServiceHandle>;
using Sid = Unique<PSID, FreeSid>;

// For the file functions, which tell failure by INVALID_HANDLE_VALUE.
inline HANDLE NullIfInvalid(HANDLE handle) {
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

template <typename Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_action(); }

private:
    Action m_action;
};

}  // namespace win
