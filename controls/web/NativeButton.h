#pragma once
// The push button behind TButton (TButton.h): the page's own button, which
// the mouse, the space bar and Enter press. The arrow keys move the focus on:
// Left and Up to the previous control of the form, Right and Down to the
// next one.

#include "NativeControl.h"

#include <functional>

namespace native {

class Button : public Control {
public:
    Button(Form& form, const TButtonSettings& settings);

    std::function<void()> onClick;
};

} // namespace native
