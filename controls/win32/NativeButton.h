#pragma once
// The BUTTON push button behind TButton (TButton.h). onClick runs when it is
// pressed: by the mouse, the space bar, or Enter while it holds the focus. The
// arrow keys move the focus on: Left and Up to the previous control of the
// window, Right and Down to the next one.

#include "NativeControl.h"

#include <functional>
#include <string>

namespace native {

class Button : public Control {
public:
    Button(Form& form, const char* name, const TBounds& bounds);

    void SetCaption(const std::string& caption);

    std::function<void()> onClick;

    void Command(WORD code) override;
    void ClearEvents() override;

protected:
    LRESULT Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Click();
};

} // namespace native
