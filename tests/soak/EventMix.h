#pragma once
// A seeded, weighted mix of what a person does to the window: typing,
// editing and moving keys, pastes (long ones and ones of several lines
// among them), drops of text, clicks, presses of the base field's buttons and
// switches to another window. The same seed gives the same events.

#include "WindowProbe.h"

#include <QString>
#include <Qt>
#include <cstdint>
#include <random>

namespace soak {

enum class Action {
    Type,       // a key that types `text`
    Key,        // a key that types nothing: editing, moving, Tab, Enter, ...
    Paste,      // `text` put on the clipboard, then Ctrl+V
    Click,      // a left click into `target` at `across` (0..1) of its width
    SpinPress,  // the left button held on a spin button, see the fields below
    Deactivate, // another window active for `inactiveMs`, then the form again
    Drop,       // `text` dragged onto `target` at `across` of its width and dropped
};

struct SoakEvent {
    Action action = Action::Key;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;

    Control target = Control::Decimal;
    double across = 0.0;

    SpinButton button = SpinButton::Up;
    int holdMs = 0;          // time with the pointer on the button
    bool releaseOff = false; // the pointer leaves the button before the release
    int offMs = 0;           // time off the button before the release

    int inactiveMs = 0;

    bool IsKey(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) const {
        return action == Action::Key && key == k && modifiers == m;
    }
    // Time the event spends waiting on purpose, beyond its processing.
    int IntendedWaitMs() const { return holdMs + offMs + inactiveMs; }
    QString Describe() const;
};

class EventMix {
public:
    explicit EventMix(std::uint64_t seed) : random_(seed) {}

    // The next event for a window whose focus lies on `focus`. Keys that
    // would press the close button (Space, Enter) are not sent to it.
    SoakEvent Next(Control focus);

private:
    SoakEvent Draw(Control focus);
    SoakEvent TypeDigit();
    SoakEvent TypeLetter();
    SoakEvent TypeSymbol();
    SoakEvent EditingKey();
    SoakEvent MovingKey();
    SoakEvent SelectingKey();
    SoakEvent FocusKey();
    SoakEvent StepKey();
    SoakEvent Paste();
    SoakEvent Click();
    SoakEvent SpinPress();
    SoakEvent Deactivate();
    SoakEvent Drop();

    QString PasteText();
    QString LongNumber();
    QString Lines();
    QString RandomCharacters(int count);
    int Below(int bound);
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }

    std::mt19937_64 random_;
    Control focus_ = Control::None; // of the window the event is drawn for
};

} // namespace soak
