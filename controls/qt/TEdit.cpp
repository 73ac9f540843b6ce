#include "TEdit.h"

#include "NativeEdit.h"

// The form disconnects the native signal before this object goes
// (native::Form::PrepareDestroy).
TEdit::TEdit(native::Edit& edit) : native_(edit) {
    QObject::connect(&edit, &native::Edit::OnChange, &edit, [this] { Raise(OnChange, *this); });
}
