#pragma once
// Texts cross between Qt's Unicode strings and the program's Windows-1252
// bytes here, by the layer's fixed table (internal/Win1252.h; Qt 6 has no
// such codec on every build). A surrogate pair counts as one code point, so a
// character outside the code page gives one kMissingWin1252.

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

QString FromWin1252(std::string_view bytes);
std::string ToWin1252(QStringView text);
