#pragma once
// A person's actions as values, so that a table row can carry them: click a
// named control, type text, press a key, paste, press or release a spin
// button, turn the wheel. RunSteps plays them on a window through its
// platform handle (Input.h); keys go to whatever holds the focus there.

#include "Input.h"

#include <QList>
#include <QMetaType>
#include <QString>

struct Step {
    enum class Kind { Click, Key, Type, Paste, SpinPress, SpinRelease, SpinClick, Wheel };
    Kind kind = Kind::Key;
    QString control; // the control's object name: Click, Spin*, Wheel
    QString text;    // characters (Type, Paste), the key's text (Key)
    int key = 0;     // Qt::Key for Key; the wheel's angle in eighths of a degree
    Qt::KeyboardModifiers modifiers = {};
    Qt::MouseButton button = Qt::LeftButton;
    SpinButton spinButton = SpinButton::Up;
};
using Steps = QList<Step>;
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Steps)

// A click into the middle of the control's text area.
Step Click(const QString& control, Qt::MouseButton button = Qt::LeftButton);
Step Type(const QString& characters);     // one key press per character
Step Paste(const QString& clipboardText); // puts the text on the clipboard, then Ctrl+V
Step Key(int qtKey, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});
Step Ctrl(char upperCaseLetter); // Ctrl+letter with its control character, e.g. Ctrl+X for cut
Step Tab();
Step Backtab();
Step SelectAll(); // Ctrl+A
Step Backspace();
Step Del();
Step Enter();
Step SpinPress(const QString& spin, SpinButton button);
Step SpinRelease(const QString& spin, SpinButton button); // on the button, so it steps
Step SpinClick(const QString& spin, SpinButton button);
Step Wheel(const QString& control, int angleDelta); // one wheel event in its middle

// Plays the steps on `window`, each through its platform handle.
void RunSteps(QWidget* window, const Steps& steps);
void RunStep(QWidget* window, const Step& step);
