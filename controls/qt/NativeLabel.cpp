#include "NativeLabel.h"

#include "internal/FontHeight.h"
#include "internal/Win1252Text.h"

#include <QAccessible>
#include <QEvent>

namespace native {

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText); // a caption is shown as it is, never as markup
}

void Label::SetCaption(const std::string& caption) {
    SetCaptionText(FromWin1252(caption));
}

void Label::SetCaptionText(const QString& caption) {
    setText(caption);
    FitToCaption();
    // A field's accessible name is the caption of its label.
    if (buddy() != nullptr && QAccessible::isActive()) {
        QAccessibleEvent event(buddy(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

int Label::FontHeight() const {
    return FontHeightOf(*this);
}

void Label::SetFontHeight(int height) {
    SetFontHeightOf(*this, height);
}

void Label::SetFocusControl(QWidget* control) {
    setBuddy(control);
    FitToCaption();
}

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitToCaption();
    }
}

// The size QLabel's adjustSize() gives a plain-text label without margins,
// indent, frame or word wrap, from one layout of the caption: adjustSize()
// lays it out three times, for the size hint and both minimum sizes.
void Label::FitToCaption() {
    const bool mnemonic = buddy() != nullptr && text().contains(u'&');
    resize(fontMetrics().size(mnemonic ? Qt::TextShowMnemonic : 0, text()));
}

} // namespace native
