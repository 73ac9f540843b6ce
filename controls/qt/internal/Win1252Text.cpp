/*
 * Converts text through the code page table, giving one QChar for each byte on the way in and one
 * byte for each code point on the way out.
 */
#include "Win1252Text.h"

#include "internal/Win1252.h"

#include <QList>

QString FromWin1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes) {
        text.append(QChar(Win1252Character(static_cast<unsigned char>(byte))));
    }
    return text;
}

std::string ToWin1252(QStringView text) {
    std::string bytes;
    // Counts UTF-16 units, so the space is enough even where a surrogate pair becomes one byte.
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (char32_t c : text.toUcs4()) {
        const int byte = Win1252ByteOf(c);
        bytes.push_back(byte < 0 ? kMissingWin1252 : static_cast<char>(byte));
    }
    return bytes;
}
