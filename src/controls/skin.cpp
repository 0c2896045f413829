/*
 * Reads colours, a font and images from a resource library into one shared object. The constructor
 * does all the loading and then lets the library go, so later users work only with what was loaded
 * by then. A pointer from GetInstance is good until ReleaseInstance; a call after that builds a
 * new object and reads the library again.
 */
#include "controls/skin.h"

#include <memory>

#include "framework/resources.h"
#include "suite/locations.h"
#include "win/scanner.h"

namespace {

enum SkinString : UINT {
    kBrushColor = 101,
    kTextColor = 102,
    kFontFace = 103,
    kFontSize = 104,
    kFontBold = 105
};

// clang-format off
constexpr WORD kImageIds[CSkinResources::kImageSets][CSkinResources::kGroups][CSkinResources::kPieces] = {
    {{103, 110, 122, 116}, {109, 115, 127, 121}, {106, 112, 124, 118},
     {107, 113, 125, 119}, {108, 114, 126, 120}, {128, 129, 104, 130}},
    {{132, 138, 150, 144}, {137, 143, 155, 149}, {134, 140, 152, 146},
     {135, 141, 153, 147}, {136, 142, 154, 148}, {128, 129, 104, 130}},
    {{156, 162, 174, 168}, {161, 167, 131, 173}, {158, 164, 176, 170},
     {159, 165, 177, 171}, {160, 166, 178, 172}, {128, 129, 104, 130}},
};
// clang-format on

std::unique_ptr<CSkinResources> instance;

}  // namespace

const CSkinResources* CSkinResources::GetInstance() {
    if (!instance)
        instance.reset(new CSkinResources);
    return instance.get();
}

void CSkinResources::ReleaseInstance() {
    instance.reset();
}

CSkinResources::CSkinResources() {
    if (const CString path = GetCommonFilePath("Marvadel.DLL"); !path.empty())
        m_hSkinModule.Reset(LoadLibraryA(path.c_str()));
    if (!m_hSkinModule)
        return;

    const ResourceScope restore;
    // LoadColor and LoadSkinFont name no module when they read strings, so the library has to be
    // made the current source before they run.
    SetResourceHandle(m_hSkinModule.Get());
    m_crBrush = LoadColor(kBrushColor);
    m_crText = LoadColor(kTextColor);
    m_font = LoadSkinFont();
    for (int set = 0; set < kImageSets; ++set) {
        for (int group = 0; group < kGroups; ++group) {
            for (int piece = 0; piece < kPieces; ++piece)
                LoadSkinImage(&m_images[set][group][piece], kImageIds[set][group][piece]);
        }
    }

    DWORD layout = 0;
    GetProcessDefaultLayout(&layout);
    if (layout == LAYOUT_RTL)
        MirrorAll();
    // Comes last because LoadSkinImage finds its resources through this handle.
    m_hSkinModule.Reset();
}

// The text is RRGGBB; anything unreadable is black.
COLORREF CSkinResources::LoadColor(UINT id) {
    const CString text = LoadResourceString(id);
    const DWORD value = win::Scanner(text).Hexadecimal().value_or(0);
    // The text has red in the highest byte, whereas a COLORREF has it in the lowest. "FF8000"
    // therefore becomes RGB(255, 128, 0).
    return RGB(LOBYTE(value >> 16), LOBYTE(value >> 8), LOBYTE(value));
}

CFont CSkinResources::LoadSkinFont() const {
    const CString face = LoadResourceString(kFontFace);
    const CString size = LoadResourceString(kFontSize);
    if (face.empty() || size.empty()) {
        // Builds a new font from the description, so the returned CFont holds a font of its own
        // and not the stock object.
        const LOGFONTA system = DescribeFont(GetStockObject(SYSTEM_FONT));
        return CFont(CreateFontIndirectA(&system));
    }

    // The images do not grow with the screen's resolution, so neither may the caption.
    const long long points = win::Scanner(size).Decimal().value_or(0);
    // The size is passed in tenths of a point. At one and a half times kDefaultDpi, 9 points
    // become 90 / 1.5 = 60 tenths, which covers as many pixels as 9 points at kDefaultDpi.
    // Multiplying before dividing keeps the precision.
    CFont font = CreatePointFont(static_cast<int>(points * 10 * kDefaultDpi / m_nDpi), face.c_str());
    if (LoadResourceString(kFontBold) == "true")
        font = CreateBoldFont(font.Get());
    return font;
}

bool CSkinResources::LoadSkinImage(CImage* image, UINT id) const {
    HRSRC resource = FindResourceA(m_hSkinModule.Get(), MAKEINTRESOURCEA(id), "PNG");
    // An image that is not found stays empty, and the constructor goes on with the next one.
    return resource && image->LoadResource(resource, m_hSkinModule.Get());
}

void CSkinResources::MirrorAll() {
    m_bMirrored = !m_bMirrored;
    for (auto& set : m_images) {
        for (auto& group : set) {
            for (CImage& image : group)
                image.Mirror();
        }
    }
}
