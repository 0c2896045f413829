#include "framework/image.h"

#include <zlib.h>

#include "support/drawing.h"

using namespace std::string_literals;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

std::string BigEndian(DWORD number) {
    return std::string(RawBytes(__builtin_bswap32(number)));
}

std::string Chunk(const std::string& kind, const std::string& data) {
    const std::string body = kind + data;
    return BigEndian(data.size()) + body +
           BigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

// One row of pixels.
std::string Png(DWORD width, char depth, char colourType, const std::string& row,
                const std::string& chunks = "") {
    const std::string filtered = '\0' + row;
    std::string packed(compressBound(filtered.size()), '\0');
    uLongf size = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(filtered.data()),
             filtered.size());
    return "\x89PNG\r\n\x1A\n" +
           Chunk("IHDR", BigEndian(width) + BigEndian(1) + depth + colourType + "\0\0\0"s) + chunks +
           Chunk("IDAT", packed.substr(0, size)) + Chunk("IEND", "");
}

bool Decode(CImage& image, const std::string& png) {
    return image.Decode({reinterpret_cast<const BYTE*>(png.data()), png.size()});
}

const std::string kRedThenBlue = Png(2, 8, 2, "\xFF\0\0\0\0\xFF"s);

}  // namespace

TEST_CASE("every kind of PNG is blended over the background") {
    const std::pair<std::string, COLORREF> cases[] = {
        {Png(1, 8, 6, "\0\0\xFF\x80"s), RGB(127, 127, 255)},
        {Png(1, 8, 0, "\x40"), RGB(64, 64, 64)},
        {Png(1, 16, 2, "\x80\x80\x40\x40\xFF\xFF"), RGB(128, 64, 255)},
        {Png(1, 1, 3, "\x80", Chunk("PLTE", "\0\0\0\x10\x20\x30"s)), RGB(16, 32, 48)},
        {Png(1, 8, 3, "\0"s, Chunk("PLTE", "\0\0\0"s) + Chunk("tRNS", "\0"s)), kWhite},
    };
    for (const auto& [png, colour] : cases) {
        CImage image;
        REQUIRE(Decode(image, png));
        const Canvas canvas(1, 1);
        image.Draw(canvas, CImage::Extent::ClipBox, {0, 0, 1, 1});
        CHECK(canvas.At(0, 0) == colour);
    }
}

TEST_CASE("a damaged or absurdly large image is empty and draws nothing") {
    for (const std::string& png : {""s, kRedThenBlue.substr(0, 45), Png(2, 8, 2, "\xFF"),
                                   Png(100000, 8, 0, std::string(100000, '\0'))}) {
        CImage image;
        Decode(image, kRedThenBlue);
        CHECK(!Decode(image, png));
        CHECK(image.GetWidth() + image.GetHeight() == 0);

        const Canvas canvas(2, 2);
        image.Mirror();
        image.Draw(canvas, CImage::Extent::WholeRectangle, {0, 0, 2, 2});
        CHECK(canvas.Count(kWhite) == 4);
    }
}

TEST_CASE("an image is stretched over its rectangle") {
    CImage image;
    REQUIRE(Decode(image, kRedThenBlue));
    const Canvas canvas(6, 2);
    const auto row = [&] {
        SetLayout(canvas, 0);
        SelectClipRgn(canvas, nullptr);
        std::string letters;
        for (int x = 0; x < 6; ++x)
            letters += canvas.At(x, 1) == kRed ? 'r' : canvas.At(x, 1) == kBlue ? 'b' : '.';
        return letters;
    };

    SUBCASE("mirrored") {
        image.Mirror();
        image.Draw(canvas, CImage::Extent::ClipBox, {1, 0, 5, 2});
        CHECK(row() == ".bbrr.");
    }
    SUBCASE("unchanged by a clip box") {
        IntersectClipRect(canvas, 2, 0, 6, 2);
        image.Draw(canvas, CImage::Extent::ClipBox, {1, 0, 5, 2});
        CHECK(row() == "..rbb.");
    }
    SUBCASE("and not flipped by a right-to-left context") {
        SetLayout(canvas, LAYOUT_RTL);
        image.Draw(canvas, CImage::Extent::WholeRectangle, {0, 0, 4, 2});
        CHECK(row() == "..rrbb");
    }
}
