/*
 * Makes a page button whose listeners look up onClick at each click, so a handler set or cleared
 * later takes effect without touching them. An arrow key becomes a step of -1 or +1, which
 * Form::MoveFocus turns into the next control.
 */
#include "NativeButton.h"

#include "NativeForm.h"
#include "Page.h"

namespace native {

namespace {

// The way an arrow key moves the focus: -1 back, +1 on, 0 for other keys.
int ArrowDirection(const std::string& key) {
    if (key == "ArrowLeft" || key == "ArrowUp") {
        return -1;
    }
    if (key == "ArrowRight" || key == "ArrowDown") {
        return 1;
    }
    return 0;
}

} // namespace

Button::Button(Form& form, const char* name, const TBounds& bounds) : Control(form, name) {
    val button = MakeElement(form.Document(), "button", name);
    Set(button, "type", val("button"));
    button["classList"].call<void>("add", val("button"));
    Place(button, bounds);
    SetElement(button);
    listeners_.On(button, "click", [this](const val&) {
        if (onClick) {
            onClick();
        }
    });
    listeners_.On(button, "keydown", [this](const val& event) {
        const int direction = ArrowDirection(event["key"].as<std::string>());
        if (direction != 0) {
            // Keeps the browser from also scrolling the page with the arrow key; other keys keep
            // their default, so Space and Enter still press.
            event.call<void>("preventDefault");
            form_.MoveFocus(*this, direction);
        }
    });
}

void Button::SetCaption(const std::string& caption) {
    Set(Element(), "textContent", PageText(caption));
}

} // namespace native
