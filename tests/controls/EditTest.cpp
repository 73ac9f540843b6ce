// The text field: writes, change events, upper-casing and the selection that
// comes with the focus.

#include "NativeEdit.h"
#include "NativeForm.h"
#include "Steps.h"
#include "Table.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

// QTest runs init() and cleanup() around each test and around each row of a data-driven one, so
// text, selection and focus start afresh. The clipboard lives outside the form and does carry
// over, so a test that pastes sets it first.
class EditTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writingTheSameTextChangesNothing();
    void writingAnotherTextRaisesOneChangeAtOnce();
    void everyKindOfChangeRaisesOnChange_data();
    void everyKindOfChangeRaisesOnChange();
    void typingOverASelectionTheSameTextIsNoChange();
    void textCrossesAsWindows1252();
    void assistiveWriteTakesItsFirstLine_data();
    void assistiveWriteTakesItsFirstLine();

    void upperCaseFieldStoresTypedLettersInUpperCase_data();
    void upperCaseFieldStoresTypedLettersInUpperCase();
    void upperCaseFieldTakesPastedTextAsItIs();
    void upperCaseFieldUpperCasesWhatAnInputMethodCommits();

    void focusByKeyOrProgramSelectsTheWholeText_data();
    void focusByKeyOrProgramSelectsTheWholeText();
    void focusByAClickSelectsUnlessLeft_data();
    void focusByAClickSelectsUnlessLeft();
    void firstActivationSelectsTheWholeText();
    void laterActivationLeavesTheSelection();
    void contextMenuPasteGoesInAtTheCursor();
    void middleClickPastesTheSelectionWhereItPoints_data();
    void middleClickPastesTheSelectionWhereItPoints();

private:
    // Owns the three fields below as Qt children, so their pointers dangle from cleanup() until
    // the next init().
    std::unique_ptr<native::Form> form_;
    native::Edit* first_ = nullptr;
    native::Edit* upper_ = nullptr;
    native::Edit* last_ = nullptr;
};

// The fields' creation order is their tab order, so activating the form gives first_ the focus.
// The tests of focus coming into a field use upper_ and last_, which start without it.
void EditTest::init() {
    form_ = std::make_unique<native::Form>();
    form_->resize(400, 200);
    first_ = new native::Edit(form_.get());
    first_->setGeometry(10, 10, 120, 21);
    upper_ = new native::Edit(form_.get());
    upper_->setGeometry(10, 40, 120, 21);
    upper_->SetCharCase(ecUpperCase);
    last_ = new native::Edit(form_.get());
    last_->setGeometry(10, 70, 120, 21);
    // Filled before the form is shown, so that the first activation finds a text to select.
    for (native::Edit* edit : {first_, upper_, last_}) {
        edit->setText(QStringLiteral("12345"));
    }
    // When a check fails here, QTest leaves the test function out, so the tests can rely on an
    // active form with the focus in first_.
    QVERIFY(ShowActive(form_.get()));
    QVERIFY(first_->hasFocus());
}

void EditTest::cleanup() {
    form_.reset();
}

void EditTest::writingTheSameTextChangesNothing() {
    // Setting the text of a Qt line edit drops its selection, so the surviving "23" shows that the
    // equal text was not written again.
    first_->setSelection(1, 2);
    QSignalSpy changes(first_, &native::Edit::OnChange);
    first_->SetText("12345");
    QCOMPARE(changes.count(), 0);
    QCOMPARE(first_->selectionStart(), 1);
    QCOMPARE(first_->selectedText(), QStringLiteral("23"));
}

void EditTest::writingAnotherTextRaisesOneChangeAtOnce() {
    std::string seenDuringWrite;
    // Reading the field inside the handler shows that the new text is already stored when the
    // event is raised. No event loop runs between the write and the checks, so a queued event
    // would be missed.
    connect(first_, &native::Edit::OnChange, this, [&] { seenDuringWrite = first_->Text(); });
    QSignalSpy changes(first_, &native::Edit::OnChange);
    first_->SetText("FF");
    QCOMPARE(changes.count(), 1);
    // The event's first argument is the field that raised it.
    QCOMPARE(changes.at(0).at(0).value<QObject*>(), first_);
    QCOMPARE(seenDuringWrite, std::string("FF"));
}

void EditTest::everyKindOfChangeRaisesOnChange_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("text");
    Row("typed", Steps{Type("6")}, "123456");
    Row("deleted backwards", Steps{Backspace()}, "1234");
    Row("pasted", Steps{Ctrl('V')}, "12345x");
    Row("cut", Steps{SelectAll(), Ctrl('X')}, "");
}

