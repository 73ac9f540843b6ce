/*
 * Keeps the ARIA attributes on a control's focus target in step with its labels. The first label
 * added names the control for good; later ones are collected, and the list of the visible ones is
 * rebuilt whenever one is added, shown or hidden.
 */
#include "NativeControl.h"

#include "NativeLabel.h"

namespace native {

Control::Control(Form& form, const char* name) : form_(form), name_(name) {}

void Control::Focus() const {
    FocusTarget().call<void>("focus");
}

void Control::AddLabel(const Label& label) {
    if (!named_) {
        FocusTarget().call<void>("setAttribute", val("aria-labelledby"), val(label.Name()));
        named_ = true;
        return;
    }
    describedBy_.push_back(&label);
    DescriptionChanged();
}

// A hidden label describes nothing.
void Control::DescriptionChanged() const {
    std::string ids;
    for (const Label* label : describedBy_) {
        if (label->Visible()) {
            ids += (ids.empty() ? "" : " ") + label->Name();
        }
    }
    // With no visible label left the attribute goes, so no hidden text stays referenced.
    if (ids.empty()) {
        FocusTarget().call<void>("removeAttribute", val("aria-describedby"));
    } else {
        FocusTarget().call<void>("setAttribute", val("aria-describedby"), val(ids));
    }
}

} // namespace native
