#include "TButton.h"

#include "NativeButton.h"

// No page event arrives while the form and its controls go.
TButton::TButton(native::Button& button) : native_(button) {
    button.onClick = [this] { Raise(OnClick, *this); };
}
