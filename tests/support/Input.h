#pragma once
// Finding a window's controls and driving them as a person does. Mouse and
// key events go through the window handle as the window system sends them,
// so that Qt's button state, click focus, grabbing and shortcuts behave as
// with a real pointer and keyboard.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>

class QAbstractSpinBox;
class QAction;
class QLineEdit;
class QMenu;

// How long a test waits for an effect before it gives up.
inline constexpr int kPatienceMs = 5000;

// The control below `root` with the object name `name`, nullptr when there is
// none of that type.
template <class T = QWidget> T* FindControl(const QObject* root, const QString& name) {
    return root->findChild<T*>(name);
}

// Where a person types into a control: a spin box's edit area, or the
// control itself.
QWidget* TextAreaOf(QWidget* control);
QLineEdit* SpinEditorOf(const QAbstractSpinBox* spin);

// Which way a spin box steps: its up or its down button.
enum class SpinButton { Up, Down };
Q_DECLARE_METATYPE(SpinButton)

// Where the style draws a spin box's up or down button, in its own
// coordinates.
QRect SpinButtonRect(const QAbstractSpinBox* spin, SpinButton button);
QPoint SpinButtonCentre(const QAbstractSpinBox* spin, SpinButton button);
// A point straight below the buttons, in the spin box's coordinates: where a
// held pointer goes to leave them. The controls tests' form and the window
// both have bare form there, so a release there reaches no other control.
QPoint OffTheSpinButtons(const QAbstractSpinBox* spin);

// Mouse actions at `at` in `widget`'s coordinates.
void PressAt(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void MoveTo(QWidget* widget, QPoint at);
void ReleaseAt(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void ClickAt(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);

// A key press and release to whatever holds the focus in `window`, with the
// text the keyboard gives it (Backspace "\b", Delete "\x7f", Ctrl+V "\x16").
void SendKey(QWidget* window, int qtKey, const QString& text = {},
             Qt::KeyboardModifiers modifiers = {});

// Types each character of `text` into `widget` as one key press, any
// character at all.
void TypeText(QWidget* widget, const QString& text);

// Shows `window`, makes it the active window and waits until it is.
bool ShowActive(QWidget* window);

// The popup menu that is open, waiting for one to open; nullptr when none
// does.
QMenu* WaitForPopupMenu();

// A text field's context menu's Paste, known by the shortcut its text shows
// in any language; nullptr when the menu has none.
QAction* PasteActionIn(const QMenu& menu);

// Runs the event loop until `read()` gives `wanted` or the patience is over,
// and gives what it read last, for the test to compare and report.
template <class Read, class T>
T WaitForValue(Read read, const T& wanted, int timeoutMs = kPatienceMs) {
    T seen = read();
    (void)QTest::qWaitFor(
        [&] {
            seen = read();
            return seen == wanted;
        },
        timeoutMs);
    return seen;
}

// The focus widget's name for messages, "(none)" when nothing has the focus.
QString FocusName();
