#include "support/drawing.h"

#include <utility>

namespace {

// Wine's GetGuiResources counts nothing, but its handles are indexes into one table.
int CountGdiObjects() {
    int count = 0;
    for (UINT_PTR index = 1; index < 4096; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

std::function<void()> pendingAction;

void CALLBACK RunPendingAction(HWND /*window*/, UINT /*message*/, UINT_PTR timer, DWORD /*time*/) {
    KillTimer(nullptr, timer);
    std::exchange(pendingAction, nullptr)();
}

}  // namespace

Canvas::Canvas(int width, int height, COLORREF background) : CDC(nullptr), m_area{0, 0, width, height} {
    m_hDC = m_memory.Get();
    m_bitmap.Reset(CreateCompatibleBitmap(CClientDC(nullptr), width, height));
    m_selected.emplace(m_hDC, m_bitmap.Get());
    FillRect(m_hDC, &m_area, CBrush(CreateSolidBrush(background)).Get());
}

int Canvas::Count(COLORREF colour) const {
    int count = 0;
    for (int i = 0; i < m_area.right * m_area.bottom; ++i)
        count += At(i % m_area.right, i / m_area.right) == colour;
    return count;
}

const Canvas& Canvas::Show(CButton& button, UINT state) {
    SetBkMode(m_hDC, TRANSPARENT);
    button.DrawItem({ODT_BUTTON, 0, 0, ODA_DRAWENTIRE, state, button.Handle(), m_hDC, m_area, 0});
    return *this;
}

Host::Host() {
    SetCursorPos(1000, 700);
    SubclassWindow(CreateWindowA(WC_DIALOG, "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 100, nullptr, nullptr,
                                 nullptr, nullptr));
}

void Host::Add(CWnd& control, const char* windowClass, const char* caption, DWORD style, int id) const {
    control.SubclassWindow(CreateWindowA(windowClass, caption, WS_CHILD | WS_VISIBLE | style, 20, 20, 75, 23,
                                         Handle(), reinterpret_cast<HMENU>(id), nullptr, nullptr));
}

RECT Host::PlaceOf(const CWnd& control) const {
    RECT place{};
    GetWindowRect(control.Handle(), &place);
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

INT_PTR WhileShown(CDialog& dialog, const std::function<void()>& action) {
    pendingAction = [&] {
        action();
        PostMessageA(dialog.Handle(), WM_CLOSE, 0, 0);
    };
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, RunPendingAction);
    const INT_PTR result = dialog.DoModal();
    if (std::exchange(pendingAction, nullptr)) {
        KillTimer(nullptr, timer);
        FAIL("the dialog did not open");
    }
    return result;
}

int GdiObjectsLeakedBy(const std::function<void()>& action) {
    action();  // the first time may fill caches
    const int before = CountGdiObjects();
    {
        const CPen probe(CreatePen(PS_SOLID, 1, 0));
        REQUIRE(CountGdiObjects() == before + 1);
    }
    for (int i = 0; i < 20; ++i)
        action();
    return CountGdiObjects() - before;
}
