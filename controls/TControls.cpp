// The calls of the public controls that every implementation hands on alike
// to its own native class. Compiled into each implementation's `controls`
// target, against that implementation's Native*.h; what differs, how a
// native control raises its events, stays in the implementation's T*.cpp.

#include "NativeEdit.h"
#include "NativeLabel.h"
#include "NativeSpinEdit.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TSpinEdit.h"

std::string TEdit::Text() const {
    return native_.Text();
}

void TEdit::SetText(const std::string& text) {
    native_.SetText(text);
}

bool TEdit::Focused() const {
    return native_.Focused();
}

std::int32_t TSpinEdit::Value() const {
    return native_.Value();
}

void TSpinEdit::SetValue(std::int64_t value) {
    native_.SetValue(value);
}

std::string TSpinEdit::Text() const {
    return native_.Text();
}

std::int32_t TSpinEdit::MinValue() const {
    return native_.MinValue();
}

std::int32_t TSpinEdit::MaxValue() const {
    return native_.MaxValue();
}

std::int32_t TSpinEdit::Increment() const {
    return native_.Increment();
}

TLabel::TLabel(native::Label& label) : native_(label) {}

void TLabel::SetCaption(const std::string& caption) {
    native_.SetCaption(caption);
}

void TLabel::Show() {
    native_.Show();
}

void TLabel::Hide() {
    native_.Hide();
}
