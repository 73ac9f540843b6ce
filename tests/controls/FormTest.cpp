// The form and its simple controls: placement, stacking, scroll bars, focus,
// right-click menus, fonts, self-sizing labels and the button's keys.

#include "Expectations.h"
#include "Input.h"
#include "NativeButton.h"
#include "NativeEdit.h"
#include "NativeForm.h"
#include "NativeLabel.h"
#include "Table.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <memory>

namespace {

using expected::kOuterSize;
// The scroll bar rows are worked out from this corner: a client area of 137 by 83 just holds the
// control, so a change here has to be carried over to them.
constexpr QRect kControlPlace(16, 62, 121, 21); // reaches to 137, 83

} // namespace

// Qt Test runs each private slot as a test of its own. A slot ending in _data fills the rows for
// the slot of the same name, so the two names must stay in step, and the test then runs once per
// row.
class FormTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test and each data row, so a row can delete or
    // move controls without the next one noticing.
    void init();
    void cleanup();

    void centredOnTheVirtualDesktopAtFirstShow();
    void laterShowsKeepThePlace();
    void designedPositionIsLeftAlone();
    void stayOnTopAsksToBeAboveOtherWindows();

    void scrollBarsAppearWhenTheClientAreaIsSmaller_data();
    void scrollBarsAppearWhenTheClientAreaIsSmaller();
    void scrollingMovesTheControlsAndBack();
    void focusScrollsTheControlIntoView();

    void formIsNotInTheTabCycle();
    void rightClickMenuGoesToTheControlUnderThePointer_data();
    void rightClickMenuGoesToTheControlUnderThePointer();
    void formIsAnnouncedAsAWindow_data();
    void formIsAnnouncedAsAWindow();
    void labelShowingTheDescriptionIsNoChildOfTheForm_data();
    void labelShowingTheDescriptionIsNoChildOfTheForm();
    void fontHeightIsThePixelSizeOfTheCharacters();
    void labelSizesItselfToItsCaption();
    void labelTakesTheSizeOfAPlainQLabel_data();
    void labelTakesTheSizeOfAPlainQLabel();

    void buttonArrowKeysMoveTheFocus_data();
    void buttonArrowKeysMoveTheFocus();
    void buttonClicksByKey_data();
    void buttonClicksByKey();

private:
    QList<QScrollBar*> VisibleScrollBars() const;

    // Owns the controls below through Qt's parent relation; the plain pointers must not be deleted
    // in cleanup as well.
    std::unique_ptr<native::Form> form_;
    native::Edit* first_ = nullptr;
    native::Button* button_ = nullptr;
    native::Edit* last_ = nullptr;
};

// The form is left hidden, because several tests set something up that must be in place before the
// first show. The order of creation is also the tab order: first_, button_, last_. The focus tests
// rely on it.
void FormTest::init() {
    form_ = std::make_unique<native::Form>();
    form_->resize(kOuterSize);
    first_ = new native::Edit(form_.get());
    first_->setGeometry(kControlPlace);
    button_ = new native::Button(form_.get());
    button_->setGeometry(184, 8, 75, 25);
    last_ = new native::Edit(form_.get());
    // The rightmost edge of the three controls, 184 + 121 = 305, which decides how far the form
    // can scroll sideways.
    last_->setGeometry(184, 62, 121, 21);
}

// Deleting the form also deletes the controls and the labels that a test has added to it. The
// pointers to them are stale until init sets them again.
void FormTest::cleanup() {
    form_.reset();
}

void FormTest::centredOnTheVirtualDesktopAtFirstShow() {
    form_->SetPosition(poDesktopCenter);
    QVERIFY(ShowActive(form_.get()));
    // The virtual geometry spans all screens together and need not begin at 0, 0, so its corner is
    // added to the offset. The division drops a half pixel: 601 pixels left over put the form 300
    // from the edge.
    const QRect desktop = form_->screen()->virtualGeometry();
    const QPoint expected(desktop.x() + (desktop.width() - kOuterSize.width()) / 2,
                          desktop.y() + (desktop.height() - kOuterSize.height()) / 2);
    QCOMPARE(form_->pos(), expected);
    QCOMPARE(form_->frameGeometry().size(), kOuterSize);
}

