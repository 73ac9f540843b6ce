#include "TSpinEdit.h"

#include "NativeSpinEdit.h"

// No page event arrives while the form and its controls go.
TSpinEdit::TSpinEdit(native::SpinEdit& spinEdit) : native_(spinEdit) {
    spinEdit.onChange = [this] { Raise(OnChange, *this); };
}