void EditTest::everyKindOfChangeRaisesOnChange() {
    QFETCH(Steps, steps);
    QFETCH(QString, text);
    QApplication::clipboard()->setText(QStringLiteral("x"));
    // The focus has left the whole text selected: typing "6" would replace it and give "6" instead
    // of "123456". The cut row selects the text again by its own first step.
    first_->deselect();
    first_->end(false);
    QSignalSpy changes(first_, &native::Edit::OnChange);
    RunSteps(form_.get(), steps);
    QCOMPARE(first_->text(), text);
    QCOMPARE(changes.count(), 1);
}

void EditTest::typingOverASelectionTheSameTextIsNoChange() {
    // Selects just the final "5", so typing 5 replaces it with itself. The 6 typed afterwards goes
    // in behind it and is counted, which proves that the spy does hear typed changes.
    first_->setSelection(4, 1);
    QSignalSpy changes(first_, &native::Edit::OnChange);
    QTest::keyClick(first_, Qt::Key_5);
    QCOMPARE(first_->text(), QStringLiteral("12345"));
    QCOMPARE(changes.count(), 0);
    QTest::keyClick(first_, Qt::Key_6);
    QCOMPARE(changes.count(), 1);
}

void EditTest::textCrossesAsWindows1252() {
    first_->SetText("\xC4"
                    "ndern");
    QCOMPARE(first_->text(), QStringLiteral("Ändern"));
    // The arrow has no byte in Windows-1252, so Text() gives "?" in its place.
    first_->setText(QStringLiteral("x→y"));
    QCOMPARE(first_->Text(), std::string("x?y"));
}

// A write as assistive technology makes it, through the field's accessible
// interface: [start, end) replaced by the written text, or with start -1 the
// whole text set. The field keeps the first line of its text after the write.
void EditTest::assistiveWriteTakesItsFirstLine_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    Row("whole text set", -1, -1, "-7\n8", "-7", 2);
    // The old text's end, "5", must not pass for the end of what was written.
    Row("set whole, ending as the old text did", -1, -1, "-7\n5", "-7", 2);
    // The insertion makes "129\r\n0345"; its first line "129" stays, with the cursor behind the
    // written 9.
    Row("inserted inside", 2, 2, "9\r\n0", "129", 3);
    // Replacing "23" makes "1x\ny45", cut to "1x". The x stays lower case although upper_ is an
    // upper-case field.
    Row("replacing a middle part", 1, 3, "x\ny", "1x", 2);
    Row("one line set whole", -1, -1, "FF", "FF", 2);
}

void EditTest::assistiveWriteTakesItsFirstLine() {
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, written);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(upper_);
    QVERIFY(accessible != nullptr && accessible->editableTextInterface() != nullptr);
    std::vector<QString> changes;
    // Keeps the text seen at each event. The comparison with a single element below thus fails for
    // a second event as well as for one raised while the text still held its line break.
    connect(upper_, &native::Edit::OnChange, this, [&] { changes.push_back(upper_->text()); });

    if (start < 0) {
        accessible->setText(QAccessible::Value, written);
    } else {
        accessible->editableTextInterface()->replaceText(start, end, written);
    }

    QCOMPARE(upper_->text(), text);
    QCOMPARE(changes, std::vector<QString>{text});
    QCOMPARE(upper_->cursorPosition(), cursor);
    // first_ had the focus when the test began, so it has moved to upper_ along the way.
    QVERIFY(upper_->hasFocus());
}

void EditTest::upperCaseFieldStoresTypedLettersInUpperCase_data() {
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    Row("hexadecimal letters", true, "ab", "AB");
    Row("digits and letters", true, "1f2e", "1F2E");
    Row("umlaut", true, "ä", "Ä");
    Row("a normal field keeps the case", false, "ab", "ab");
}

void EditTest::upperCaseFieldStoresTypedLettersInUpperCase() {
    QFETCH(bool, upperCase);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    upper_->SetCharCase(upperCase ? ecUpperCase : ecNormal);
    // Focus by Tab selects the "12345" from init(), so the typed letters replace it and the stored
    // text is theirs alone.
    upper_->setFocus(Qt::TabFocusReason);
    TypeText(upper_, typed);
    QCOMPARE(upper_->text(), stored);
}

