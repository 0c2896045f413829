#pragma once

#include <windows.h>

#include "framework/gdi.h"
#include "framework/image.h"

// The look of the skinned button, read once from the suite's skin library. What the library lacks
// stays empty; without the library the colours are the system's and the font has no handle.
class CSkinResources {
public:
    static constexpr int kImageSets = 3;
    enum Group { kNormal, kFocused, kPressed, kHovered, kHoveredFocused, kDisabled, kGroups };
    enum Piece { kLeft, kMiddle, kRight, kSpare, kPieces };

    // Made at the first call; lives until ReleaseInstance or the end of the process.
    static const CSkinResources* GetInstance();
    static void ReleaseInstance();

    int GetDpi() const { return m_nDpi; }
    bool IsMirrored() const { return m_bMirrored; }

    COLORREF m_crBrush = GetSysColor(COLOR_BTNFACE);
    COLORREF m_crText = GetSysColor(COLOR_BTNTEXT);
    CFont m_font;
    CImage m_images[kImageSets][kGroups][kPieces];

private:
    CSkinResources();

    static COLORREF LoadColor(UINT id);
    CFont LoadSkinFont() const;
    bool LoadSkinImage(CImage* image, UINT id) const;
    void MirrorAll();

    win::Module m_hSkinModule;  // only while the constructor runs
    int m_nDpi = HorizontalDpi(nullptr);
    bool m_bMirrored = false;
};
