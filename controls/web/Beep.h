#pragma once
// The short beep with which the base field refuses a typed character: a tone
// of the page's Web Audio, no sound file. Browsers let a page make sound only
// after the user has interacted with it; before that the beep is silent.

namespace native {

void Beep();

} // namespace native
