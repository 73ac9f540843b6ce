#pragma once
// What a one-line field takes of text that arrives whole: pasted from a
// clipboard, dropped onto it, or written into it by assistive technology.

#include <QString>
#include <QStringView>

// The text before the first line break (CR or LF), or all of it when it has
// none. Tabs and every other character stay as they are.
QString FirstLine(QStringView text);

// Whether the text holds a CR or LF.
bool HasLineBreak(QStringView text);
