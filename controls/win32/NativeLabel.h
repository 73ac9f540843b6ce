#pragma once
// The STATIC control behind TLabel (TLabel.h): plain text, no "&" mnemonic,
// sized to its caption and font, keeping its top-left corner. FontHeight is
// the character height at 96 pixels per inch, negative as in -13; 0 takes the
// form's font.

#include "NativeControl.h"

#include <string>

namespace native {

class Label : public Control {
public:
    Label(Form& form, const char* name, const TBounds& bounds, int fontHeight);

    void SetCaption(const std::string& caption);
    void Show();
    void Hide();

    RECT Extent(const Placement& placement) const override;
    void SetFont(HFONT formFont, int dpi) override;

private:
    void FitToCaption();

    int fontHeight_;
    Font ownFont_; // with a font height of its own
    SIZE fitted_{};
};

} // namespace native
