#pragma once

#include <atomic>

#include "controls/odd_button.h"
#include "framework/gdi.h"

// A push button in fixed colours, whatever the system's theme: a black rounded outline, a face that
// fades downwards, and a coloured frame while it is hovered, focused or the default.
class CXPButton : public COddButton {
public:
    ~CXPButton() override;

    void DrawItem(const DRAWITEMSTRUCT& item) override;

    // Flashes the face `count` times from a worker thread, or until the mouse rests on the button.
    // Replaces a flashing that is under way; the worker never outlives the button.
    void StartFlash(UINT delayMs, UINT count);

    void ResetState();

protected:
    const MessageMap& GetMessageMap() const override;
    void PreSubclassWindow() override;

private:
    struct FramePens {
        CPen left;
        CPen top;
        CPen right;
        CPen bottom;
    };

    static CPen MakePen(int width, COLORREF colour);
    static DWORD WINAPI FlashWorker(void* button);

    void DrawGradient(const CDC& dc, RECT area) const;
    void DrawFrame(const CDC& dc, RECT area) const;
    void DrawLabel(const CDC& dc, RECT area) const;
    void StopFlash();

    void OnMouseMove();
    LRESULT OnMouseHover();
    void OnMouseLeave();
    BOOL OnHelpInfo();
    void OnSetStyle(WPARAM style, LPARAM redraw);

    CPen m_penOutline = MakePen(1, RGB(0, 0, 0));
    FramePens m_penLight{MakePen(1, RGB(252, 252, 252)), MakePen(1, RGB(252, 252, 252)),
                         MakePen(1, RGB(230, 230, 230)), MakePen(2, RGB(230, 230, 230))};
    FramePens m_penFocus{MakePen(2, RGB(153, 198, 252)), MakePen(2, RGB(162, 201, 255)),
                         MakePen(2, RGB(162, 189, 252)), MakePen(2, RGB(162, 201, 255))};
    FramePens m_penHover{MakePen(2, RGB(250, 196, 88)), MakePen(2, RGB(252, 210, 121)),
                         MakePen(2, RGB(251, 202, 106)), MakePen(2, RGB(229, 151, 0))};
    CBrush m_brushHover{CreateSolidBrush(RGB(222, 223, 236))};
    CBrush m_brushFace{CreateSolidBrush(RGB(230, 230, 230))};
    CBrush m_brushDisabled{CreateSolidBrush(RGB(240, 240, 240))};
    CBrush m_brushNormal{CreateSolidBrush(RGB(222, 223, 236))};

    std::atomic<bool> m_bHover = false;  // these two are shared with the flash worker
    std::atomic<bool> m_bFlash = false;
    bool m_bTracking = false;
    UINT m_nItemState = 0;

    // Set before the worker starts, and left alone until it has ended.
    struct {
        HWND window = nullptr;
        UINT delayMs = 0;
        UINT count = 0;
        win::Handle stop;
        win::Handle thread;
    } m_flash;
};
