#include "NativeForm.h"

#include "NativeButton.h"
#include "NativeEdit.h"
#include "NativeLabel.h"
#include "NativeSpinEdit.h"
#include "internal/Accessibility.h"
#include "internal/FontHeight.h"
#include "internal/FormLayout.h"
#include "internal/ProgramIcon.h"
#include "internal/TabOrder.h"
#include "internal/Win1252Text.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

namespace {

// The form's own scroll bars rather than a QScrollArea: a scroll area puts its
// viewport and a content widget between the form and its controls, and Qt's
// accessibility shows the scroll area, the viewport and the content widget as
// three nested nodes between the window and its controls (which the tests and
// screen readers find as the window's children, the hint label left out of
// them), with the bars' two containers beside them.
// Inside a scroll area the controls would not be the form's children, which
// the focus, the menu hand-over and the form's own accessibility rely on.
QScrollBar* NewScrollBar(Qt::Orientation orientation, QWidget* form) {
    auto* bar = new QScrollBar(orientation, form);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->hide();
    return bar;
}

// The font a form definition names, on top of the toolkit's default font.
QFont FontOf(const TFormSettings& settings) {
    QFont font = QApplication::font();
    if (*settings.FontName != '\0') {
        font.setFamilies({FromWin1252(settings.FontName)});
    }
    if (settings.FontHeight != 0) {
        font.setPixelSize(std::abs(settings.FontHeight));
    }
    return font;
}

// Ends every connection of the signal of the form's controls of one kind.
template <class Control, class Signal> void DisconnectEvents(const QWidget& form, Signal signal) {
    for (const Control* control : form.findChildren<Control*>()) {
        QObject::disconnect(control, signal, nullptr, nullptr);
    }
}

} // namespace

namespace native {

Form::Form(QWidget* parent)
    : QWidget(parent), horizontal_(NewScrollBar(Qt::Horizontal, this)),
      vertical_(NewScrollBar(Qt::Vertical, this)) {
    InstallControlsAccessibility();
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    const auto scroll = [this] { ScrollTo({horizontal_->value(), vertical_->value()}); };
    connect(horizontal_, &QScrollBar::valueChanged, this, scroll);
    connect(vertical_, &QScrollBar::valueChanged, this, scroll);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*before*/, QWidget* now) { ScrollIntoView(now); });
}

// The form's font becomes the application's before any control exists: a
// line edit lays out its empty text in the application font while it is
// being constructed, before its form's font reaches it, and in the form's own
// font that layout loads no font of its own; widgets outside the form, such
// as a field's context menu, use it as well.
Form::Form(const TFormSettings& settings) : Form() {
    const QFont font = FontOf(settings);
    QApplication::setFont(font);
    setFont(font);
    setObjectName(QString::fromLatin1(settings.Name));
    resize(settings.Width, settings.Height);
    SetPosition(settings.Position);
    SetFormStyle(settings.FormStyle);
    setWindowTitle(FromWin1252(settings.Caption));
    setAccessibleDescription(FromWin1252(settings.Hint));
    const QIcon icon = ProgramIcon(settings.Icon);
    if (!icon.isNull()) {
        setWindowIcon(icon);
    }
}

// QWidget's destructor, which runs after this one, still moves the focus and
// deletes the controls; by then neither the focus signal nor a control's event
// may reach this form.
Form::~Form() {
    QObject::disconnect(qApp, nullptr, this, nullptr);
    for (const QObject* control : findChildren<QObject*>()) {
        QObject::disconnect(control, nullptr, this, nullptr);
    }
}

TFormStyle Form::FormStyle() const {
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? fsStayOnTop : fsNormal;
}

void Form::SetFormStyle(TFormStyle style) {
    setWindowFlag(Qt::WindowStaysOnTopHint, style == fsStayOnTop);
}

int Form::FontHeight() const {
    return FontHeightOf(*this);
}

void Form::SetFontHeight(int height) {
    SetFontHeightOf(*this, height);
}

void Form::setVisible(bool visible) {
    if (visible && !everShown_) {
        everShown_ = true;
        outerSize_ = size();
        PlaceOnDesktop();
    }
    QWidget::setVisible(visible);
    if (visible) {
        FitOuterSize();
        UpdateScrollBars();
    }
}

void Form::PlaceOnDesktop() {
    if (position_ != poDesktopCenter) {
        return;
    }
    const QScreen* display = screen();
    if (display == nullptr) {
        return;
    }
    const QRect desktop = display->virtualGeometry();
    move(CentredStart(desktop.x(), desktop.width(), outerSize_.width()),
         CentredStart(desktop.y(), desktop.height(), outerSize_.height()));
}

// The frame margins are known only once the window manager has framed the
// window; every geometry or state event asks again. While the frame is being
// built the toolkit may report passing margins (mutter through XWayland moves
// the frame round the window before it publishes the real ones), so the
// client area follows each new set of margins. A size the user gives the
// window keeps the margins as they are and so is never undone.
void Form::FitOuterSize() {
    if (windowHandle() == nullptr || isMaximized() || isFullScreen()) {
        return;
    }
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull() || frame == fittedFrame_) {
        return;
    }
    fittedFrame_ = frame;
    resize(outerSize_.shrunkBy(frame));
}

bool Form::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
    case QEvent::Expose:
    case QEvent::UpdateRequest:
        if (everShown_) {
            FitOuterSize();
        }
        break;
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        if (isVisible()) {
            UpdateScrollBars();
        }
        break;
    default:
        break;
    }
    return handled;
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateScrollBars();
}

