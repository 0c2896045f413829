#pragma once

#include <windows.h>

#include <optional>

#include "framework/gdi.h"

// Stands in for a context during one drawing operation: what is drawn reaches the target in a single
// transfer when this object goes. For a printer, or when the off-screen bitmap cannot be made, drawing
// goes straight to the target.
class CMemDC : public CDC {
public:
    // Covers that area, or the target's clip box, and fills it with the target's background colour.
    explicit CMemDC(const CDC* pDC, const RECT* pRect = nullptr);
    ~CMemDC();

private:
    bool GoOffScreen();

    const CDC* m_pTargetDC;
    RECT m_rect{};
    CBitmap m_bitmap;
    MemoryContext m_memory;
    std::optional<Selection> m_pOldBitmap;
    bool m_bOffScreen = false;
};
