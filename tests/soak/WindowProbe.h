#pragma once
// Finds the window's controls by their object names and reads what a person
// sees of them: texts, selections, the base caption, the dollar sign and which
// control holds the keyboard focus.

#include "Input.h"
#include "Rules.h"

#include <QPoint>
#include <QString>

class QAbstractSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace soak {

// The controls that can hold the keyboard focus, in tab order, and the two
// answers for a window without a focused control of its own.
enum class Control { Decimal, BaseN, Base, Close, None, Other };

QString ControlName(Control control);

struct FieldState {
    QString text;
    Caret caret;

    bool operator==(const FieldState&) const = default;
    bool WhollySelected() const;
};

struct WindowState {
    FieldState decimal;
    FieldState baseN;
    FieldState base;
    QString caption;
    bool dollarShown = false;
    Control focus = Control::None;
    bool active = false;
    bool visible = false;

    bool operator==(const WindowState&) const = default;
    const FieldState* Field(Control control) const;
    bool SameTexts(const WindowState& other) const;
    QString Describe() const;
};

class WindowProbe {
public:
    // Looks the controls up below `form`; a missing one is a failed soak.
    explicit WindowProbe(QWidget* form);

    // What is missing, empty when every control was found.
    const QString& Missing() const { return missing_; }

    WindowState Read() const;

    QWidget* Form() const { return form_; }

    // Places in the window handle's coordinates.
    QPoint InsideField(Control field, double across) const;
    QPoint OnSpinButton(SpinButton button) const;
    QPoint OffTheSpinButtons() const;
    // The widget that lies under a place in the window handle's coordinates.
    QWidget* WidgetAt(QPoint windowPosition) const;

private:
    Control Classify(const QWidget* focused) const;
    QLineEdit* BaseEditor() const;
    QPoint InWindow(const QWidget* widget, QPoint local) const;

    QWidget* form_;
    QLineEdit* decimal_ = nullptr;
    QLineEdit* baseN_ = nullptr;
    QAbstractSpinBox* base_ = nullptr;
    QLabel* caption_ = nullptr;
    QLabel* dollar_ = nullptr;
    QPushButton* close_ = nullptr;
    QString missing_;
};

} // namespace soak
