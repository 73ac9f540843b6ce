#pragma once
// The label behind TLabel (TLabel.h): a span of plain text at its top-left
// corner, as wide and high as its caption in its font. A font height of 0
// takes the form's font.

#include "NativeControl.h"

#include <string>

namespace native {

class Label : public Control {
public:
    Label(Form& form, const TLabelSettings& settings);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void Show();
    void Hide();
    bool Visible() const;

    // The control that this label names or describes.
    void SetFocusControl(Control& control);

private:
    void SetHidden(bool hidden);

    std::string caption_;
    Control* focusControl_ = nullptr;
};

} // namespace native
