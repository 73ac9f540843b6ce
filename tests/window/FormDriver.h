#pragma once
// Drives the real converter window the way a user does: every key and mouse
// action goes through the window's platform handle, so Qt's focus handling,
// shortcuts, button state and event filters all take part as they do for a
// person at the keyboard. Key events carry the text that X11 gives them
// (Backspace "\b", Delete "\x7f", Ctrl+A "\x01", Ctrl+V "\x16").

#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <memory>

class QAbstractSpinBox;
class QLabel;
class QLineEdit;
class QWidget;
class TForm1;

// One user action in a scripted sequence; built by the functions below.
struct Step {
    enum class Kind { Click, Key, Type, Paste, Spin };
    Kind kind;
    QString text; // control name (Click), characters (Type, Paste, the key's text for Key)
    int key = 0;  // Qt::Key for Key; +1 / -1 (up / down button) for Spin
    Qt::KeyboardModifiers modifiers = {};
};
using Steps = QList<Step>;
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Steps)

Step click(const char* controlName);      // left click into the middle of the control's text area
Step type(const QString& characters);     // one key press per character
Step paste(const QString& clipboardText); // puts the text on the clipboard, then Ctrl+V
Step key(int qtKey, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});
Step ctrl(char upperCaseLetter); // Ctrl+letter with its control character, e.g. Ctrl+X for cut
Step tab();
Step backtab();
Step selectAll(); // Ctrl+A
Step backspace();
Step del();
Step spinUpButton(); // click on the base field's up button
Step spinDownButton();

class FormDriver {
public:
    enum class Activation { Requested, ByWindowManager };
    // Creates TForm1, shows it and waits until its window is active; by
    // default the driver asks for the activation instead of waiting for the
    // window manager to give it.
    explicit FormDriver(Activation activation = Activation::Requested);
    ~FormDriver();
    FormDriver(const FormDriver&) = delete;
    FormDriver& operator=(const FormDriver&) = delete;

    QWidget* window() const { return window_; }
    QLineEdit* edit1() const;
    QLineEdit* edit2() const;
    QAbstractSpinBox* spinEdit1() const;
    QLineEdit* spinEditor() const; // the base field's text area
    QLabel* label2() const;
    QLabel* dollar() const;
    QWidget* control(const QString& name) const;

    void run(const Steps& steps);
    void run(const Step& step);

    void typeKey(int qtKey, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});
    void typeText(const QString& characters);
    void clickAt(QWidget* widget, QPoint position);
    void click(QWidget* widget); // into the middle of its text area

    // Mouse on the base field's buttons, each action through the window handle.
    QPoint spinButtonCentre(int direction) const; // in window coordinates
    void pressSpinButton(int direction);
    void moveMouseTo(QPoint windowPosition);
    void releaseMouseAt(QPoint windowPosition);

private:
    template <class T> T* find(const char* name) const;

    std::unique_ptr<TForm1> form_;
    QPointer<QWidget> window_;
    bool formIsWindow_ = false;
};

// The focus widget's name for messages, "(none)" when nothing has the focus.
QString focusName();
