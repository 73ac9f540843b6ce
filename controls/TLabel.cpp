#include "TLabel.h"

#include "FontHeight.h"
#include "Win1252.h"

#include <QEvent>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::SetCaption(const std::string& caption) {
    SetCaptionText(FromWin1252(caption));
}

void TLabel::SetCaptionText(const QString& caption) {
    setText(caption);
    adjustSize();
}

int TLabel::FontHeight() const {
    return FontHeightOf(*this);
}

void TLabel::SetFontHeight(int height) {
    SetFontHeightOf(*this, height);
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        adjustSize();
    }
}
