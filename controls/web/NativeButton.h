#pragma once
// The push button behind TButton (TButton.h): the page's own button, which
// the mouse, the space bar and Enter press. The arrow keys move the focus on:
// Left and Up to the previous control of the form, Right and Down to the
// next one.

#include "NativeControl.h"

#include <functional>
#include <string>

namespace native {

class Button : public Control {
public:
    Button(Form& form, const char* name, const TBounds& bounds);

    void SetCaption(const std::string& caption);

    std::function<void()> onClick;

    void ClearEvents() override { onClick = nullptr; }
};

} // namespace native
