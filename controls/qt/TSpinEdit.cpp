#include "TSpinEdit.h"

#include "NativeSpinEdit.h"

// The form disconnects the native signal before this object goes
// (native::Form::PrepareDestroy).
TSpinEdit::TSpinEdit(native::SpinEdit& spinEdit) : native_(spinEdit) {
    QObject::connect(&spinEdit, &native::SpinEdit::OnChange, &spinEdit,
                     [this] { Raise(OnChange, *this); });
}
