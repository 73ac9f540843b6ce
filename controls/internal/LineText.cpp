/*
 * Carries a line edit's text as Windows-1252 bytes; writing equal bytes skips setText(), which
 * would move the cursor.
 */
#include "LineText.h"

#include "Win1252.h"

std::string LineText(const QLineEdit& edit) {
    return ToWin1252(edit.text());
}

void WriteLineText(QLineEdit& edit, const std::string& text) {
    if (text == LineText(edit)) {
        return;
    }
    edit.setText(FromWin1252(text));
}
