/*
 * Converts in both directions through UTF-16, the encoding QString itself uses.
 */
#include "Win1252Text.h"

#include "internal/Win1252.h"

QString FromWin1252(std::string_view bytes) {
    return QStringOf(Utf16FromWin1252(bytes));
}

std::string ToWin1252(QStringView text) {
    return Win1252FromUtf16(Utf16Of(text));
}
