#pragma once
// Input for the control tests. Mouse events go through the window handle as
// the window system sends them, so that Qt's button state, click focus and
// grabbing behave as with a real pointer.

#include <QPoint>
#include <QString>
#include <QWidget>

class QMenu;

void PressAt(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void MoveTo(QWidget* widget, QPoint at);
void ReleaseAt(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void ClickAt(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);

// Types each character of `text` as one key press, any character at all.
void TypeText(QWidget* widget, const QString& text);

// Shows `window`, makes it the active window and waits until it is.
bool ShowActive(QWidget* window);

// The popup menu that is open, waiting up to five seconds for one to open;
// nullptr when none does.
QMenu* WaitForPopupMenu();
