/*
 * Alters typed text on its way into a field, whether it comes as a key event or as an input
 * method's commit.
 */
#include "TypedText.h"

#include "internal/Win1252.h"

QString UpperCaseTyped(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        const QChar upper = c.toUpper();
        // A capital outside Windows-1252 is not taken: "µ" would become the Greek capital Mu, so
        // it stays "µ".
        if (IsWin1252(upper.unicode())) {
            c = upper;
        }
    }
    return result;
}

QKeyEvent WithText(const QKeyEvent& event, const QString& text) {
    return QKeyEvent(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                     event.nativeVirtualKey(), event.nativeModifiers(), text, event.isAutoRepeat(),
                     static_cast<quint16>(event.count()), event.device());
}

void ReplaceCommitString(QInputMethodEvent& event, const QString& text) {
    // The range is passed on because setCommitString otherwise resets it to 0, and the text would
    // replace nothing.
    event.setCommitString(text, event.replacementStart(), event.replacementLength());
}
