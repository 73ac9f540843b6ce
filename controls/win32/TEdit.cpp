#include "TEdit.h"

#include "NativeEdit.h"

// The form clears the native event before this object goes
// (native::Form::PrepareDestroy).
TEdit::TEdit(native::Edit& edit) : native_(edit) {
    edit.onChange = [this] { Raise(OnChange, *this); };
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
