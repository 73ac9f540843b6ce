/*
 * Exchanges the text of an input event and keeps the rest: the key event is rebuilt as a copy, the
 * input method event altered in place.
 */
#include "KeyEvents.h"

QKeyEvent WithText(const QKeyEvent& event, const QString& text) {
    return QKeyEvent(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                     event.nativeVirtualKey(), event.nativeModifiers(), text, event.isAutoRepeat(),
                     static_cast<quint16>(event.count()), event.device());
}

void ReplaceCommitString(QInputMethodEvent& event, const QString& text) {
    event.setCommitString(text, event.replacementStart(), event.replacementLength());
}
