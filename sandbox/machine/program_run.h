// Starts the real Sorvance.exe and watches it from outside.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "machine/storage.h"
#include "win/handle.h"

namespace sandbox {

// What a run has left behind, besides the registry and files.
struct Observations {
    Lines calls;  // that reached the stand-ins
    Lines debuggerTexts;
    Lines signals;  // events that were set or pulsed, and messages that were broadcast
    DWORD exitCode = 0;
};

class Listeners;

class ProgramRun {
public:
    // `program` is the installed executable unless given.
    explicit ProgramRun(const std::string& arguments, const std::string& currentFolder = "C:\\Sandbox",
                        const std::string& program = {});

    // Ends whatever still runs.
    ~ProgramRun();

    // Whether the program and all that it started have ended.
    bool HasEnded() const;

    // Its visible dialogs and message boxes, frontmost first.
    std::vector<HWND> Windows() const;

    // Once, after the end.
    Observations Collect();

private:
    std::unique_ptr<Listeners> m_listeners;
    win::Handle m_job;
    win::Handle m_process;
    DWORD m_processId = 0;
};

// These two also work on another process's windows, and give up on one that does not answer.
std::string TextOfWindow(HWND window);

// What is to be read in it, as "[caption] text | text | button | button".
std::string DescribeWindow(HWND window);

}  // namespace sandbox
