#pragma once
// A field for a whole number with a pair of small up and down buttons.
//
// - Value() reads the text by the decimal reading rule, MinValue when the text
//   breaks it; reading never corrects the text, so while the user types the
//   value may lie outside MinValue..MaxValue.
// - SetValue() writes the nearest value within MinValue..MaxValue (no
//   correction when the two are equal) as decimal text; writing the text the
//   field already holds does nothing.
// - The buttons and the Up/Down keys step by Increment through SetValue(). A
//   button steps once when released over it; held, it steps after a first
//   pause and then at a shorter interval (internal/SpinRepeat.h) while the
//   pointer is on it. The rhythm keeps running while the pointer is off the button, so
//   coming back resumes it. A press first moves the focus into the field with
//   its text selected.
// - When the focus moves on to another control of the same window, an
//   out-of-range value is corrected; the new control already holds the focus
//   then. Deactivating the window corrects nothing.
// - Typed characters are limited to "+", "-", "0".."9", the locale's decimal
//   separator and control characters other than Enter; anything else is
//   refused with a beep. Pasted text is taken as it is.
// - OnChange is raised at once for every change of the text.

#include "TObject.h"

#include <cstdint>
#include <string>

namespace native {
class SpinEdit;
}

class TSpinEdit : public TObject {
public:
    // Made by its form from the form definition (TFormDefinition.h).
    explicit TSpinEdit(native::SpinEdit& spinEdit);

    std::int32_t Value() const;
    void SetValue(std::int64_t value);
    std::string Text() const;

    std::int32_t MinValue() const;
    std::int32_t MaxValue() const;
    std::int32_t Increment() const;

    TNotifyEvent OnChange;

    native::SpinEdit& Native() const { return native_; }

private:
    native::SpinEdit& native_;
};
