/*
 * Brings the mouse and the keys together in Qt's clicked signal, which is passed on as OnClick
 * with the button as Sender.
 */
#include "NativeButton.h"

#include "internal/Win1252Text.h"

namespace native {

Button::Button(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, [this] { emit OnClick(this); });
}

void Button::SetCaption(const std::string& caption) {
    setText(FromWin1252(caption));
}

void Button::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Goes through clicked, so Enter reaches OnClick the same way as the mouse.
        click();
        break;
    default:
        // The space bar is handled by the base class, so keys not taken above must reach it.
        QPushButton::keyPressEvent(event);
    }
}

} // namespace native
