/*
 * Heights change sign on the way to Qt: -11 sets 11 pixels, read back as -11.
 */
#include "FontHeight.h"

#include <QFont>
#include <cstdlib>

int FontHeightOf(const QWidget& widget) {
    return -widget.font().pixelSize();
}

void SetFontHeightOf(QWidget& widget, int height) {
    QFont font = widget.font();
    font.setPixelSize(std::abs(height));
    widget.setFont(font);
}
