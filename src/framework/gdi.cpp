#include "framework/gdi.h"

#include "win/text.h"

int HorizontalDpi(HWND window) {
    const CClientDC dc(window);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    return dpi > 0 ? dpi : kDefaultDpi;
}

LOGFONTA DescribeFont(HGDIOBJ font) {
    LOGFONTA description{};
    GetObjectA(font, sizeof description, &description);
    return description;
}

CFont CreateBoldFont(HGDIOBJ font) {
    LOGFONTA description = DescribeFont(font);
    description.lfWeight = FW_BOLD;
    return CFont(CreateFontIndirectA(&description));
}

CFont CreatePointFont(int tenthsOfPoint, const char* face) {
    constexpr int kTenthsOfPointPerInch = 720;
    const CClientDC screen(nullptr);

    LOGFONTA description{};
    description.lfHeight = -MulDiv(tenthsOfPoint, GetDeviceCaps(screen, LOGPIXELSY), kTenthsOfPointPerInch);
    description.lfCharSet = DEFAULT_CHARSET;
    win::CopyTruncated(description.lfFaceName, face);
    return CFont(CreateFontIndirectA(&description));
}
