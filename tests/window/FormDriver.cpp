/*
 * Builds the converter form, finds its window among the application's top-level widgets, and turns
 * each request into a widget lookup or an input step on that window. Lookups go by object name and
 * assert, so a missing control stops the test instead of handing back null. Positions for press,
 * move and release are in window coordinates, because those actions are sent to the window and not
 * to the spin box.
 */
#include "FormDriver.h"

#include "ObjectNames.h"
#include "Tables.h"
#include "Unit1.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

QString StartText(const char* key) {
    return QString::fromStdString(tables::ControlByKey(key).text);
}

namespace {

QWidget* FindFormWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(names::kForm)) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

FormDriver::FormDriver(Activation activation) : form_(std::make_unique<TForm1>()) {
    // Form1 only borrows the form that form_ owns; the destructor clears it again.
    Form1 = form_.get();
    window_ = FindFormWindow();
    QTEST_ASSERT(window_);
    if (activation == Activation::Requested) {
        QTEST_ASSERT(ShowActive(window_));
    } else {
        window_->show();
        QTEST_ASSERT(QTest::qWaitForWindowActive(window_, kPatienceMs));
    }
}

FormDriver::~FormDriver() {
    // Form1 still points at the form while the form's destructor runs, and is cleared afterwards
    // so that no dangling pointer stays behind for the next driver.
    form_.reset();
    Form1 = nullptr;
}

template <class T> T* FormDriver::Find(const char* name) const {
    auto* widget = FindControl<T>(window_, QString::fromLatin1(name));
    QTEST_ASSERT(widget);
    return widget;
}

QLineEdit* FormDriver::Edit1() const {
    return Find<QLineEdit>(names::kDecimal);
}
QLineEdit* FormDriver::Edit2() const {
    return Find<QLineEdit>(names::kBaseN);
}
QAbstractSpinBox* FormDriver::SpinEdit1() const {
    return Find<QAbstractSpinBox>(names::kBase);
}
QLabel* FormDriver::Label2() const {
    return Find<QLabel>(names::kBaseNCaption);
}
QLabel* FormDriver::Dollar() const {
    return Find<QLabel>(names::kDollar);
}

QLineEdit* FormDriver::SpinEditor() const {
    auto* editor = SpinEditorOf(SpinEdit1());
    QTEST_ASSERT(editor);
    return editor;
}

QWidget* FormDriver::Control(const QString& name) const {
    auto* widget = FindControl(window_, name);
    QTEST_ASSERT(widget);
    return widget;
}

void FormDriver::Run(const Steps& steps) const {
    RunSteps(window_, steps);
}

void FormDriver::Run(const Step& step) const {
    RunStep(window_, step);
}

void FormDriver::ClickAt(QWidget* widget, QPoint position) const {
    ::ClickAt(widget, position);
}

void FormDriver::Click(QWidget* widget) const {
    QWidget* area = TextAreaOf(widget);
    ::ClickAt(area, area->rect().center());
}

QPoint FormDriver::SpinButtonCentre(SpinButton button) const {
    QAbstractSpinBox* spin = SpinEdit1();
    // The free function answers in the spin box's own coordinates; mapTo turns the point into the
    // window coordinates that PressAt, MoveTo and ReleaseAt need here.
    return spin->mapTo(window_, ::SpinButtonCentre(spin, button));
}

QPoint FormDriver::OffTheSpinButtons() const {
    QAbstractSpinBox* spin = SpinEdit1();
    return spin->mapTo(window_, ::OffTheSpinButtons(spin));
}

void FormDriver::PressSpinButton(SpinButton button) const {
    PressAt(window_, SpinButtonCentre(button));
}

void FormDriver::MoveMouseTo(QPoint windowPosition) const {
    MoveTo(window_, windowPosition);
}

void FormDriver::ReleaseMouseAt(QPoint windowPosition) const {
    ReleaseAt(window_, windowPosition);
}
