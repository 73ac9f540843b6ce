#pragma once
// Qt's strings as the UTF-16 texts of the rules (controls/internal), and the
// program's Windows-1252 bytes through them (internal/Win1252.h: Qt 6 has no
// such codec on every build).

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

inline std::u16string_view Utf16Of(QStringView text) {
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

inline QString QStringOf(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

QString FromWin1252(std::string_view bytes);
std::string ToWin1252(QStringView text);