void FormTest::laterShowsKeepThePlace() {
    form_->SetPosition(poDesktopCenter);
    QVERIFY(ShowActive(form_.get()));
    // A place that centring would hardly give, so a second centring at the next show would be
    // seen.
    form_->move(5, 7);
    form_->hide();
    QVERIFY(ShowActive(form_.get()));
    QCOMPARE(form_->pos(), QPoint(5, 7));
}

// SetPosition is not called here, so this covers the position a form starts out with: a move
// before the first show has to survive it.
void FormTest::designedPositionIsLeftAlone() {
    form_->move(30, 40);
    QVERIFY(ShowActive(form_.get()));
    QCOMPARE(form_->pos(), QPoint(30, 40));
}

void FormTest::stayOnTopAsksToBeAboveOtherWindows() {
    QCOMPARE(form_->FormStyle(), fsNormal);
    form_->SetFormStyle(fsStayOnTop);
    QVERIFY(form_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(form_->FormStyle(), fsStayOnTop);
}

// A widget counts as visible only while its window is shown, so the form must be shown first;
// otherwise the list is empty whatever the size. The list is a snapshot and has to be fetched
// again after a resize.
QList<QScrollBar*> FormTest::VisibleScrollBars() const {
    QList<QScrollBar*> visible;
    for (QScrollBar* bar : form_->findChildren<QScrollBar*>()) {
        if (bar->isVisible()) {
            visible.append(bar);
        }
    }
    return visible;
}

void FormTest::scrollBarsAppearWhenTheClientAreaIsSmaller_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("across");
    QTest::addColumn<bool>("down");
    Row("large enough", QSize(400, 200), false, false);
    // The boundary itself: 16 + 121 = 137 and 62 + 21 = 83, so one pixel less on either side would
    // call for a bar.
    Row("exactly large enough", QSize(137, 83), false, false);
    Row("too narrow", QSize(100, 200), true, false);
    Row("too low", QSize(400, 60), false, true);
    Row("both", QSize(100, 60), true, true);
    // 140 would hold the 137 pixels across, but 70 is less than 83, so a vertical bar comes. It
    // takes its own width from the 140, and with a bar wider than 3 pixels the horizontal one is
    // needed too.
    Row("the vertical bar makes the width too small", QSize(140, 70), true, true);
}

