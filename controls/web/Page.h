#pragma once
// What the web controls share of the page: its elements, places in CSS
// pixels, and the program's Windows-1252 texts as the page's strings.

#include "TFormDefinition.h"

#include <emscripten/val.h>
#include <string>
#include <string_view>

namespace native {

using emscripten::val;

// The page's string of the program's Windows-1252 text, and back: a character
// that Windows-1252 lacks gives its stand-in byte.
val PageText(std::string_view win1252);
std::string Win1252Of(const val& pageText);
std::u16string Utf16Of(const val& pageText);

// Sets `object`'s property `name`.
template <class Value> void Set(const val& object, const char* name, const Value& value) {
    val(object).set(name, value);
}

// A new element of `document`, with `id` when it is not empty.
val MakeElement(const val& document, const char* tag, const char* id = "");

// Sets `element`'s CSS `property` to `pixels` CSS pixels.
void SetPixels(const val& element, const char* property, int pixels);
// Places `element` at `bounds` in its form's client area.
void Place(const val& element, const TBounds& bounds);

// The font of the form definition: its face with the sans-serif fallback, and
// its height (negative: the character height) as the CSS size.
void SetFont(const val& element, const char* face, int height);
void SetFontHeight(const val& element, int height);

// Whether `element` holds the keyboard focus of its document.
bool HasFocus(const val& element);

} // namespace native
