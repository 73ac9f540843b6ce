/*
 * Pairs a focus loss with the next arrival through one flag: FocusLeft records whether the loss
 * was temporary, SelectOnArrival reads and clears it.
 */
#include "FocusSelection.h"

#include <QGuiApplication>

namespace {

bool LeavesOnlyForAWhile(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

void FocusSelection::FocusLeft(const QFocusEvent& event) {
    suspended_ = LeavesOnlyForAWhile(event.reason());
}

bool FocusSelection::SelectOnArrival(const QFocusEvent& event) {
    // Both reasons must be temporary: a Tab into the field after a window switch still selects.
    const bool returning = suspended_ && LeavesOnlyForAWhile(event.reason());
    suspended_ = false;
    if (returning) {
        return false;
    }
    const bool leftClick = event.reason() == Qt::MouseFocusReason &&
                           QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    return !leftClick;
}
