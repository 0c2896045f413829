// The soft access point, GremApi.dll. Every operation answers 0 for success.
#pragma once

#include <windows.h>

#include "suite/engine_records.h"
#include "suite/request.h"

// Blocks whose contents are the library's own business.
using SoftApLargeBlock = std::array<BYTE, 1220>;
using SoftApSmallBlock = std::array<BYTE, 68>;

// Delivers the library's handle as the reply's hAdapter; kNoAdapter when it has none.
DWORD GremApiOrdinal53(REQUEST_HEADER* header, ADAPTER_ENTRY* reply);
DWORD GremApiOrdinal103(DWORD handle, BYTE* firstFlag, BYTE* secondFlag);
DWORD GremApiOrdinal104(DWORD handle, SoftApSmallBlock* block);
DWORD GremApiOrdinal105(DWORD handle, SoftApLargeBlock* block);
