#include "FormDriver.h"

#include "SpinButtons.h"
#include "Unit1.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

Step click(const char* controlName) {
    return {Step::Kind::Click, QString::fromLatin1(controlName)};
}
Step type(const QString& characters) {
    return {Step::Kind::Type, characters};
}
Step paste(const QString& clipboardText) {
    return {Step::Kind::Paste, clipboardText};
}
Step key(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) {
    return {Step::Kind::Key, text, qtKey, modifiers};
}
Step ctrl(char letter) {
    const int offset = letter - 'A';
    return key(Qt::Key_A + offset, QString(QChar(offset + 1)), Qt::ControlModifier);
}
Step tab() {
    return key(Qt::Key_Tab, QStringLiteral("\t"));
}
Step backtab() {
    return key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
}
Step selectAll() {
    return ctrl('A');
}
Step backspace() {
    return key(Qt::Key_Backspace, QStringLiteral("\b"));
}
Step del() {
    return key(Qt::Key_Delete, QStringLiteral("\x7f"));
}
Step spinUpButton() {
    return {Step::Kind::Spin, {}, +1};
}
Step spinDownButton() {
    return {Step::Kind::Spin, {}, -1};
}

namespace {

QWidget* findFormWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Form1"))
            return widget;
    }
    return nullptr;
}

// The Qt key that types `c`: Key_A..Key_Z for ASCII letters of either case;
// any other character, digits included, has its Unicode value as key code.
int keyFor(QChar c) {
    if (c.isLetter() && c.unicode() < 128)
        return Qt::Key_A + (c.toUpper().unicode() - 'A');
    return c.unicode();
}

} // namespace

FormDriver::FormDriver(Activation activation) : form_(std::make_unique<TForm1>()) {
    Form1 = form_.get();
    window_ = findFormWindow();
    QTEST_ASSERT(window_);
    formIsWindow_ = static_cast<void*>(window_.data()) == static_cast<void*>(form_.get());
    window_->show();
    if (activation == Activation::Requested)
        window_->activateWindow();
    QTEST_ASSERT(QTest::qWaitForWindowActive(window_));
}

FormDriver::~FormDriver() {
    // Closing may have deleted the window; then it was the form itself.
    if (formIsWindow_ && !window_)
        (void)form_.release();
    form_.reset();
    Form1 = nullptr;
}

template <class T> T* FormDriver::find(const char* name) const {
    auto* widget = window_->findChild<T*>(QString::fromLatin1(name));
    QTEST_ASSERT(widget);
    return widget;
}

QLineEdit* FormDriver::edit1() const {
    return find<QLineEdit>("Edit1");
}
QLineEdit* FormDriver::edit2() const {
    return find<QLineEdit>("Edit2");
}
QAbstractSpinBox* FormDriver::spinEdit1() const {
    return find<QAbstractSpinBox>("SpinEdit1");
}
QLabel* FormDriver::label2() const {
    return find<QLabel>("Label2");
}
QLabel* FormDriver::dollar() const {
    return find<QLabel>("LDollar");
}

QLineEdit* FormDriver::spinEditor() const {
    auto* editor = spinEdit1()->findChild<QLineEdit*>();
    QTEST_ASSERT(editor);
    return editor;
}

QWidget* FormDriver::control(const QString& name) const {
    auto* widget = window_->findChild<QWidget*>(name);
    QTEST_ASSERT(widget);
    return widget;
}

void FormDriver::run(const Steps& steps) {
    for (const Step& step : steps)
        run(step);
}

void FormDriver::run(const Step& step) {
    switch (step.kind) {
    case Step::Kind::Click:
        click(control(step.text));
        break;
    case Step::Kind::Key:
        typeKey(step.key, step.text, step.modifiers);
        break;
    case Step::Kind::Type:
        typeText(step.text);
        break;
    case Step::Kind::Paste:
        QGuiApplication::clipboard()->setText(step.text);
        run(ctrl('V'));
        break;
    case Step::Kind::Spin:
        pressSpinButton(step.key);
        releaseMouseAt(spinButtonCentre(step.key));
        break;
    }
}

void FormDriver::typeKey(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) {
    QTest::sendKeyEvent(QTest::Click, window_->windowHandle(), static_cast<Qt::Key>(qtKey), text,
                        modifiers);
}

void FormDriver::typeText(const QString& characters) {
    for (QChar c : characters)
        typeKey(keyFor(c), QString(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
}

void FormDriver::clickAt(QWidget* widget, QPoint position) {
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(window_, position));
}

void FormDriver::click(QWidget* widget) {
    // A click into the base field goes into its text area, clear of the buttons.
    QWidget* target = widget == spinEdit1() ? spinEditor() : widget;
    clickAt(target, target->rect().center());
}

QPoint FormDriver::spinButtonCentre(int direction) const {
    QAbstractSpinBox* spin = spinEdit1();
    return spin->mapTo(window_, SpinButtonCentre(spin, direction > 0));
}

void FormDriver::pressSpinButton(int direction) {
    QTest::mousePress(window_->windowHandle(), Qt::LeftButton, {}, spinButtonCentre(direction));
}

void FormDriver::moveMouseTo(QPoint windowPosition) {
    QTest::mouseMove(window_->windowHandle(), windowPosition);
}

void FormDriver::releaseMouseAt(QPoint windowPosition) {
    QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, {}, windowPosition);
}

QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}
