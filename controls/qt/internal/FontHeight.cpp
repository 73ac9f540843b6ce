/*
 * Converts between signed font heights and Qt pixel sizes: 11 and -11 both set 11 pixels, and
 * reading gives -11 back.
 */
#include "FontHeight.h"

#include <QApplication>
#include <cstdlib>

namespace {

constexpr int kDefaultFormFontHeight = -11;

} // namespace

int FontHeightOf(const QWidget& widget) {
    // A font sized in points has pixelSize() -1, which gives 1 here.
    return -widget.font().pixelSize();
}

void SetFontHeightOf(QWidget& widget, int height) {
    QFont font = widget.font();
    font.setPixelSize(std::abs(height));
    widget.setFont(font);
}

QFont DefaultFormFont() {
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("MS Sans Serif")});
    font.setPixelSize(std::abs(kDefaultFormFontHeight));
    return font;
}
