// The tracing library, LumbrApi.dll. Without it these calls do nothing.
#pragma once

#include <windows.h>

void RegisterLxTrace(DWORD* trace, const char* name);
void LxTraceStart(DWORD trace, DWORD number, const char* text);
void UnRegisterLxTrace(DWORD trace);
