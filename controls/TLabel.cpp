#include "TLabel.h"

#include "FontHeight.h"
#include "Win1252.h"

#include <QAccessible>
#include <QEvent>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::SetCaption(const std::string& caption) {
    SetCaptionText(FromWin1252(caption));
}

void TLabel::SetCaptionText(const QString& caption) {
    setText(caption);
    adjustSize();
    // A field's accessible name is the caption of its label.
    if (buddy() != nullptr && QAccessible::isActive()) {
        QAccessibleEvent event(buddy(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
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
