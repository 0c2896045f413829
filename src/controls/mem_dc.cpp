/*
 * Gives drawing code an off-screen bitmap that uses the target's logical coordinates, so the fill,
 * the drawing and the final copy all work with the same m_rect.
 */
#include "controls/mem_dc.h"

#include <cstdlib>

CMemDC::CMemDC(const CDC* pDC, const RECT* pRect) : CDC(static_cast<HDC>(*pDC)), m_pTargetDC(pDC) {
    if (pRect)
        m_rect = *pRect;
    else
        GetClipBox(*pDC, &m_rect);
    m_bOffScreen = !pDC->IsPrinting() && GoOffScreen();

    SetBkColor(m_hDC, GetBkColor(*pDC));
    ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, &m_rect, nullptr, 0, nullptr);
}

CMemDC::~CMemDC() {
    if (m_bOffScreen) {
        BitBlt(*m_pTargetDC, m_rect.left, m_rect.top, Width(m_rect), Height(m_rect), m_hDC, m_rect.left,
               m_rect.top, SRCCOPY);
    }
}

bool CMemDC::GoOffScreen() {
    const CDC& target = *m_pTargetDC;
    RECT pixels = m_rect;
    // A bitmap is sized in device pixels, while m_rect is logical. Under a mirrored layout the
    // converted left lies beyond the right, hence the absolute width.
    LPtoDP(target, reinterpret_cast<POINT*>(&pixels), 2);
    m_memory.Reset(CreateCompatibleDC(target));
    m_bitmap.Reset(CreateCompatibleBitmap(target, std::abs(Width(pixels)), Height(pixels)));
    if (!m_memory || !m_bitmap)
        return false;

    m_hDC = m_memory.Get();
    m_pOldBitmap.emplace(m_hDC, m_bitmap.Get());
    SetMapMode(m_hDC, GetMapMode(target));
    SetLayout(m_hDC, GetLayout(target));  // a transfer between unlike layouts would flip the text
    // Puts the corner of m_rect on the bitmap's first pixel: with an area starting at 40, 20, a
    // point drawn there lands on 0, 0.
    SetWindowOrgEx(m_hDC, m_rect.left, m_rect.top, nullptr);
    return true;
}
