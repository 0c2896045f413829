#include "host/trace.h"

#include <windows.h>

#include "framework/string.h"
#include "win/path.h"
#include "win/text.h"

CTraceSwitch::CTraceSwitch() {
    const CString fileName = win::FileNamePart(win::ModulePath());
    win::CopyTruncated(m_szModuleName, win::ToUpper(fileName.substr(0, win::FindLast(fileName, '.'))));

    char value[2] = {};  // any longer value leaves tracing on
    const CString variable = CString("ZUNIR_TRACE_") + m_szModuleName;
    m_bEnabled = GetEnvironmentVariableA(variable.c_str(), value, sizeof value) != 1 || value[0] != '0';
}

void DebugTrace(char* /*buffer*/, const char* /*format*/, ...) {}
