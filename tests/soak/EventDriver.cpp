/*
 * Plays one event into the live window and reports what could be seen only while it was under way.
 * Perform dispatches on the action: keys, pastes and clicks are sent and leave the observation
 * empty, whereas spin presses and window switches read the window in mid-event and fill it in.
 * Drops go straight to a widget as Qt drag events. The waits run the event loop, so timers fire
 * during them.
 */
#include "EventDriver.h"

#include "Input.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QWidget>

namespace soak {

Observation EventDriver::Perform(const SoakEvent& event) {
    Observation observation;
    switch (event.action) {
    case Action::Paste:
        // The clipboard has to hold the text before the key arrives, since a paste reads it while
        // the key is handled.
        QGuiApplication::clipboard()->setText(event.text);
        SendKey(event);
        break;
    case Action::Type:
    case Action::Key:
        SendKey(event);
        break;
    case Action::Click:
        ClickAt(probe_.Form()->window(), probe_.InsideField(event.target, event.across));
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
    ::SendKey(probe_.Form()->window(), event.key, event.text, event.modifiers);
}

void EventDriver::PressSpinButton(const SoakEvent& event, Observation& observation) {
    QWidget* window = probe_.Form()->window();
    const QPoint onButton = probe_.OnSpinButton(event.button);
    // The button's timer starts while the press is handled: after the first
    // of these clocks and before the second.
    QElapsedTimer sincePress;
    sincePress.start();
    PressAt(window, onButton);
    QElapsedTimer sincePressHandled;
    sincePressHandled.start();
    // Read before the wait, so this state shows what the press alone did, ahead of the repeats.
    observation.pressed = probe_.Read();
    QTest::qWait(event.holdMs);
    // Every repeat due by now is handled in this one last pass of the loop.
    observation.heldBeforeLastPassMs = sincePressHandled.elapsed();
    QCoreApplication::processEvents();
    if (event.releaseOff) {
        const QPoint off = probe_.OffTheSpinButtons();
        MoveTo(window, off);
        // Taken after the pointer has left, so the figure can exceed the true time on the button
        // but not fall short of it.
        observation.onButtonAtMostMs = sincePress.elapsed();
        QTest::qWait(event.offMs);
        ReleaseAt(window, off);
    } else {
        ReleaseAt(window, onButton);
        observation.onButtonAtMostMs = sincePress.elapsed();
    }
}

// Drag enter, move and drop, delivered as Qt delivers a drag from another
// program: to the innermost widget under the pointer that accepts drops.
void EventDriver::Drop(const SoakEvent& event) {
    const QPoint inWindow = probe_.InsideField(event.target, event.across);
    QWidget* target = probe_.WidgetAt(inWindow);
    while (target != nullptr && !target->acceptDrops()) {
        // The climb stops at the window itself; if nothing up to there accepts drops, the event
        // ends without effect.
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
    // On failure inactive stays unset and trouble carries the reason, so the rules for the
    // inactive state are skipped.
    if (!ShowActive(&otherWindow_)) {
        observation.trouble = QStringLiteral("the other window did not become active");
        return;
    }
    observation.inactive = probe_.Read();
    QTest::qWait(event.inactiveMs);
    if (!ShowActive(probe_.Form())) {
        observation.trouble = QStringLiteral("the form did not become active again");
    }
}

} // namespace soak