void EditTest::upperCaseFieldTakesPastedTextAsItIs() {
    QApplication::clipboard()->setText(QStringLiteral("ab"));
    // The selection that comes with this focus makes the paste replace the whole text.
    upper_->setFocus(Qt::TabFocusReason);
    QTest::keyClick(upper_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(upper_->text(), QStringLiteral("ab"));
}

void EditTest::upperCaseFieldUpperCasesWhatAnInputMethodCommits() {
    upper_->setFocus(Qt::TabFocusReason);
    // A committed text arrives as an event of its own, without key presses, so upper-casing done
    // for keys alone would miss it.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("äb"));
    QApplication::sendEvent(upper_, &commit);
    QCOMPARE(upper_->text(), QStringLiteral("ÄB"));
}

void EditTest::focusByKeyOrProgramSelectsTheWholeText_data() {
    QTest::addColumn<int>("reason");
    Row("Tab", int{Qt::TabFocusReason});
    Row("Shift+Tab", int{Qt::BacktabFocusReason});
    Row("the program", int{Qt::OtherFocusReason});
    Row("a shortcut", int{Qt::ShortcutFocusReason});
}

void EditTest::focusByKeyOrProgramSelectsTheWholeText() {
    QFETCH(int, reason);
    // Leaves nothing selected and the cursor in the middle, so the selection found at the end can
    // only come from the focus.
    upper_->setSelection(0, 0);
    upper_->setCursorPosition(2);
    upper_->setFocus(static_cast<Qt::FocusReason>(reason));
    QVERIFY(upper_->hasFocus());
    QCOMPARE(upper_->selectedText(), QStringLiteral("12345"));
}

void EditTest::focusByAClickSelectsUnlessLeft_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("selected");
    Row("left click places the cursor", Qt::LeftButton, "");
    Row("right click selects", Qt::RightButton, "12345");
    Row("middle click selects", Qt::MiddleButton, "12345");
}

// A right click also opens the field's context menu, which is closed again.
void EditTest::focusByAClickSelectsUnlessLeft() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, selected);
    // The field is 120 by 21, so this clicks at (115, 10), near its right edge. upper_ does not
    // have the focus yet; the click has to bring it.
    ClickAt(upper_, QPoint(upper_->width() - 5, upper_->height() / 2), button);
    if (button == Qt::RightButton) {
        QMenu* menu = WaitForPopupMenu();
        QVERIFY(menu != nullptr);
        // The focus is checked only after this, because an open menu takes it from the field.
        menu->close();
    }
    QVERIFY(upper_->hasFocus());
    QCOMPARE(upper_->selectedText(), selected);
}

void EditTest::firstActivationSelectsTheWholeText() {
    // The activation under test is the one in init(); nothing has touched the selection since.
    QCOMPARE(first_->selectedText(), QStringLiteral("12345"));
}

void EditTest::laterActivationLeavesTheSelection() {
    first_->setSelection(1, 3);
    // A second window takes the activation and gives it back, so first_ loses and regains the
    // focus without a key or click. Selecting everything then would turn "234" into "12345".
    QWidget other;
    QVERIFY(ShowActive(&other));
    QVERIFY(!first_->hasFocus());
    QVERIFY(ShowActive(form_.get()));
    QVERIFY(first_->hasFocus());
    QCOMPARE(first_->selectedText(), QStringLiteral("234"));
}

// The field loses the focus to its menu while the menu is open; when the menu
// gives it back, the field keeps its cursor, so Paste goes in there instead of
// replacing the text.
void EditTest::contextMenuPasteGoesInAtTheCursor() {
    QApplication::clipboard()->setText(QStringLiteral("x"));
    // Drops the selection and sets a place that the click near the right edge does not share. The
    // result tells the cases apart: "12x345" for a kept cursor, "12345x" for one moved by the
    // click, "x" for a text selected anew.
    first_->setCursorPosition(2);
    ClickAt(first_, QPoint(first_->width() - 5, first_->height() / 2), Qt::RightButton);
    QMenu* menu = WaitForPopupMenu();
    QVERIFY(menu != nullptr);
    QAction* paste = PasteActionIn(*menu);
    QVERIFY(paste != nullptr);
    // A real click on the entry, unlike triggering its action, also makes the menu close and hand
    // the focus back.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    QCOMPARE(WaitForValue([this] { return first_->text(); }, QStringLiteral("12x345")),
             QStringLiteral("12x345"));
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(first_->hasFocus());
}

QTEST_MAIN(EditTest)
// On X11 the middle button pastes the selection at the pointer, also into a
// field that it brings the focus to; with nothing to paste, that focus keeps
// the whole text selected like every focus but a left click's.
void EditTest::middleClickPastesTheSelectionWhereItPoints_data() {
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    Row("one line at the start", "ab", "ab12345", "");
    // Only "ab" goes in; the line break and "cd" are dropped.
    Row("first of two lines", "ab\ncd", "ab12345", "");
    Row("nothing to paste", "", "12345", "12345");
}

void EditTest::middleClickPastesTheSelectionWhereItPoints() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The selection is a clipboard of its own that X11 has and Windows, for one, lacks.
    if (!clipboard->supportsSelection()) {
        QSKIP("this platform has no selection to paste");
    }
    QFETCH(QString, selection);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    clipboard->setText(selection, QClipboard::Selection);
    // Two pixels from the left edge is before the "1", so the paste lands at the start. Had the
    // arriving focus selected the text for the paste to replace, "ab" alone would be left.
    ClickAt(last_, QPoint(2, last_->height() / 2), Qt::MiddleButton);
    QVERIFY(last_->hasFocus());
    QCOMPARE(last_->text(), text);
    QCOMPARE(last_->selectedText(), selected);
}

#include "EditTest.moc"
