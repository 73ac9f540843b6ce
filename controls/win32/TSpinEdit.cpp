/*
 * Passes reads and writes straight to the native field and re-raises its change callback as
 * OnChange, with this object as Sender.
 */
#include "TSpinEdit.h"

#include "NativeSpinEdit.h"

// The form clears the native event before this object goes
// (native::Form::PrepareDestroy).
TSpinEdit::TSpinEdit(native::SpinEdit& spinEdit) : native_(spinEdit) {
    spinEdit.onChange = [this] { Raise(OnChange, *this); };
}

std::int32_t TSpinEdit::Value() const {
    return native_.Value();
}

// The 64-bit parameter lets a sum beyond Value()'s 32 bits, such as 2147483647 + 1, arrive here
// unwrapped.
void TSpinEdit::SetValue(std::int64_t value) {
    native_.SetValue(value);
}

std::string TSpinEdit::Text() const {
    return native_.Text();
}

std::int32_t TSpinEdit::MinValue() const {
    return native_.MinValue();
}

std::int32_t TSpinEdit::MaxValue() const {
    return native_.MaxValue();
}

std::int32_t TSpinEdit::Increment() const {
    return native_.Increment();
}
