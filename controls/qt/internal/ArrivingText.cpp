#include "ArrivingText.h"

#include <algorithm>

QString FirstLine(QStringView text) {
    const auto end =
        std::find_if(text.begin(), text.end(), [](QChar c) { return c == u'\n' || c == u'\r'; });
    return text.first(end - text.begin()).toString();
}
