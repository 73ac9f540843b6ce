/*
 * Compares texts as Windows-1252 bytes, so writing back what LineText returned leaves the edit
 * untouched.
 */
#include "LineText.h"

#include "internal/Win1252Text.h"

std::string LineText(const QLineEdit& edit) {
    return ToWin1252(edit.text());
}

bool WriteLineText(QLineEdit& edit, const std::string& text) {
    if (text == LineText(edit)) {
        return false;
    }
    edit.setText(FromWin1252(text));
    return true;
}
