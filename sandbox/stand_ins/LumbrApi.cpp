// Stands in for the tracing library.
#include "machine/journal.h"

using namespace sandbox;

extern "C" {

void __cdecl RegisterLxTrace(DWORD* trace, const char* name) {
    Called(__func__, name);
    Deliver(__func__, trace, 7);
}

void __cdecl LxTraceStart(DWORD trace, DWORD number, const char* text) {
    Called(__func__, trace, number, text);
}

void __cdecl UnRegisterLxTrace(DWORD trace) {
    Called(__func__, trace);
}

}  // extern "C"
