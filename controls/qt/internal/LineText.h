#pragma once
// The text of a one-line edit as Windows-1252 bytes, for the text field and
// the spin field alike.

#include <QLineEdit>
#include <string>

// The edit's text as Windows-1252 bytes (see Win1252Text.h).
std::string LineText(const QLineEdit& edit);

// Writes `text` into the edit, unless the edit already holds it: then nothing
// happens at all, no change signal and no move of cursor or selection, which a
// plain QLineEdit::setText would cause. True when the text was written.
bool WriteLineText(QLineEdit& edit, const std::string& text);
