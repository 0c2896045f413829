#pragma once

#include <cstdio>

// Whether tracing is on for this module: it is, unless the environment variable ZUNIR_TRACE_<MODULE>
// holds exactly "0".
class CTraceSwitch {
public:
    CTraceSwitch();

    bool IsEnabled() const { return m_bEnabled; }

private:
    char m_szModuleName[16] = {};
    bool m_bEnabled = true;
};

// Marks what is worth tracing, and gives a debugger a place to stop. It formats and writes nothing,
// not even to the buffer.
__attribute__((format(__MINGW_PRINTF_FORMAT, 2, 3))) void DebugTrace(char* buffer, const char* format, ...);
