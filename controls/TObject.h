#pragma once
// The sender that every event of the control layer passes to its handler, and
// the handler as a control holds it.
//
// The control layer's public face names no toolkit type: each class below
// holds a reference to its toolkit's own object, a type of namespace `native`
// that only the implementation for one toolkit defines (controls/qt/,
// controls/win32/).

#include <functional>

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// A bound handler; empty until the form binds one, and then raised with the
// control as its Sender.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Raises `event` for `sender` when a handler is bound.
inline void Raise(const TNotifyEvent& event, TObject& sender) {
    if (event) {
        event(&sender);
    }
}
