#include "WindowProbe.h"

#include "Input.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace soak {

namespace {

template <typename Widget> Widget* Find(QWidget* form, const char* name, QString& missing) {
    auto* widget = FindControl<Widget>(form, QString::fromLatin1(name));
    if (widget == nullptr) {
        missing += QStringLiteral(" %1").arg(QString::fromLatin1(name));
    }
    return widget;
}

FieldState ReadField(const QLineEdit* edit) {
    Caret caret;
    caret.position = edit->cursorPosition();
    caret.selectionStart = edit->selectionStart();
    caret.selectionLength = edit->selectionLength();
    return {edit->text(), caret};
}

QString DescribeField(const char* name, const FieldState& field) {
    return QStringLiteral("%1 %2 (caret %3, selection %4+%5)")
        .arg(QString::fromLatin1(name), Quoted(field.text))
        .arg(field.caret.position)
        .arg(field.caret.selectionStart)
        .arg(field.caret.selectionLength);
}

} // namespace

QString ControlName(Control control) {
    switch (control) {
    case Control::Decimal:
        return QStringLiteral("Edit1");
    case Control::BaseN:
        return QStringLiteral("Edit2");
    case Control::Base:
        return QStringLiteral("SpinEdit1");
    case Control::Close:
        return QStringLiteral("Button3");
    case Control::None:
        return QStringLiteral("no control");
    case Control::Other:
        break;
    }
    return QStringLiteral("another widget");
}

bool FieldState::WhollySelected() const {
    return text.isEmpty() || (caret.selectionStart == 0 && caret.selectionLength == text.size());
}

const FieldState* WindowState::Field(Control control) const {
    switch (control) {
    case Control::Decimal:
        return &decimal;
    case Control::BaseN:
        return &baseN;
    case Control::Base:
        return &base;
    default:
        return nullptr;
    }
}

bool WindowState::SameTexts(const WindowState& other) const {
    return decimal.text == other.decimal.text && baseN.text == other.baseN.text &&
           base.text == other.base.text;
}

QString WindowState::Describe() const {
    return QStringLiteral("%1; %2; %3; caption %4; dollar %5; focus %6%7")
        .arg(DescribeField("Edit1", decimal), DescribeField("Edit2", baseN),
             DescribeField("SpinEdit1", base), Quoted(caption),
             dollarShown ? QStringLiteral("shown") : QStringLiteral("hidden"), ControlName(focus),
             active ? QString() : QStringLiteral(" (window inactive)"));
}

WindowProbe::WindowProbe(QWidget* form) : form_(form) {
    decimal_ = Find<QLineEdit>(form, "Edit1", missing_);
    baseN_ = Find<QLineEdit>(form, "Edit2", missing_);
    base_ = Find<QAbstractSpinBox>(form, "SpinEdit1", missing_);
    caption_ = Find<QLabel>(form, "Label2", missing_);
    dollar_ = Find<QLabel>(form, "LDollar", missing_);
    close_ = Find<QPushButton>(form, "Button3", missing_);
    if (base_ != nullptr && BaseEditor() == nullptr) {
        missing_ += QStringLiteral(" the editor of SpinEdit1");
    }
}

QLineEdit* WindowProbe::BaseEditor() const {
    return SpinEditorOf(base_);
}

WindowState WindowProbe::Read() const {
    WindowState state;
    state.decimal = ReadField(decimal_);
    state.baseN = ReadField(baseN_);
    state.base = ReadField(BaseEditor());
    state.caption = caption_->text();
    state.dollarShown = dollar_->isVisibleTo(form_);
    state.active = form_->isActiveWindow();
    state.visible = form_->isVisible();
    // While another window is active the form still knows the control that
    // gets the focus back on its next activation.
    state.focus = Classify(state.active ? QApplication::focusWidget() : form_->focusWidget());
    return state;
}

Control WindowProbe::Classify(const QWidget* focused) const {
    if (focused == nullptr) {
        return Control::None;
    }
    if (focused == decimal_) {
        return Control::Decimal;
    }
    if (focused == baseN_) {
        return Control::BaseN;
    }
    if (focused == base_ || base_->isAncestorOf(focused)) {
        return Control::Base;
    }
    return focused == close_ ? Control::Close : Control::Other;
}

QPoint WindowProbe::InWindow(const QWidget* widget, QPoint local) const {
    return widget->mapTo(widget->window(), local);
}

QPoint WindowProbe::InsideField(Control field, double across) const {
    const QLineEdit* widget = field == Control::Decimal ? decimal_
                              : field == Control::BaseN ? baseN_
                                                        : BaseEditor();
    constexpr int kInset = 3;
    const int usable = std::max(1, widget->width() - 2 * kInset);
    const int x = kInset + static_cast<int>(across * (usable - 1));
    return InWindow(widget, QPoint(x, widget->height() / 2));
}

QWidget* WindowProbe::WidgetAt(QPoint windowPosition) const {
    QWidget* window = form_->window();
    QWidget* child = window->childAt(windowPosition);
    return child != nullptr ? child : window;
}

QPoint WindowProbe::OnSpinButton(bool up) const {
    return InWindow(base_, SpinButtonCentre(base_, up ? SpinButton::Up : SpinButton::Down));
}

QPoint WindowProbe::OffTheSpinButtons() const {
    // Bare form below the base field's buttons, clear of every other control.
    constexpr int kBelow = 12;
    return InWindow(base_, QPoint(base_->width() - 5, base_->height() + kBelow));
}

} // namespace soak
