/*
 * Passes caption and visibility changes straight on to the native label given at construction.
 */
#include "TLabel.h"

#include "NativeLabel.h"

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
