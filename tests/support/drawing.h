// Hosting controls in the test program, and looking at their pixels.
#pragma once

#include "framework/dialog.h"
#include "framework/gdi.h"
#include "support/harness.h"

// A bitmap to draw on.
class Canvas : public CDC {
public:
    Canvas(int width, int height, COLORREF background = RGB(255, 255, 255));

    COLORREF At(int x, int y) const { return GetPixel(m_hDC, x, y); }
    int Count(COLORREF colour) const;

    // Has the button draw itself over the whole canvas, in that ODS_ state.
    const Canvas& Show(CButton& button, UINT state);

private:
    RECT m_area;
    MemoryContext m_memory{CreateCompatibleDC(nullptr)};
    CBitmap m_bitmap;
    std::optional<Selection> m_selected;
};

// A visible dialog window that controls can be put into.
class Host : public CWnd {
public:
    Host();

    // Makes a control of 75 by 23 pixels at (20, 20) and attaches the object to it.
    void Add(CWnd& control, const char* windowClass, const char* caption, DWORD style, int id = 100) const;

    RECT PlaceOf(const CWnd& control) const;
};

// Shows the dialog, runs the action from inside its message loop, and closes it if it is still open.
INT_PTR WhileShown(CDialog& dialog, const std::function<void()>& action);

// How many GDI objects the action leaves behind when it is repeated.
int GdiObjectsLeakedBy(const std::function<void()>& action);
