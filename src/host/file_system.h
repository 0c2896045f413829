#pragma once

#include "framework/string.h"

// Whether there is a file at the path or, with anyKind, anything at all. Wildcards answer for their
// first match.
bool PathExists(const CString& path, bool anyKind);

// True also when a file has that name.
bool CreateFolderIfMissing(const CString& path);

// Both delete what they can and report nothing. A junction or link is removed itself and never
// followed. An empty or over-long path deletes nothing.
void DeleteFolderContents(const CString& folder);
void DeleteFolderTree(const CString& folder, bool keepRoot) noexcept;

// Creates every folder up to the path's last backslash.
bool MakeFolderPath(const CString& path);
