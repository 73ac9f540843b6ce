#include "TEdit.h"

#include "NativeEdit.h"

// The form disconnects the native signal before this object goes
// (controls/qt/TForm.cpp).
TEdit::TEdit(native::Edit& edit) : native_(edit) {
    QObject::connect(&edit, &native::Edit::OnChange, &edit, [this] { Raise(OnChange, *this); });
}

std::string TEdit::Text() const {
    return native_.Text();
}

void TEdit::SetText(const std::string& text) {
    native_.SetText(text);
}

bool TEdit::Focused() const {
    return native_.Focused();
}
