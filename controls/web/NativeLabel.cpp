/*
 * Shows a caption in a span and reports each change of visibility to the control it is tied to, so
 * that hidden labels drop out of that control's description.
 */
#include "NativeLabel.h"

#include "NativeForm.h"
#include "Page.h"

namespace native {

Label::Label(Form& form, const TLabelSettings& settings) : Control(form, settings.Name) {
    val span = MakeElement(form.Document(), "span", settings.Name);
    span["classList"].call<void>("add", val("label"));
    SetPixels(span, "left", settings.Bounds.Left);
    SetPixels(span, "top", settings.Bounds.Top);
    if (settings.FontHeight != 0) {
        SetFontHeight(span, settings.FontHeight);
    }
    SetElement(span);
}

void Label::SetCaption(const std::string& caption) {
    // Kept as given, since FinishCreate compares it with the form's hint, not with the converted
    // page text.
    caption_ = caption;
    Set(Element(), "textContent", PageText(caption));
}

void Label::Show() {
    SetHidden(false);
}

void Label::Hide() {
    SetHidden(true);
}

bool Label::Visible() const {
    return !Element()["hidden"].as<bool>();
}

void Label::SetFocusControl(Control& control) {
    focusControl_ = &control;
    control.AddLabel(*this);
}

void Label::SetHidden(bool hidden) {
    // The element must change first: DescriptionChanged reads the state back through Visible().
    Set(Element(), "hidden", hidden);
    if (focusControl_ != nullptr) {
        focusControl_->DescriptionChanged();
    }
}

} // namespace native
