#include "EventDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QWidget>

namespace soak {

namespace {

constexpr int kActivationTimeoutMs = 5000;

} // namespace

Observation EventDriver::Perform(const SoakEvent& event) {
    Observation observation;
    switch (event.action) {
    case Action::Paste:
        QGuiApplication::clipboard()->setText(event.text);
        SendKey(event);
        break;
    case Action::Type:
    case Action::Key:
        SendKey(event);
        break;
    case Action::Click:
        QTest::mouseClick(probe_.Handle(), Qt::LeftButton, Qt::NoModifier,
                          probe_.InsideField(event.target, event.across));
        break;
    case Action::SpinPress:
        PressSpinButton(event, observation);
        break;
    case Action::Deactivate:
        SwitchAway(event, observation);
        break;
    case Action::Drop:
        Drop(event);
        break;
    }
    return observation;
}

void EventDriver::SendKey(const SoakEvent& event) {
    QTest::sendKeyEvent(QTest::Click, probe_.Handle(), event.key, event.text, event.modifiers);
}

void EventDriver::PressSpinButton(const SoakEvent& event, Observation& observation) {
    QWindow* window = probe_.Handle();
    const QPoint onButton = probe_.OnSpinButton(event.upButton);
    // The button's timer starts while the press is handled: after the first
    // of these clocks and before the second.
    QElapsedTimer sincePress;
    sincePress.start();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, onButton);
    QElapsedTimer sincePressHandled;
    sincePressHandled.start();
    observation.pressed = probe_.Read();
    QTest::qWait(event.holdMs);
    // Every repeat due by now is handled in this one last pass of the loop.
    observation.heldBeforeLastPassMs = sincePressHandled.elapsed();
    QCoreApplication::processEvents();
    if (event.releaseOff) {
        const QPoint off = probe_.OffTheSpinButtons();
        QTest::mouseMove(window, off);
        observation.onButtonAtMostMs = sincePress.elapsed();
        QTest::qWait(event.offMs);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, off);
    } else {
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, onButton);
        observation.onButtonAtMostMs = sincePress.elapsed();
    }
}

// Drag enter, move and drop, delivered as Qt delivers a drag from another
// program: to the innermost widget under the pointer that accepts drops.
void EventDriver::Drop(const SoakEvent& event) {
    const QPoint inWindow = probe_.InsideField(event.target, event.across);
    QWidget* target = probe_.WidgetAt(inWindow);
    while (target != nullptr && !target->acceptDrops()) {
        target = target->isWindow() ? nullptr : target->parentWidget();
    }
    if (target == nullptr) {
        return;
    }
    QMimeData data;
    data.setText(event.text);
    const QPoint at = target->mapFrom(target->window(), inWindow);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        return;
    }
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

void EventDriver::SwitchAway(const SoakEvent& event, Observation& observation) {
    otherWindow_.show();
    otherWindow_.activateWindow();
    if (!QTest::qWaitForWindowActive(&otherWindow_, kActivationTimeoutMs)) {
        observation.trouble = QStringLiteral("the other window did not become active");
        return;
    }
    observation.inactive = probe_.Read();
    QTest::qWait(event.inactiveMs);
    probe_.Form()->activateWindow();
    if (!QTest::qWaitForWindowActive(probe_.Form(), kActivationTimeoutMs)) {
        observation.trouble = QStringLiteral("the form did not become active again");
    }
}

} // namespace soak
