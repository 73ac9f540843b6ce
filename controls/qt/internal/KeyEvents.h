#pragma once
// A key press or an input method's commit that types another text.

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QString>

// A copy of `event` that types `text` instead.
QKeyEvent WithText(const QKeyEvent& event, const QString& text);
// Makes `event` commit `text` instead, in the same place.
void ReplaceCommitString(QInputMethodEvent& event, const QString& text);
