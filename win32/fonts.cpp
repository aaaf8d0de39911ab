/*
 * Makes GDI fonts by character height and measures text in them. FontTable looks for a matching
 * font before it makes one and keeps it for as long as the table lives, while the free functions
 * that make a font leave it to the caller. The measures share one memory context, into which each
 * selects its font for the length of the call.
 */
#include "fonts.h"

#include "owned_handles.h"
#include "wide_text.h"

namespace {

// The screen's measure: a memory device context of the display, made once for
// the process (a screen context taken and given back for each measure cost the
// start a round trip each), with font selected for the measure's lifetime.
class ScreenMeasure {
public:
    explicit ScreenMeasure(HFONT font) : selected_(Context(), font) {}
    HDC dc() const { return Context(); }

private:
    // A second ScreenMeasure alive at the same time would change the font under the first, since
    // both get this one context.
    static HDC Context() {
        static const OwnedMemoryDC context(CreateCompatibleDC(nullptr));
        return context.Get();
    }
    SelectedObject selected_;
};

}  // namespace

HFONT CreateTextFont(const char* family, int characterHeight, FontStyle style) {
    LOGFONTW font{};
    // A negative lfHeight asks for the character height; a positive one would mean the cell
    // height, internal leading included.
    font.lfHeight = -characterHeight;
    font.lfWeight = style == FontStyle::Bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = style == FontStyle::Italic ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    // Cuts a longer family name to the 31 characters and terminator that lfFaceName holds.
    lstrcpynW(font.lfFaceName, Wide(family).c_str(), LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

HFONT FontTable::For(const char* family, int characterHeight, FontStyle style) {
    for (const Entry& entry : fonts_)
        if (entry.family == family && entry.characterHeight == characterHeight && entry.style == style)
            return entry.font.Get();
    fonts_.push_back({family, characterHeight, style, OwnedFont(CreateTextFont(family, characterHeight, style))});
    return fonts_.back().font.Get();
}

HFONT CreateArialFont(int characterHeight, FontStyle style) { return CreateTextFont("Arial", characterHeight, style); }

SIZE MeasureText(HFONT font, std::wstring_view text) {
    ScreenMeasure measure(font);
    SIZE size{};
    GetTextExtentPoint32W(measure.dc(), text.data(), static_cast<int>(text.size()), &size);
    return size;
}

std::vector<int> CharacterEnds(HFONT font, std::wstring_view text) {
    ScreenMeasure measure(font);
    std::vector<int> ends(text.size());
    SIZE size{};
    int fitted = 0;
    GetTextExtentExPointW(measure.dc(), text.data(), static_cast<int>(text.size()), 0, &fitted, ends.data(), &size);
    return ends;
}

int ZeroHeight(int characterHeight) {
    const OwnedFont font(CreateArialFont(characterHeight, FontStyle::Regular));
    return MeasureText(font.Get(), L"0").cy;
}
