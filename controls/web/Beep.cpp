/*
 * Plays one tone through an oscillator and a gain node, timed by the audio context's own clock.
 * The context is shared by all beeps; the nodes are made anew each time, because an oscillator can
 * be started only once.
 */
#include "Beep.h"

#include "Page.h"

#include <emscripten/val.h>

namespace native {

using emscripten::val;

namespace {

constexpr double kPitchHz = 880.0;
constexpr double kLengthSeconds = 0.08;
constexpr double kVolume = 0.2;

// Whether the user has interacted with the page, where the browser tells.
bool UserHasInteracted() {
    const val activation = val::global("navigator")["userActivation"];
    // A browser without userActivation counts as interacted with.
    return activation.isUndefined() || activation["hasBeenActive"].as<bool>();
}

// The page's one audio context, made at the first beep.
val& AudioContext() {
    static val context = val::global("AudioContext").new_();
    return context;
}

} // namespace

void Beep() {
    if (val::global("AudioContext").isUndefined() || !UserHasInteracted()) {
        return;
    }
    val& context = AudioContext();
    if (context["state"].as<std::string>() == "suspended") {
        context.call<val>("resume");
    }
    const val start = context["currentTime"];
    const double end = start.as<double>() + kLengthSeconds;
    val tone = context.call<val>("createOscillator");
    val gain = context.call<val>("createGain");
    Set(tone["frequency"], "value", kPitchHz);
    gain["gain"].call<void>("setValueAtTime", kVolume, start);
    // Fades from the value set at start, so the tone does not break off abruptly: started at 2.0
    // s, it has volume 0.1 at 2.04 s and 0 at 2.08 s.
    gain["gain"].call<void>("linearRampToValueAtTime", 0.0, end);
    tone.call<val>("connect", gain).call<val>("connect", context["destination"]);
    tone.call<void>("start", start);
    tone.call<void>("stop", end);
}

} // namespace native