// Qt 6.11 hands a right click's menu event to the widget that the pointer last
// moved over or entered rather than to the one clicked: to the form itself
// when the pointer has not moved since it entered the window, so the field
// under it would open no menu. The event goes on to the control under the
// pointer, once: one that does not take it hands it back here, where it ends.
void Form::contextMenuEvent(QContextMenuEvent* event) {
    QWidget* control = childAt(event->pos());
    if (event->reason() != QContextMenuEvent::Mouse || control == nullptr || passingMenuOn_) {
        event->ignore();
        return;
    }
    QContextMenuEvent atControl(event->reason(), control->mapFrom(this, event->pos()),
                                event->globalPos(), event->modifiers());
    passingMenuOn_ = true;
    QCoreApplication::sendEvent(control, &atControl);
    passingMenuOn_ = false;
    event->setAccepted(atControl.isAccepted());
}

QList<QWidget*> Form::Controls() const {
    QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    controls.removeAll(horizontal_);
    controls.removeAll(vertical_);
    return controls;
}

// The size the client area needs to show every control at its own place.
QSize Form::ControlsExtent() const {
    QRect extent;
    for (const QWidget* control : Controls()) {
        extent = extent.united(control->geometry().translated(scrolled_));
    }
    return {std::max(0, extent.right() + 1), std::max(0, extent.bottom() + 1)};
}

void Form::UpdateScrollBars() {
    const QSize needed = ControlsExtent();
    const int thickness = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const auto [across, down] = ScrollBarsFor({needed.width(), needed.height()},
                                              {width(), height()}, {thickness, thickness});
    const QSize view(width() - (down ? thickness : 0), height() - (across ? thickness : 0));

    horizontal_->setGeometry(0, view.height(), view.width(), thickness);
    horizontal_->setRange(0, across ? needed.width() - view.width() : 0);
    horizontal_->setPageStep(view.width());
    horizontal_->setVisible(across);
    vertical_->setGeometry(view.width(), 0, thickness, view.height());
    vertical_->setRange(0, down ? needed.height() - view.height() : 0);
    vertical_->setPageStep(view.height());
    vertical_->setVisible(down);
    horizontal_->raise();
    vertical_->raise();
    ScrollTo({horizontal_->value(), vertical_->value()});
}

void Form::ScrollTo(QPoint offset) {
    const QPoint by = scrolled_ - offset;
    if (by.isNull()) {
        return;
    }
    scrolled_ = offset;
    for (QWidget* control : Controls()) {
        control->move(control->pos() + by);
    }
}

void Form::ScrollIntoView(QWidget* focused) {
    QWidget* control = focused;
    while (control != nullptr && control->parentWidget() != this) {
        control = control->parentWidget();
    }
    if (control == nullptr) {
        return;
    }
    const QRect place = control->geometry();
    const int viewWidth = width() - (vertical_->isVisible() ? vertical_->width() : 0);
    const int viewHeight = height() - (horizontal_->isVisible() ? horizontal_->height() : 0);
    const QRect content = place.translated(scrolled_);
    horizontal_->setValue(
        OffsetShowing(scrolled_.x(), content.left(), content.right() + 1, viewWidth));
    vertical_->setValue(
        OffsetShowing(scrolled_.y(), content.top(), content.bottom() + 1, viewHeight));
}

// The controls' events end before their public faces go; QWidget's
// destructor still moves the focus and deletes the controls, which may write
// a text and so emit their events.
void Form::PrepareDestroy() {
    DisconnectEvents<Edit>(*this, &Edit::OnChange);
    DisconnectEvents<SpinEdit>(*this, &SpinEdit::OnChange);
    DisconnectEvents<Button>(*this, &Button::OnClick);
}

template <class Control>
Control& Form::AddControl(const char* name, const TBounds& bounds, int tabOrder) {
    auto* control = new Control(this);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    if (tabOrder >= 0) {
        tabOrder_.emplace_back(tabOrder, control);
    }
    return *control;
}

template Edit& Form::AddControl<Edit>(const char*, const TBounds&, int);
template SpinEdit& Form::AddControl<SpinEdit>(const char*, const TBounds&, int);
template Button& Form::AddControl<Button>(const char*, const TBounds&, int);

Label& Form::AddLabel(const TLabelSettings& settings) {
    auto& label = AddControl<Label>(settings.Name, settings.Bounds, -1);
    if (settings.FontHeight != 0) {
        label.SetFontHeight(settings.FontHeight);
    }
    SetFocusControlLater(label, settings.FocusControl);
    return label;
}

void Form::SetFocusControlLater(Label& label, const char* controlName) {
    if (*controlName != '\0') {
        focusControls_.emplace_back(&label, QString::fromLatin1(controlName));
    }
}

// The Tab cycle in the definition's tab order (equal orders as added), and
// each label's field, found by its name among the form's controls. Qt's focus
// chain is a ring in which the form, taking no focus, marks no start, so the
// first control in tab order is made the form's focus control: its first
// activation gives that control the focus.
void Form::FinishCreate() {
    SortByTabOrder(tabOrder_);
    for (std::size_t i = 1; i < tabOrder_.size(); ++i) {
        QWidget::setTabOrder(tabOrder_[i - 1].second, tabOrder_[i].second);
    }
    if (!tabOrder_.empty()) {
        tabOrder_.front().second->setFocus(Qt::OtherFocusReason);
    }
    for (const auto& [label, controlName] : focusControls_) {
        label->SetFocusControl(findChild<QWidget*>(controlName, Qt::FindDirectChildrenOnly));
    }
    tabOrder_.clear();
    focusControls_.clear();
}

} // namespace native
