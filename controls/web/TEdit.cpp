#include "TEdit.h"

#include "NativeEdit.h"

// No page event arrives while the form and its controls go.
TEdit::TEdit(native::Edit& edit) : native_(edit) {
    edit.onChange = [this] { Raise(OnChange, *this); };
}
