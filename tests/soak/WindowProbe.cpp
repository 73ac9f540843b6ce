/*
 * Looks up the form's controls once, in the constructor, and later turns them into plain
 * WindowState snapshots that can be compared and printed. A failed lookup is only noted in
 * missing_, so Missing() has to be empty before Read or the functions for places run, as these use
 * the pointers unchecked. Those functions turn a spot in a control into window coordinates for
 * mouse events, and WidgetAt goes the other way.
 */
#include "WindowProbe.h"

#include "Input.h"
#include "ObjectNames.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace soak {

namespace {

// Each missing name is appended with a leading space, so several failures add up in one string and
// an empty string means success.
template <typename Widget> Widget* Find(QWidget* form, const char* name, QString& missing) {
    auto* widget = FindControl<Widget>(form, QString::fromLatin1(name));
    if (widget == nullptr) {
        missing += QStringLiteral(" %1").arg(QString::fromLatin1(name));
    }
    return widget;
}

// With nothing selected, Qt gives a selection start of -1 and a length of 0.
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
        return QString::fromLatin1(names::kDecimal);
    case Control::BaseN:
        return QString::fromLatin1(names::kBaseN);
    case Control::Base:
        return QString::fromLatin1(names::kBase);
    case Control::Close:
        return QString::fromLatin1(names::kClose);
    case Control::None:
        return QStringLiteral("no control");
    case Control::Other:
        break;
    }
    return QStringLiteral("another widget");
}

// An empty field counts as wholly selected, since it has nothing to select. The text "23218" needs
// start 0 and length 5.
bool FieldState::WhollySelected() const {
    return text.isEmpty() || (caret.selectionStart == 0 && caret.selectionLength == text.size());
}

// Only the three text fields have a state; Close, None and Other give nullptr, which the caller
// has to check.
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

// Compares the fields' texts alone; a moved caret, another focus or a new caption makes no
// difference.
bool WindowState::SameTexts(const WindowState& other) const {
    return decimal.text == other.decimal.text && baseN.text == other.baseN.text &&
           base.text == other.base.text;
}

QString WindowState::Describe() const {
    // All seven values go into one arg call, which replaces in a single pass, so a percent sign in
    // a field's text is not taken for a placeholder here.
    return QStringLiteral("%1; %2; %3; caption %4; dollar %5; focus %6%7")
        .arg(DescribeField(names::kDecimal, decimal), DescribeField(names::kBaseN, baseN),
             DescribeField(names::kBase, base), Quoted(caption),
             dollarShown ? QStringLiteral("shown") : QStringLiteral("hidden"), ControlName(focus),
             active ? QString() : QStringLiteral(" (window inactive)"));
}

WindowProbe::WindowProbe(QWidget* form) : form_(form) {
    decimal_ = Find<QLineEdit>(form, names::kDecimal, missing_);
    baseN_ = Find<QLineEdit>(form, names::kBaseN, missing_);
    base_ = Find<QAbstractSpinBox>(form, names::kBase, missing_);
    caption_ = Find<QLabel>(form, names::kBaseNCaption, missing_);
    dollar_ = Find<QLabel>(form, names::kDollar, missing_);
    close_ = Find<QPushButton>(form, names::kClose, missing_);
    // The editor is looked for only in a spin box that was found, because SpinEditorOf
    // dereferences its argument.
    if (base_ != nullptr && BaseEditor() == nullptr) {
        missing_ += QStringLiteral(" the editor of %1").arg(QString::fromLatin1(names::kBase));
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
    // Asks whether the label would show if the form did, so a hidden form does not read as a
    // hidden dollar sign.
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
    // The focus may be reported on the spin box or on the editor inside it; both count as the base
    // field.
    if (focused == base_ || base_->isAncestorOf(focused)) {
        return Control::Base;
    }
    return focused == close_ ? Control::Close : Control::Other;
}

QPoint WindowProbe::InWindow(const QWidget* widget, QPoint local) const {
    return widget->mapTo(widget->window(), local);
}

// The value across runs from 0 at the left to 1 at the right. In a field 100 wide, 94 are usable,
// so 0 gives x 3, 0.5 gives 49 and 1 gives 96.
QPoint WindowProbe::InsideField(Control field, double across) const {
    const QLineEdit* widget = field == Control::Decimal ? decimal_
                              : field == Control::BaseN ? baseN_
                                                        : BaseEditor();
    constexpr int kInset = 3;
    // At least 1, so that a very narrow field gives the inset and not a negative offset.
    const int usable = std::max(1, widget->width() - 2 * kInset);
    const int x = kInset + static_cast<int>(across * (usable - 1));
    return InWindow(widget, QPoint(x, widget->height() / 2));
}

QWidget* WindowProbe::WidgetAt(QPoint windowPosition) const {
    QWidget* window = form_->window();
    QWidget* child = window->childAt(windowPosition);
    // childAt gives nullptr over bare form, where the window itself is the widget hit.
    return child != nullptr ? child : window;
}

QPoint WindowProbe::OnSpinButton(SpinButton button) const {
    return InWindow(base_, SpinButtonCentre(base_, button));
}

QPoint WindowProbe::OffTheSpinButtons() const {
    // The leading :: picks the free function from Input.h; the bare name would be this member.
    return InWindow(base_, ::OffTheSpinButtons(base_));
}

} // namespace soak
