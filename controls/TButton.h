#pragma once
// A push button. OnClick is raised when it is pressed: by the mouse, the space
// bar, or Enter while it holds the focus. The arrow keys move the focus on:
// Left and Up to the previous control of the window, Right and Down to the
// next one.

#include "TObject.h"

namespace native {
class Button;
}

class TButton : public TObject {
public:
    // Made by its form from the form definition (TFormDefinition.h).
    explicit TButton(native::Button& button);

    TNotifyEvent OnClick;

    native::Button& Native() const { return native_; }

private:
    native::Button& native_;
};
