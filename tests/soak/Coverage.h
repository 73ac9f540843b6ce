#pragma once
// Counts how often a run met the preconditions of the rarer rules, so a run's
// summary shows which rules it really put to the test.

#include "EventDriver.h"
#include "EventMix.h"
#include "WindowProbe.h"

#include <QString>
#include <array>

namespace soak {

class Coverage {
public:
    void Count(const WindowState& before, const SoakEvent& event, const Observation& seen,
               const WindowState& after);
    QString Summary() const;

private:
    std::array<int, 7> actions_{}; // by Action
    int readableDecimal_ = 0;      // events ending with a decimal text that reads
    int baseOutOfRange_ = 0;       // events ending with a typed base outside 2..16
    int corrections_ = 0;          // the focus left SpinEdit1 with such a base
    int secondConversions_ = 0;    // ... onto Edit2, whose text changed, so Edit2Change ran
    int refusedInBase_ = 0;        // characters SpinEdit1 refused
    int unreadableDecimal_ = 0;    // edits of Edit1 to a text that does not read
    int repeatingHolds_ = 0;       // spin presses held past the first repeat
    int inactiveOutOfRange_ = 0;   // deactivations with a typed base outside 2..16
};

} // namespace soak
