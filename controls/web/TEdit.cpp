#include "TEdit.h"

#include "NativeEdit.h"

// The form clears the native event before this object goes
// (native::Form::PrepareDestroy).
TEdit::TEdit(native::Edit& edit) : native_(edit) {
    edit.onChange = [this] { Raise(OnChange, *this); };
}
