#pragma once
// The toolkits report a change of an edit's text for every edit, even one
// that leaves the text as it was (typing "2" over a selected "2"); a control
// raises its change event only when the text really differs from what it was.

#include <utility>

// `Text` is the toolkit's string type; an edit starts empty.
template <class Text> class RealChange {
public:
    // True when `text` differs from the text of the last call.
    bool operator()(Text text) {
        if (text == last_) {
            return false;
        }
        last_ = std::move(text);
        return true;
    }

private:
    Text last_;
};
