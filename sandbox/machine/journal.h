// What every stand-in does: it writes each call into one journal, and answers as it has been told to.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "machine/storage.h"
#include "suite/request.h"

namespace sandbox {

// What the stand-ins remember between runs.
inline const Key kAnswers = "SOFTWARE\\Sandbox\\Answers";
inline const Key kEngine = "SOFTWARE\\Sandbox\\Engine";
inline const Key kProfiles = "SOFTWARE\\Sandbox\\Profiles";
inline const Key kShares = "SOFTWARE\\Sandbox\\Shares";
inline const Key kDevices = "SOFTWARE\\Sandbox\\Devices";

void Record(const std::string& line);

// The lines since the last call, oldest first.
Lines TakeJournal();

// The next calls get these answers in turn, and all later ones the last. A name that ends in ".out"
// stands for what the operation writes, not what it returns.
void Script(const std::string& name, const std::vector<DWORD>& answers);
std::optional<DWORD> NextAnswer(const std::string& name);

// How arguments appear in the journal. A std::string is taken as already described.
std::string Describe(DWORD number);
std::string Describe(int number);
std::string Describe(const char* ansiText);
std::string Describe(const wchar_t* text);
std::string Describe(const REQUEST_HEADER* header);
std::string Describe(const GUID* guid);
inline std::string Describe(const std::string& description) {
    return description;
}

// Records the call, and gives its scripted answer if it has one.
template <typename... Args>
std::optional<DWORD> Called(const std::string& operation, const Args&... args) {
    std::string list;
    ((list += (list.empty() ? "" : ", ") + Describe(args)), ...);
    Record(operation + "(" + list + ")");
    return NextAnswer(operation);
}

// Writes the operation's scripted output, or else the usual one if there is any.
template <typename T>
void Deliver(const std::string& operation, T* out, std::optional<DWORD> usual = std::nullopt) {
    const auto scripted = NextAnswer(operation + ".out");
    if (const auto value = scripted ? scripted : usual)
        *out = static_cast<T>(*value);
}

}  // namespace sandbox
