#pragma once
// What every control of a web form shares: its element, placed in the form's
// client area in CSS pixels, the element that takes the keyboard focus, and
// the labels that describe it to assistive technology.

#include "Listener.h"
#include "TFormDefinition.h"

#include <emscripten/val.h>
#include <string>
#include <vector>

namespace native {

using emscripten::val;

class Form;
class Label;

class Control {
public:
    Control(Form& form, const char* name);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const std::string& Name() const { return name_; }
    // The element placed in the client area.
    const val& Element() const { return element_; }
    // The element that takes the keyboard focus.
    virtual const val& FocusTarget() const { return element_; }
    // Takes the keyboard focus as the Tab key gives it.
    void Focus() const;

    // `label` names the control to assistive technology, or, when another
    // label already does, describes it while it is shown.
    void AddLabel(const Label& label);
    void DescriptionChanged() const;

    // From here on no event reaches a handler.
    virtual void ClearEvents() {}
    // The keyboard focus has passed from this control to another control of
    // the form, which holds it now.
    virtual void FocusPassedOn() {}

protected:
    // The element in the client area, once the control has made it.
    void SetElement(val element) { element_ = std::move(element); }

    Form& form_;
    Listeners listeners_;

private:
    std::string name_;
    val element_ = val::undefined();
    bool named_ = false;
    std::vector<const Label*> describedBy_;
};

} // namespace native
