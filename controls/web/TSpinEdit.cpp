#include "TSpinEdit.h"

#include "NativeSpinEdit.h"

// The form clears the native event before this object goes
// (native::Form::PrepareDestroy).
TSpinEdit::TSpinEdit(native::SpinEdit& spinEdit) : native_(spinEdit) {
    spinEdit.onChange = [this] { Raise(OnChange, *this); };
}
