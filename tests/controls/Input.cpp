#include "Input.h"

#include <QTest>
#include <QWindow>

namespace {

QPoint InWindow(QWidget* widget, QPoint at) {
    return widget->mapTo(widget->window(), at);
}

QWindow* HandleOf(QWidget* widget) {
    return widget->window()->windowHandle();
}

} // namespace

void PressAt(QWidget* widget, QPoint at) {
    QTest::mousePress(HandleOf(widget), Qt::LeftButton, {}, InWindow(widget, at));
}

void MoveTo(QWidget* widget, QPoint at) {
    QTest::mouseMove(HandleOf(widget), InWindow(widget, at));
}

void ReleaseAt(QWidget* widget, QPoint at) {
    QTest::mouseRelease(HandleOf(widget), Qt::LeftButton, {}, InWindow(widget, at));
}

void ClickAt(QWidget* widget, QPoint at) {
    PressAt(widget, at);
    ReleaseAt(widget, at);
}

void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
