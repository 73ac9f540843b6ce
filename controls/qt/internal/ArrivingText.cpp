/*
 * Finds line breaks in arriving text; both functions share one test, so HasLineBreak is true
 * exactly when FirstLine cuts something off.
 */
#include "ArrivingText.h"

#include <algorithm>

namespace {

bool IsLineBreak(QChar c) {
    return c == u'\n' || c == u'\r';
}

} // namespace

QString FirstLine(QStringView text) {
    const auto end = std::find_if(text.begin(), text.end(), IsLineBreak);
    return text.first(end - text.begin()).toString();
}

bool HasLineBreak(QStringView text) {
    return std::any_of(text.begin(), text.end(), IsLineBreak);
}
