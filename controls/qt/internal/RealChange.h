#pragma once
// Qt reports a change of an edit's text for every edit, even one that leaves
// the text as it was (typing "2" over a selected "2"); a control raises its
// change event only when the text really differs from what it was.

#include <QString>

class RealChange {
public:
    // True when `text` differs from the text of the last call.
    bool operator()(const QString& text) {
        if (text == last_) {
            return false;
        }
        last_ = text;
        return true;
    }

private:
    QString last_; // an edit starts empty
};
