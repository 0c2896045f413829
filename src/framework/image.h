#pragma once

#include <windows.h>

#include <span>
#include <vector>

// A decoded PNG image with its alpha channel; empty at first.
class CImage {
public:
    enum class Extent { ClipBox, WholeRectangle };

    // Both leave the image empty when the data is damaged or the image absurdly large.
    bool LoadResource(HRSRC resource, HMODULE module);
    bool Decode(std::span<const BYTE> png);

    void Destroy();

    // Flips left and right.
    void Mirror();

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool IsEmpty() const { return m_pixels.empty(); }

    // Blends the image, stretched without smoothing, over what the context holds. Its left stays on
    // the screen's left also in a right-to-left context.
    void Draw(HDC dc, Extent extent, const RECT& destination) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<RGBQUAD> m_pixels;  // top row first; rgbReserved is the alpha
};
