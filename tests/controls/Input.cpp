/*
 * Plays a user's mouse and keyboard for the control tests. Mouse positions are given relative to a
 * widget, converted to its window and sent to that window's handle, while typed text goes straight
 * to the widget. Call ShowActive first, as the handle exists only once the window has been
 * created.
 */
#include "Input.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

namespace {

constexpr int kPopupWaitMs = 5000;

QPoint InWindow(QWidget* widget, QPoint at) {
    return widget->mapTo(widget->window(), at);
}

QWindow* HandleOf(QWidget* widget) {
    return widget->window()->windowHandle();
}

} // namespace

void PressAt(QWidget* widget, QPoint at, Qt::MouseButton button) {
    QTest::mousePress(HandleOf(widget), button, {}, InWindow(widget, at));
}

void MoveTo(QWidget* widget, QPoint at) {
    QTest::mouseMove(HandleOf(widget), InWindow(widget, at));
}

void ReleaseAt(QWidget* widget, QPoint at, Qt::MouseButton button) {
    QTest::mouseRelease(HandleOf(widget), button, {}, InWindow(widget, at));
}

void ClickAt(QWidget* widget, QPoint at, Qt::MouseButton button) {
    PressAt(widget, at, button);
    ReleaseAt(widget, at, button);
}

void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        // The widget takes the text, not the key code, so characters without a Qt key work too.
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

QMenu* WaitForPopupMenu() {
    const auto openMenu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    const bool opened = QTest::qWaitFor(
        [&] { return openMenu() != nullptr && openMenu()->isVisible(); }, kPopupWaitMs);
    // Asks again, since the menu may have closed meanwhile.
    return opened ? openMenu() : nullptr;
}
