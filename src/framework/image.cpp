#include "framework/image.h"

#include <png.h>

#include <algorithm>

#include "framework/gdi.h"
#include "framework/resources.h"

namespace {

constexpr png_uint_32 kMaxSide = 4096;

void Blend(RGBQUAD& under, RGBQUAD over) {
    const auto mix = [alpha = over.rgbReserved](BYTE below, BYTE above) {
        return static_cast<BYTE>((above * alpha + below * (255 - alpha) + 127) / 255);
    };
    under = {mix(under.rgbBlue, over.rgbBlue), mix(under.rgbGreen, over.rgbGreen),
             mix(under.rgbRed, over.rgbRed), 0};
}

// Which of `count` image pixels lies at `offset` when they are stretched over `length`.
int Sample(int offset, int length, int count) {
    return static_cast<int>(static_cast<long long>(offset) * count / length);
}

CBitmap CreateCanvas(int width, int height, RGBQUAD** pixels) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    return CBitmap(
        CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, reinterpret_cast<void**>(pixels), nullptr, 0));
}

}  // namespace

bool CImage::LoadResource(HRSRC resource, HMODULE module) {
    return Decode(ResourceBytes(module, resource));
}

bool CImage::Decode(std::span<const BYTE> png) {
    Destroy();

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const win::ScopeExit release([&] { png_image_free(&image); });
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()) || image.width > kMaxSide ||
        image.height > kMaxSide)
        return false;

    image.format = PNG_FORMAT_BGRA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;  // deeper samples are the same colours, not linear light
    std::vector<RGBQUAD> pixels(image.width * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return false;

    m_width = static_cast<int>(image.width);
    m_height = static_cast<int>(image.height);
    m_pixels = std::move(pixels);
    return true;
}

void CImage::Destroy() {
    *this = {};
}

void CImage::Mirror() {
    for (auto row = m_pixels.begin(); row != m_pixels.end(); row += m_width)
        std::reverse(row, row + m_width);
}

void CImage::Draw(HDC dc, Extent extent, const RECT& destination) const {
    RECT area = destination;
    RECT clipBox{};
    if (extent == Extent::ClipBox && GetClipBox(dc, &clipBox) != ERROR)
        IntersectRect(&area, &destination, &clipBox);
    if (IsEmpty() || IsRectEmpty(&area))
        return;

    RGBQUAD* pixel = nullptr;
    const CBitmap canvas = CreateCanvas(Width(area), Height(area), &pixel);
    const MemoryContext memory(CreateCompatibleDC(nullptr));
    if (!canvas || !memory)
        return;
    const Selection selected(memory.Get(), canvas.Get());
    BitBlt(memory.Get(), 0, 0, Width(area), Height(area), dc, area.left, area.top, SRCCOPY);
    GdiFlush();

    // The canvas runs the way the context's coordinates do, which may be from right to left.
    const bool backwards = GetLayout(dc) == LAYOUT_RTL;
    for (int y = area.top; y < area.bottom; ++y) {
        const int row = Sample(y - destination.top, Height(destination), m_height);
        for (int x = area.left; x < area.right; ++x) {
            const int offset = backwards ? destination.right - 1 - x : x - destination.left;
            Blend(*pixel++, m_pixels[row * m_width + Sample(offset, Width(destination), m_width)]);
        }
    }
    BitBlt(dc, area.left, area.top, Width(area), Height(area), memory.Get(), 0, 0, SRCCOPY);
}
