/*
 * Turns the states before and after an event into tallies of rare situations, and prints them as a
 * one-line summary. Count compares the two states, the event and the driver's observation, and
 * raises the counters that apply; one event can raise several. Summary reads those counters, which
 * start at zero.
 */
#include "Coverage.h"

namespace soak {

namespace {

bool BaseOutOfRange(const WindowState& state) {
    return !IsInBaseRange(BaseValue(state.base.text));
}

} // namespace

void Coverage::Count(const WindowState& before, const SoakEvent& event, const Observation& seen,
                     const WindowState& after) {
    // The enumerator's value is the index: Type is 0 and Drop is 6, which fills the seven slots,
    // so a new action needs a larger array and a placeholder in Summary.
    ++actions_[static_cast<std::size_t>(event.action)];
    readableDecimal_ += DigitsOfDecimal(after.decimal.text, kLowestBase) ? 1 : 0;
    baseOutOfRange_ += BaseOutOfRange(after) ? 1 : 0;
    const bool corrected =
        before.focus == Control::Base && after.focus != Control::Base && BaseOutOfRange(before);
    corrections_ += corrected ? 1 : 0;
    secondConversions_ +=
        corrected && after.focus == Control::BaseN && after.baseN.text != before.baseN.text;
    // The action is tested first because event.text may be empty for other actions, and at(0)
    // needs one character.
    refusedInBase_ += event.action == Action::Type && before.focus == Control::Base &&
                      !BaseFieldAcceptsTyped(event.text.at(0));
    unreadableDecimal_ += before.focus == Control::Decimal &&
                          after.decimal.text != before.decimal.text &&
                          !DigitsOfDecimal(after.decimal.text, kLowestBase);
    repeatingHolds_ += event.action == Action::SpinPress && !event.releaseOff &&
                       seen.heldBeforeLastPassMs >= kFirstRepeatSurelyDueMs;
    inactiveOutOfRange_ += event.action == Action::Deactivate && BaseOutOfRange(before);
}

QString Coverage::Summary() const {
    // arg fills the lowest-numbered placeholder left, not the next one in reading order, so the
    // tenth value lands in %10 wherever that stands.
    return QStringLiteral(
               "events: %1 typed, %2 keys, %3 pastes, %4 clicks, %5 spin presses, "
               "%6 window switches, %15 drops; Edit1 readable after %14 events; base outside 2..16 "
               "after %7 events, corrected "
               "on leaving %8 times (%9 with a second conversion), switched away "
               "from %10 times; %11 characters refused by SpinEdit1; %12 edits "
               "left Edit1 unreadable; %13 holds repeated")
        .arg(actions_[0])
        .arg(actions_[1])
        .arg(actions_[2])
        .arg(actions_[3])
        .arg(actions_[4])
        .arg(actions_[5])
        .arg(baseOutOfRange_)
        .arg(corrections_)
        .arg(secondConversions_)
        .arg(inactiveOutOfRange_)
        .arg(refusedInBase_)
        .arg(unreadableDecimal_)
        .arg(repeatingHolds_)
        .arg(readableDecimal_)
        .arg(actions_[6]);
}

} // namespace soak
