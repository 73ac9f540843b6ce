#pragma once
// A one-line text field.
//
// Text() and SetText() speak Windows-1252 bytes. OnChange is raised at once for
// every change of the text: typed, pasted, dropped, deleted or written.
// Writing the text the field already holds does nothing at all: no event, and
// cursor and selection stay. Any other write shows the new text from its
// start: the cursor at the start, nothing selected.
//
// Every change that SetText did not make is the user's edit, however it came:
// a drop, or a write by assistive technology. When such a change reaches a
// field without the keyboard focus, the field takes the focus first, as a
// click would (no text selected), activating its window if needed, so that
// OnChange finds it focused.
//
// When the field receives the focus other than by a left click into it (Tab,
// Shift+Tab, the window's first activation), its whole text is selected.
//
// The field holds one line of any length: a pasted or dropped text keeps its
// first line, and no length limit cuts it.
//
// With CharCase ecUpperCase every letter typed is stored in upper case; pasted
// text is taken as it is.

#include "TObject.h"

#include <string>

namespace native {
class Edit;
}

class TEdit : public TObject {
public:
    // Made by its form from the form definition (TFormDefinition.h).
    explicit TEdit(native::Edit& edit);

    std::string Text() const;
    void SetText(const std::string& text);
    bool Focused() const;

    TNotifyEvent OnChange;

    native::Edit& Native() const { return native_; }

private:
    native::Edit& native_;
};
