/*
 * A line edit that passes typed keys and input method commits through Typed() before QLineEdit
 * stores them, and raises OnChange from textChanged once realChange_ lets the text through.
 */
#include "TEdit.h"

#include "internal/LineText.h"
#include "internal/TypedText.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (realChange_(text)) {
            emit OnChange(this);
        }
    });
}

std::string TEdit::Text() const {
    return LineText(*this);
}

void TEdit::SetText(const std::string& text) {
    WriteLineText(*this, text);
}

void TEdit::focusInEvent(QFocusEvent* event) {
    // QLineEdit's own focus handling may change the selection, so it runs before selectAll().
    QLineEdit::focusInEvent(event);
    if (focusSelection_.SelectOnArrival(*event)) {
        selectAll();
    }
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    focusSelection_.FocusLeft(*event);
    QLineEdit::focusOutEvent(event);
}

QString TEdit::Typed(const QString& text) const {
    return charCase_ == ecUpperCase ? UpperCaseTyped(text) : text;
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    QKeyEvent typed = WithText(*event, Typed(event->text()));
    QLineEdit::keyPressEvent(&typed);
    // QLineEdit judged only the copy; without this, a key it ignored would still count as accepted
    // and not reach the parent.
    event->setAccepted(typed.isAccepted());
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    ReplaceCommitString(*event, Typed(event->commitString()));
    QLineEdit::inputMethodEvent(event);
}
