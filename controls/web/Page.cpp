#include "Page.h"

#include "internal/Win1252.h"

#include <cstdlib>

namespace native {

val PageText(std::string_view win1252) {
    return val(Utf16FromWin1252(win1252));
}

std::string Win1252Of(const val& pageText) {
    return Win1252FromUtf16(Utf16Of(pageText));
}

std::u16string Utf16Of(const val& pageText) {
    return pageText.as<std::u16string>();
}

val MakeElement(const val& document, const char* tag, const char* id) {
    val element = document.call<val>("createElement", val(tag));
    if (*id != '\0') {
        Set(element, "id", val(id));
    }
    return element;
}

void SetPixels(const val& element, const char* property, int pixels) {
    Set(element["style"], property, val(std::to_string(pixels) + "px"));
}

void Place(const val& element, const TBounds& bounds) {
    SetPixels(element, "left", bounds.Left);
    SetPixels(element, "top", bounds.Top);
    SetPixels(element, "width", bounds.Width);
    SetPixels(element, "height", bounds.Height);
}

void SetFont(const val& element, const char* face, int height) {
    Set(element["style"], "fontFamily", val("\"" + std::string(face) + "\", sans-serif"));
    SetFontHeight(element, height);
}

// At 96 pixels per inch a CSS pixel is a device pixel of the definition, and
// a font's CSS size is its character height.
void SetFontHeight(const val& element, int height) {
    SetPixels(element, "fontSize", std::abs(height));
}

bool HasFocus(const val& element) {
    return element["ownerDocument"]["activeElement"].strictlyEquals(element);
}

} // namespace native
