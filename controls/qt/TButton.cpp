#include "TButton.h"

#include "NativeButton.h"

// The form disconnects the native signal before this object goes
// (native::Form::PrepareDestroy).
TButton::TButton(native::Button& button) : native_(button) {
    QObject::connect(&button, &native::Button::OnClick, &button, [this] { Raise(OnClick, *this); });
}