void FormTest::scrollBarsAppearWhenTheClientAreaIsSmaller() {
    QFETCH(QSize, size);
    QFETCH(bool, across);
    QFETCH(bool, down);
    // Qt takes a deleted child off its parent's list, so the form does not delete these two again.
    // Both pointers are stale for the rest of the test.
    delete last_; // one control alone, so that its corner sets the extent
    delete button_;
    QVERIFY(ShowActive(form_.get()));
    form_->resize(size);
    bool shownAcross = false;
    bool shownDown = false;
    // The conditional picks the variable that the assignment sets, so each bar found marks its own
    // direction.
    for (const QScrollBar* bar : VisibleScrollBars()) {
        (bar->orientation() == Qt::Horizontal ? shownAcross : shownDown) = true;
        // A bar that took the focus would draw it away from the controls when clicked or reached
        // by Tab.
        QCOMPARE(bar->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(shownAcross, across);
    QCOMPARE(shownDown, down);
    // Bars that have just appeared stand at their start, so the control has neither moved nor
    // shrunk.
    QCOMPARE(first_->geometry(), kControlPlace);
}

void FormTest::scrollingMovesTheControlsAndBack() {
    QVERIFY(ShowActive(form_.get()));
    form_->resize(100, 200);
    const QList<QScrollBar*> bars = VisibleScrollBars();
    QCOMPARE(bars.size(), 1);
    QScrollBar* across = bars.first();
    // The range is read from the bar first and compared with 305 - 100 = 205 afterwards. At that
    // value first_ stands at 16 - 205 = -189, outside the view on the left, with its height
    // unchanged.
    across->setValue(across->maximum());
    QCOMPARE(across->maximum(), 305 - 100);
    QCOMPARE(first_->pos(), kControlPlace.topLeft() - QPoint(across->maximum(), 0));
    QCOMPARE(first_->size(), kControlPlace.size());
    // Growing the form while it is scrolled has to undo the shift as well as hide the bar, or the
    // controls would stay out of reach.
    form_->resize(kOuterSize);
    QVERIFY(VisibleScrollBars().isEmpty());
    QCOMPARE(first_->geometry(), kControlPlace);
}

void FormTest::focusScrollsTheControlIntoView() {
    QVERIFY(ShowActive(form_.get()));
    form_->resize(150, 60);
    // Both bars are showing at this size, so each takes its thickness, as the style gives it, from
    // the client area. What remains must still be wider than the 121 pixels of an edit for the
    // check to be possible.
    const QRect view(0, 0, 150 - form_->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                     60 - form_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // The order forces scrolling in both directions: last_ lies to the right and below, first_
    // back to the left, button_ to the right and up. The casts give the list one element type,
    // which the loop needs.
    for (QWidget* control : {static_cast<QWidget*>(last_), static_cast<QWidget*>(first_),
                             static_cast<QWidget*>(button_)}) {
        control->setFocus(Qt::TabFocusReason);
        QVERIFY2(view.contains(control->geometry()), control->metaObject()->className());
    }
}

void FormTest::formIsNotInTheTabCycle() {
    QVERIFY(ShowActive(form_.get()));
    QCOMPARE(form_->focusPolicy(), Qt::NoFocus);
    // Showing the form has already put the focus on the first control, without a click or a key.
    QVERIFY(first_->hasFocus());
    // Four steps go once round and one further, so a stop at the form or at anything else between
    // last_ and first_ would show.
    const QList<QWidget*> expected = {button_, last_, first_, button_};
    for (QWidget* next : expected) {
        // The key goes to whichever widget has the focus now, as a real key press would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// The points are in the form's coordinates with nothing scrolled. The button covers 184 to 258
// across and 8 to 32 down, so 200, 20 is on it; 5, 120 is left of and below the edits.
void FormTest::rightClickMenuGoesToTheControlUnderThePointer_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("fieldMenu");
    Row("over a field", kControlPlace.center(), true);
    Row("over the button, which has no menu", QPoint(200, 20), false);
    Row("over the background", QPoint(5, 120), false);
}

// The menu event of a right click can reach the form itself, as Qt 6.11 sends
// it where the pointer last moved or entered.
void FormTest::rightClickMenuGoesToTheControlUnderThePointer() {
    QFETCH(QPoint, at);
    QFETCH(bool, fieldMenu);
    QVERIFY(ShowActive(form_.get()));
    // A new event starts out as accepted, so the rows without a menu pass only if it is ignored on
    // its way. sendEvent returns after delivery, which lets the result be read at once.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, form_->mapToGlobal(at));
    QApplication::sendEvent(form_.get(), &click);
    QCOMPARE(click.isAccepted(), fieldMenu);
    if (!fieldMenu) {
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        return;
    }
    QMenu* menu = WaitForPopupMenu();
    QVERIFY(menu != nullptr);
    // The event was sent to the form, so the parent shows that the field's own menu was opened.
    QCOMPARE(menu->parentWidget(), first_);
    // Closed here so that no popup is still open when cleanup deletes the field it belongs to.
    menu->close();
}

// The same name before the window exists on the screen and after.
void FormTest::formIsAnnouncedAsAWindow_data() {
    QTest::addColumn<bool>("shown");
    Row("before the first show", false);
    Row("shown", true);
}

void FormTest::formIsAnnouncedAsAWindow() {
    QFETCH(bool, shown);
    form_->setWindowTitle(QStringLiteral("Umrechnen"));
    if (shown) {
        QVERIFY(ShowActive(form_.get()));
    }
    // Asks Qt directly, so no screen reader has to run. Qt keeps the interface and owns it; the
    // test must not delete it.
    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(form_.get());
    QVERIFY(form != nullptr);
    QCOMPARE(form->role(), QAccessible::Window);
    QCOMPARE(form->text(QAccessible::Name), QStringLiteral("Umrechnen"));
}

// The hint is the form's description; a label that shows it too is not read
// a second time. Captions are Windows-1252 bytes ("\xC4" is "Ä").
void FormTest::labelShowingTheDescriptionIsNoChildOfTheForm_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<bool>("listed");
    // The same words as the caption in the first row but in another encoding, so the two match
    // only as decoded text, not as bytes.
    const QString hint = QString::fromUtf8("\u00C4ndern Sie rechts oder links die Werte");
    Row("the hint", hint, QByteArray("\xC4ndern Sie rechts oder links die Werte"), false);
    Row("another caption", hint, QByteArray("Dezimal"), true);
    // Only the whole text counts as a repeat; a caption that merely begins like the description
    // stays listed.
    Row("the hint's beginning", hint, QByteArray("\xC4ndern Sie"), true);
    // Both are empty and therefore equal, yet the label must not be left out for that.
    Row("no description, no caption", QString(), QByteArray(), true);
}

void FormTest::labelShowingTheDescriptionIsNoChildOfTheForm() {
    QFETCH(QString, description);
    QFETCH(QByteArray, caption);
    QFETCH(bool, listed);
    form_->setAccessibleDescription(description);
    auto* label = new native::Label(form_.get());
    label->SetCaption(caption.toStdString());
    QVERIFY(ShowActive(form_.get()));
    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(form_.get());
    QVERIFY(form != nullptr);
    QAccessibleInterface* labelSeen = QAccessible::queryAccessibleInterface(label);
    QList<QObject*> children;
    // Leaving out a label shifts the children after it, so each index is turned into a child and
    // back: counting, fetching and searching must agree on the same list.
    for (int i = 0; i < form->childCount(); ++i) {
        QAccessibleInterface* child = form->child(i);
        QVERIFY(child != nullptr);
        QCOMPARE(form->indexOfChild(child), i);
        children.append(child->object());
    }
    QCOMPARE(children.contains(label), listed);
    // The search gives a negative index for something that is not a child.
    QCOMPARE(form->indexOfChild(labelSeen) >= 0, listed);
    // The edits and the button stay children whatever the label shows.
    for (QObject* control : {static_cast<QObject*>(first_), static_cast<QObject*>(button_),
                             static_cast<QObject*>(last_)}) {
        QVERIFY(children.contains(control));
    }
}

void FormTest::fontHeightIsThePixelSizeOfTheCharacters() {
    // The height is negative and the pixel size is its amount: -11 gives 11, while the getter
    // returns -11 again.
    form_->SetFontHeight(-11);
    QCOMPARE(form_->font().pixelSize(), 11);
    QCOMPARE(form_->FontHeight(), -11);
    auto* inherited = new native::Label(form_.get());
    QCOMPARE(inherited->font().pixelSize(), 11);
    auto* own = new native::Label(form_.get());
    // A height of its own replaces the one inherited from the form, and the form's font stays as
    // it was.
    own->SetFontHeight(-13);
    QCOMPARE(own->font().pixelSize(), 13);
    QCOMPARE(form_->font().pixelSize(), 11);
}

void FormTest::labelSizesItselfToItsCaption() {
    auto* label = new native::Label(form_.get());
    // A size that does not come from the caption, so that the first SetCaption has something to
    // correct.
    label->setGeometry(184, 40, 40, 13);
    label->SetCaption("Basis 16");
    const QSize basis16 = label->size();
    QCOMPARE(basis16, label->sizeHint());
    label->SetCaption("Basis 2");
    // The label has to shrink as well as grow, each time from its top left corner, which stays at
    // 184, 40.
    QVERIFY(label->width() < basis16.width());
    label->SetCaption("Basis -2147483648");
    QVERIFY(label->width() > basis16.width());
    QCOMPARE(label->pos(), QPoint(184, 40));
    const int lineHeight = label->height();
    // Changing the font alone must resize the label too, with no new caption set.
    label->SetFontHeight(-24);
    QVERIFY(label->height() > lineHeight);
    QCOMPARE(label->pos(), QPoint(184, 40));
}

void FormTest::labelTakesTheSizeOfAPlainQLabel_data() {
    QTest::addColumn<QByteArray>("caption"); // Windows-1252
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<bool>("withBuddy");

    Row("base caption", QByteArray("Basis 16"), -11, true);
    Row("widest base caption", QByteArray("Basis -2147483648"), -11, true);
    Row("hint with umlaut", QByteArray("\xC4ndern Sie rechts oder links die Werte"), -11, false);
    Row("dollar sign", QByteArray("$"), -13, false);
    // The test sets "Basis 16" first, so this row checks that no width is left over from it.
    Row("emptied", QByteArray(), -11, false);
    Row("two lines", QByteArray("Basis\n16"), -11, false);
    Row("markup shown as text", QByteArray("<b>16</b>"), -11, false);
    // With a buddy QLabel takes the ampersand as the mark of a shortcut and does not draw it;
    // without one it draws it. The same caption therefore has two widths, hence two rows.
    Row("mnemonic of a field's label", QByteArray("&Basis"), -11, true);
    Row("ampersand without a field", QByteArray("&Basis"), -11, false);
}

// The size that QLabel itself gives its plain-text caption when it is
// rewritten, as the base caption is.
void FormTest::labelTakesTheSizeOfAPlainQLabel() {
    QFETCH(QByteArray, caption);
    QFETCH(int, fontHeight);
    QFETCH(bool, withBuddy);
    auto* label = new native::Label(form_.get());
    auto* reference = new QLabel(form_.get());
    // QLabel would otherwise guess the format and render "<b>16</b>" as a bold 16.
    reference->setTextFormat(Qt::PlainText);
    label->move(64, 96);
    label->SetFontHeight(fontHeight);
    // Copied after SetFontHeight, so both labels measure with the same font.
    reference->setFont(label->font());
    if (withBuddy) {
        label->setBuddy(first_);
        reference->setBuddy(first_);
    }

    label->SetCaption("Basis 16");
    reference->setText(QStringLiteral("Basis 16"));
    label->SetCaption(caption.toStdString());
    reference->setText(QString::fromLatin1(caption)); // Latin-1 and Windows-1252 share these
    // Only the reference is told to adjust; the label under test must have done so by itself.
    reference->adjustSize();

    QCOMPARE(label->text(), reference->text());
    QCOMPARE(label->size(), reference->size());
    QCOMPARE(label->pos(), QPoint(64, 96));
}

void FormTest::buttonArrowKeysMoveTheFocus_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("forwards");
    // The braces make the enumerator an int, since the type of a row's value has to match its
    // column exactly.
    Row("Left", int{Qt::Key_Left}, false);
    Row("Up", int{Qt::Key_Up}, false);
    Row("Right", int{Qt::Key_Right}, true);
    Row("Down", int{Qt::Key_Down}, true);
}

void FormTest::buttonArrowKeysMoveTheFocus() {
    QFETCH(int, key);
    QFETCH(bool, forwards);
    QVERIFY(ShowActive(form_.get()));
    button_->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button_, static_cast<Qt::Key>(key));
    // The button is second in the tab order, so one step back is first_ and one step forwards is
    // last_.
    QVERIFY((forwards ? last_ : first_)->hasFocus());
}

void FormTest::buttonClicksByKey_data() {
    QTest::addColumn<int>("key");
    Row("Space", int{Qt::Key_Space});
    Row("Return", int{Qt::Key_Return});
    Row("Enter", int{Qt::Key_Enter});
}

void FormTest::buttonClicksByKey() {
    QFETCH(int, key);
    QVERIFY(ShowActive(form_.get()));
    button_->setFocus(Qt::TabFocusReason);
    // The spy starts after the focus change, so it counts only what the key causes.
    QSignalSpy clicks(button_, &native::Button::OnClick);
    QTest::keyClick(button_, static_cast<Qt::Key>(key));
    // keyClick sends a press and a release; a button that reacted to both would give 2.
    QCOMPARE(clicks.count(), 1);
    // The signal's first argument names the button that was clicked.
    QCOMPARE(clicks.at(0).at(0).value<QObject*>(), button_);
}

QTEST_MAIN(FormTest)
#include "FormTest.moc"
