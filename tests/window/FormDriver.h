#pragma once
// Drives the real converter window the way a user does, with the test
// toolkit's steps (Steps.h): every key and mouse action goes through the
// window's platform handle, so Qt's focus handling, shortcuts, button state
// and event filters all take part as they do for a person at the keyboard.

#include "Steps.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <memory>

class QAbstractSpinBox;
class QLabel;
class QLineEdit;
class QWidget;
class TForm1;

// What the controls' one list (controls.tsv) says a control shows at the
// start: the form's caption, a field's text, a label's or button's caption.
QString StartText(const char* key);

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

    QWidget* Window() const { return window_; }
    QLineEdit* Edit1() const;
    QLineEdit* Edit2() const;
    QAbstractSpinBox* SpinEdit1() const;
    QLineEdit* SpinEditor() const; // the base field's text area
    QLabel* Label2() const;
    QLabel* Dollar() const;
    QWidget* Control(const QString& name) const;

    void Run(const Steps& steps) const;
    void Run(const Step& step) const;

    void ClickAt(QWidget* widget, QPoint position) const;
    void Click(QWidget* widget) const; // into the middle of its text area

    // Mouse on the base field's buttons, each action through the window
    // handle.
    QPoint SpinButtonCentre(SpinButton button) const; // in window coordinates
    QPoint OffTheSpinButtons() const;                 // in window coordinates
    void PressSpinButton(SpinButton button) const;
    void MoveMouseTo(QPoint windowPosition) const;
    void ReleaseMouseAt(QPoint windowPosition) const;

private:
    template <class T> T* Find(const char* name) const;

    std::unique_ptr<TForm1> form_;
    QWidget* window_ = nullptr;
};

// The fixture of the window tests: a fresh window, shown and active, for
// each test function.
class FormTestCase : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<FormDriver> form_;

private slots:
    void init() { form_ = std::make_unique<FormDriver>(); }
    void cleanup() { form_.reset(); }
};
