#pragma once
// A text label that sizes itself to its caption and font, keeping its top-left
// corner. Captions are Windows-1252 bytes, shown as plain text.

#include "TObject.h"

#include <string>

namespace native {
class Label;
}

class TLabel : public TObject {
public:
    // Made by its form from the form definition (TFormDefinition.h).
    explicit TLabel(native::Label& label);

    void SetCaption(const std::string& caption);
    void Show();
    void Hide();

    native::Label& Native() const { return native_; }

private:
    native::Label& native_;
};
