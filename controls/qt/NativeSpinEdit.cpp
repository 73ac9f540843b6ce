#include "NativeSpinEdit.h"

#include "internal/FocusCorrection.h"
#include "internal/KeyEvents.h"
#include "internal/LineText.h"
#include "internal/TypedText.h"
#include "internal/Win1252Text.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionSpinBox>

namespace {

constexpr char16_t kEnter = u'\r';

// What a key types as the edit control sees it: with Ctrl held, a letter types
// its control character (Ctrl+V is 22), whatever text the event carries.
QString TypedBy(const QKeyEvent& event) {
    const bool control = event.modifiers().testFlag(Qt::ControlModifier) &&
                         !event.modifiers().testFlag(Qt::AltModifier);
    if (control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
        return QString(QChar(event.key() - Qt::Key_A + 1));
    }
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        return QString(QChar(kEnter));
    }
    return event.text();
}

} // namespace

namespace native {

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::TextChanged);
    repeatTimer_.setTimerType(Qt::PreciseTimer);
    repeatTimer_.setSingleShot(true);
    connect(&repeatTimer_, &QTimer::timeout, this, &SpinEdit::RepeatStep);
}

void SpinEdit::TextChanged(const QString& text) {
    if (!realChange_(text)) {
        return;
    }
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, Value());
        QAccessible::updateAccessibility(&event);
    }
    emit OnChange(this);
}

std::string SpinEdit::Text() const {
    return LineText(*lineEdit());
}

std::int32_t SpinEdit::Value() const {
    return SpinValueOf(Text(), range_);
}

void SpinEdit::SetValue(std::int64_t value) {
    WriteLineText(*lineEdit(), SpinTextOf(value, range_));
}

void SpinEdit::stepBy(int steps) {
    SetValue(SteppedValue(Value(), steps, increment_));
}

// Both buttons always work; at a limit their write simply changes nothing.
QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

// The base class draws a button sunk from its own press state, which this
// field does not use: it draws the held button sunk while the pointer is on it,
// as a push button does.
void SpinEdit::initStyleOption(QStyleOptionSpinBox* option) const {
    QAbstractSpinBox::initStyleOption(option);
    if (pressed_ == QStyle::SC_None) {
        return;
    }
    option->activeSubControls = pressed_;
    option->state.setFlag(QStyle::State_Sunken, pointerOnPressed_);
}

bool SpinEdit::Refuses(const QString& typed) const {
    return SpinRefuses(Utf16Of(typed), Utf16Of(locale().decimalPoint()));
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        stepBy(1);
        return;
    case Qt::Key_Down:
        stepBy(-1);
        return;
    case Qt::Key_PageUp: // the base class would step by 10
    case Qt::Key_PageDown:
        event->ignore();
        return;
    default:
        break;
    }
    if (Refuses(TypedBy(*event))) {
        QApplication::beep();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

// The base class hands input method events straight to its edit area, so
// their text is filtered here, before it.
bool SpinEdit::event(QEvent* event) {
    if (event->type() == QEvent::InputMethod) {
        auto* input = static_cast<QInputMethodEvent*>(event);
        if (Refuses(input->commitString())) {
            QApplication::beep();
            ReplaceCommitString(*input, QString());
        }
    }
    return QAbstractSpinBox::event(event);
}

// Only the buttons and the arrow keys step; the wheel scrolls whatever holds
// this field.
void SpinEdit::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void SpinEdit::focusInEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusInEvent(event);
    if (focusSelection_.SelectOnArrival(*event)) {
        selectAll();
        return;
    }
    if (event->reason() == Qt::MouseFocusReason) {
        // The press that brought the focus is delivered right after this
        // event; if it lands on a button, mousePressEvent selects the text.
        focusCameWithClick_ = true;
        QTimer::singleShot(0, this, [this] { focusCameWithClick_ = false; });
    }
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    focusSelection_.FocusLeft(*event);
    ReleaseButton();
    QAbstractSpinBox::focusOutEvent(event);
    const QWidget* next = QApplication::focusWidget();
    const bool staysInWindow = next != nullptr && next != this && next->window() == window();
    if (CorrectsOnFocusLoss(staysInWindow, Value(), range_)) {
        SetValue(Value());
    }
}

void SpinEdit::hideEvent(QHideEvent* event) {
    ReleaseButton();
    QAbstractSpinBox::hideEvent(event);
}

QStyle::SubControl SpinEdit::ButtonAt(const QPoint& position) const {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    const QStyle::SubControl hit =
        style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, position, this);
    return hit == QStyle::SC_SpinBoxUp || hit == QStyle::SC_SpinBoxDown ? hit : QStyle::SC_None;
}

void SpinEdit::Step(QStyle::SubControl button) {
    stepBy(button == QStyle::SC_SpinBoxUp ? 1 : -1);
}

void SpinEdit::mousePressEvent(QMouseEvent* event) {
    const QStyle::SubControl button = ButtonAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || button == QStyle::SC_None ||
        pressed_ != QStyle::SC_None) {
        QAbstractSpinBox::mousePressEvent(event);
        return;
    }
    event->accept();
    // Qt's click focus has already moved the focus in, before this press.
    if (focusCameWithClick_) {
        selectAll();
    }
    PressButton(button);
}

void SpinEdit::PressButton(QStyle::SubControl button) {
    pressed_ = button;
    pointerOnPressed_ = true;
    pressedAt_.start();
    heldRepeat_ = {};
    repeatTimer_.start(MsUntilNextStep(0));
    update();
}

// Each step falls due by the time since the press, so a late delivery pushes
// no later step back.
void SpinEdit::RepeatStep() {
    const auto held = static_cast<int>(pressedAt_.elapsed());
    if (heldRepeat_.StepFallsDue(held) && pointerOnPressed_) {
        Step(pressed_);
    }
    repeatTimer_.start(MsUntilNextStep(held));
}

void SpinEdit::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ == QStyle::SC_None) {
        QAbstractSpinBox::mouseMoveEvent(event);
        return;
    }
    const bool onPressed = ButtonAt(event->position().toPoint()) == pressed_;
    if (onPressed != pointerOnPressed_) {
        pointerOnPressed_ = onPressed;
        update();
    }
}

void SpinEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || pressed_ == QStyle::SC_None) {
        QAbstractSpinBox::mouseReleaseEvent(event);
        return;
    }
    const QStyle::SubControl button = pressed_;
    const bool onPressed = ButtonAt(event->position().toPoint()) == button;
    ReleaseButton();
    if (onPressed) {
        Step(button);
    }
}

void SpinEdit::ReleaseButton() {
    repeatTimer_.stop();
    if (pressed_ != QStyle::SC_None) {
        pressed_ = QStyle::SC_None;
        update();
    }
}

} // namespace native
