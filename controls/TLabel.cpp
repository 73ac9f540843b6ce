#include "TLabel.h"

#include "internal/FontHeight.h"
#include "internal/Win1252.h"

#include <QAccessible>
#include <QEvent>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText); // a caption is shown as it is, never as markup
}

void TLabel::SetCaption(const std::string& caption) {
    SetCaptionText(FromWin1252(caption));
}

void TLabel::SetCaptionText(const QString& caption) {
    setText(caption);
    FitToCaption();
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
        FitToCaption();
    }
}

// The size QLabel's adjustSize() gives a plain-text label without margins,
// indent, frame or word wrap, from one layout of the caption: adjustSize()
// lays it out three times, for the size hint and both minimum sizes.
void TLabel::FitToCaption() {
    const bool mnemonic = buddy() != nullptr && text().contains(u'&');
    resize(fontMetrics().size(mnemonic ? Qt::TextShowMnemonic : 0, text()));
}
