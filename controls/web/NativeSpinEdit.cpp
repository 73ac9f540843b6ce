#include "NativeSpinEdit.h"

#include "Beep.h"
#include "NativeForm.h"
#include "Page.h"
#include "internal/FocusCorrection.h"
#include "internal/TypedText.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

namespace native {

namespace {

// The decimal separator of the user's language, as the browser formats
// numbers in it.
std::u16string DecimalSeparator() {
    const val parts = val::global("Intl")["NumberFormat"].new_().call<val>("formatToParts", 1.5);
    const int count = parts["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        if (parts[i]["type"].as<std::string>() == "decimal") {
            return Utf16Of(parts[i]["value"]);
        }
    }
    return u".";
}

// Whether the pointer of `event` lies on `element`.
bool PointerOn(const val& element, const val& event) {
    const val box = element.call<val>("getBoundingClientRect");
    const double x = event["clientX"].as<double>();
    const double y = event["clientY"].as<double>();
    return x >= box["left"].as<double>() && x < box["right"].as<double>() &&
           y >= box["top"].as<double>() && y < box["bottom"].as<double>();
}

// One of the two buttons: its id the field's name and its part, left out of
// the accessibility tree, where the spin button's own actions step.
val ButtonElement(const val& document, const char* name, const char* part) {
    val element = MakeElement(document, "span", (std::string(name) + "-" + part).c_str());
    element["classList"].call<void>("add", val(std::string("spin-") + part));
    element.call<void>("setAttribute", val("aria-hidden"), val("true"));
    return element;
}

void SetNumber(const val& element, const char* attribute, std::int32_t number) {
    element.call<void>("setAttribute", val(attribute), val(std::to_string(number)));
}

} // namespace

// The input fills the box at the field's place, the buttons over its right
// edge.
SpinEdit::SpinEdit(Form& form, const char* name, const TBounds& bounds)
    : Edit(form, name, {0, 0, bounds.Width, bounds.Height}),
      decimalSeparator_(DecimalSeparator()), up_{ButtonElement(form.Document(), name, "up"), 1},
      down_{ButtonElement(form.Document(), name, "down"), -1} {
    val box = MakeElement(form.Document(), "span");
    box["classList"].call<void>("add", val("spin"));
    Place(box, bounds);
    box.call<void>("append", Input());
    Input().call<void>("setAttribute", val("role"), val("spinbutton"));
    for (const SpinButton* button : {&up_, &down_}) {
        AddButton(box, button);
    }
    SetElement(box);
}

SpinEdit::~SpinEdit() {
    Release();
}

std::int32_t SpinEdit::Value() const {
    return SpinValueOf(Text(), range_);
}

void SpinEdit::SetValue(std::int64_t value) {
    SetText(SpinTextOf(value, range_));
}

void SpinEdit::SetMinValue(std::int32_t value) {
    range_.min = value;
    SetNumber(Input(), "aria-valuemin", value);
}

void SpinEdit::SetMaxValue(std::int32_t value) {
    range_.max = value;
    SetNumber(Input(), "aria-valuemax", value);
}

void SpinEdit::FocusPassedOn() {
    if (CorrectsOnFocusLoss(true, Value(), range_)) {
        SetValue(Value());
    }
}

bool SpinEdit::Refuses(std::u16string_view typed) const {
    return SpinRefuses(typed, decimalSeparator_);
}

// Up and Down step; Enter, which types no character into the input, is
// refused as a typed one.
bool SpinEdit::KeyDown(const std::string& key) {
    if (key == "ArrowUp" || key == "ArrowDown") {
        StepBy(key == "ArrowUp" ? 1 : -1);
        return true;
    }
    if (key == "Enter" && Refuses(u"\r")) {
        Beep();
        return true;
    }
    return false;
}

void SpinEdit::TextChanged() {
    SetNumber(Input(), "aria-valuenow", Value());
}

void SpinEdit::AddButton(const val& box, const SpinButton* button) {
    box.call<void>("append", button->element);
    listeners_.On(button->element, "pointerdown", [this, button](const val& event) {
        if (event["button"].as<int>() == 0) {
            Press(*button, event);
        }
    });
    listeners_.On(button->element, "pointermove", [this, button](const val& event) {
        if (pressed_ == button) {
            pointerOnPressed_ = PointerOn(button->element, event);
        }
    });
    listeners_.On(button->element, "pointerup", [this, button](const val& event) {
        if (pressed_ == button) {
            const bool over = PointerOn(button->element, event);
            Release();
            if (over) {
                StepBy(button->direction);
            }
        }
    });
    for (const char* type : {"pointercancel", "lostpointercapture"}) {
        listeners_.On(button->element, type, [this](const val&) { Release(); });
    }
}

void SpinEdit::StepBy(int direction) {
    SetValue(SteppedValue(Value(), direction, increment_));
}

// The press takes the focus into the field, its text selected, and keeps
// the pointer's events on the button until the release.
void SpinEdit::Press(const SpinButton& button, const val& event) {
    event.call<void>("preventDefault");
    if (!Focused()) {
        Focus();
    }
    button.element.call<void>("setPointerCapture", event["pointerId"]);
    pressed_ = &button;
    pointerOnPressed_ = true;
    pressedAt_ = emscripten_get_now();
    repeat_ = HeldRepeat{};
    ScheduleRepeat(0);
}

void SpinEdit::Release() {
    if (pressed_ != nullptr) {
        emscripten_clear_timeout(timer_);
        pressed_ = nullptr;
    }
}

void SpinEdit::ScheduleRepeat(double msSincePress) {
    timer_ = emscripten_set_timeout(&SpinEdit::Repeat,
                                    MsUntilNextStep(static_cast<int>(msSincePress)), this);
}

// The rhythm runs on while the pointer is off the button; it steps only
// while the pointer is on it.
void SpinEdit::Repeat(void* spinEdit) {
    auto& self = *static_cast<SpinEdit*>(spinEdit);
    const double msSincePress = emscripten_get_now() - self.pressedAt_;
    if (self.repeat_.StepFallsDue(static_cast<int>(msSincePress)) && self.pointerOnPressed_) {
        self.StepBy(self.pressed_->direction);
    }
    self.ScheduleRepeat(msSincePress);
}

} // namespace native
