#pragma once
// Font heights as the form definition writes them: the character height in
// pixels, negative as in "-11" (the sign only says that the leading is not
// counted, so it is dropped here).

#include <QWidget>

int FontHeightOf(const QWidget& widget);
void SetFontHeightOf(QWidget& widget, int height);
