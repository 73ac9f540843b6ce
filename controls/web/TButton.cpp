#include "TButton.h"

#include "NativeButton.h"

// The form clears the native event before this object goes
// (native::Form::PrepareDestroy).
TButton::TButton(native::Button& button) : native_(button) {
    button.onClick = [this] { Raise(OnClick, *this); };
}
