#pragma once
// What a key press or an input method types.

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QString>

// `text` with each letter in upper case where Windows-1252 has that upper-case
// letter as one character; others ("ß", "µ") stay as they are.
QString UpperCaseTyped(const QString& text);

// A copy of `event` that types `text` instead.
QKeyEvent WithText(const QKeyEvent& event, const QString& text);
// Makes `event` commit `text` instead, in the same place.
void ReplaceCommitString(QInputMethodEvent& event, const QString& text);
