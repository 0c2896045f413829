// Owners for GDI objects and device contexts.
#pragma once

#include <windows.h>

#include "win/handle.h"

using CBitmap = win::Unique<HBITMAP, DeleteObject>;
using CBrush = win::Unique<HBRUSH, DeleteObject>;
using CFont = win::Unique<HFONT, DeleteObject>;
using CPen = win::Unique<HPEN, DeleteObject>;
using MemoryContext = win::Unique<HDC, DeleteDC>;

constexpr int Width(const RECT& rect) {
    return rect.right - rect.left;
}

constexpr int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}

// A device context that somebody else owns. It goes wherever GDI wants an HDC.
class CDC {
public:
    explicit CDC(HDC dc) : m_hDC(dc) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    operator HDC() const { return m_hDC; }

    bool IsPrinting() const { return GetDeviceCaps(m_hDC, TECHNOLOGY) == DT_RASPRINTER; }

protected:
    HDC m_hDC;
};

// The context for answering WM_PAINT.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(HWND window) : CDC(nullptr), m_window(window) { m_hDC = BeginPaint(window, &m_paint); }
    ~CPaintDC() { EndPaint(m_window, &m_paint); }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

// The context of a window's client area, or of the screen for no window. It may be null.
class CClientDC : public CDC {
public:
    explicit CClientDC(HWND window) : CDC(GetDC(window)), m_window(window) {}
    ~CClientDC() {
        if (m_hDC)
            ReleaseDC(m_window, m_hDC);
    }

private:
    HWND m_window;
};

// Keeps an object selected into a context, and then selects the one that was there before. A null
// object changes nothing.
class [[nodiscard]] Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(object ? SelectObject(dc, object) : nullptr) {}
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection() {
        if (m_previous)
            SelectObject(m_dc, m_previous);
    }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

inline constexpr int kDefaultDpi = 96;

// Horizontal dots per inch where the window is, or of the screen for no window.
int HorizontalDpi(HWND window);

// All zero when there is no such font.
LOGFONTA DescribeFont(HGDIOBJ font);

CFont CreateBoldFont(HGDIOBJ font);
CFont CreatePointFont(int tenthsOfPoint, const char* face);
