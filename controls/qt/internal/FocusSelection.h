#pragma once
// When a field selects its whole text as the keyboard focus arrives.
//
// The text is selected whenever the focus comes other than by a click of the
// left mouse button into the field: by Tab, Shift+Tab, a program's request or
// the window's first activation. When the field gave the focus up only because
// its window was deactivated or a popup opened, the focus that comes back
// leaves the selection as the user left it.

#include <QFocusEvent>

class FocusSelection {
public:
    // Call from focusOutEvent.
    void FocusLeft(const QFocusEvent& event);
    // Call from focusInEvent; true when the whole text is to be selected.
    bool SelectOnArrival(const QFocusEvent& event);

private:
    bool suspended_ = false;
};
