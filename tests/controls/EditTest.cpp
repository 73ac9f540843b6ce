// The text field: writes, change events, upper-casing and the selection that
// comes with the focus.

#include "Input.h"
#include "TEdit.h"
#include "TForm.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>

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

    void upperCaseFieldStoresTypedLettersInUpperCase_data();
    void upperCaseFieldStoresTypedLettersInUpperCase();
    void upperCaseFieldTakesPastedTextAsItIs();
    void upperCaseFieldUpperCasesWhatAnInputMethodCommits();

    void focusByKeyOrProgramSelectsTheWholeText_data();
    void focusByKeyOrProgramSelectsTheWholeText();
    void leftClickPlacesTheCursorWithoutSelecting();
    void firstActivationSelectsTheWholeText();
    void laterActivationLeavesTheSelection();

private:
    std::unique_ptr<TForm> form_;
    TEdit* first_ = nullptr;
    TEdit* upper_ = nullptr;
    TEdit* last_ = nullptr;
};

void EditTest::init() {
    form_ = std::make_unique<TForm>();
    form_->resize(400, 200);
    first_ = new TEdit(form_.get());
    first_->setGeometry(10, 10, 120, 21);
    upper_ = new TEdit(form_.get());
    upper_->setGeometry(10, 40, 120, 21);
    upper_->SetCharCase(TEdit::ecUpperCase);
    last_ = new TEdit(form_.get());
    last_->setGeometry(10, 70, 120, 21);
    for (TEdit* edit : {first_, upper_, last_}) {
        edit->setText(QStringLiteral("12345"));
    }
    QVERIFY(ShowActive(form_.get()));
    QVERIFY(first_->hasFocus());
}

void EditTest::cleanup() {
    form_.reset();
}

void EditTest::writingTheSameTextChangesNothing() {
    first_->setSelection(1, 2);
    QSignalSpy changes(first_, &TEdit::OnChange);
    first_->SetText("12345");
    QCOMPARE(changes.count(), 0);
    QCOMPARE(first_->selectionStart(), 1);
    QCOMPARE(first_->selectedText(), QStringLiteral("23"));
}

void EditTest::writingAnotherTextRaisesOneChangeAtOnce() {
    std::string seenDuringWrite;
    connect(first_, &TEdit::OnChange, this, [&] { seenDuringWrite = first_->Text(); });
    QSignalSpy changes(first_, &TEdit::OnChange);
    first_->SetText("FF");
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).value<TObject*>(), first_);
    QCOMPARE(seenDuringWrite, std::string("FF"));
}

void EditTest::everyKindOfChangeRaisesOnChange_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::newRow("typed") << "type 6"
                           << "123456";
    QTest::newRow("deleted backwards") << "backspace"
                                       << "1234";
    QTest::newRow("pasted") << "paste"
                            << "12345x";
    QTest::newRow("cut") << "cut all"
                         << "";
}

void EditTest::everyKindOfChangeRaisesOnChange() {
    QFETCH(QString, action);
    QFETCH(QString, text);
    QApplication::clipboard()->setText(QStringLiteral("x"));
    first_->deselect();
    first_->end(false);
    QSignalSpy changes(first_, &TEdit::OnChange);
    if (action == "type 6") {
        QTest::keyClick(first_, Qt::Key_6);
    } else if (action == "backspace") {
        QTest::keyClick(first_, Qt::Key_Backspace);
    } else if (action == "paste") {
        QTest::keyClick(first_, Qt::Key_V, Qt::ControlModifier);
    } else {
        first_->selectAll();
        QTest::keyClick(first_, Qt::Key_X, Qt::ControlModifier);
    }
    QCOMPARE(first_->text(), text);
    QCOMPARE(changes.count(), 1);
}

void EditTest::typingOverASelectionTheSameTextIsNoChange() {
    first_->setSelection(4, 1);
    QSignalSpy changes(first_, &TEdit::OnChange);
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
    first_->setText(QStringLiteral("x→y"));
    QCOMPARE(first_->Text(), std::string("x?y"));
}

void EditTest::upperCaseFieldStoresTypedLettersInUpperCase_data() {
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("hexadecimal letters") << true << "ab"
                                         << "AB";
    QTest::newRow("digits and letters") << true << "1f2e"
                                        << "1F2E";
    QTest::newRow("umlaut") << true << "ä"
                            << "Ä";
    QTest::newRow("a normal field keeps the case") << false << "ab"
                                                   << "ab";
}

void EditTest::upperCaseFieldStoresTypedLettersInUpperCase() {
    QFETCH(bool, upperCase);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    upper_->SetCharCase(upperCase ? TEdit::ecUpperCase : TEdit::ecNormal);
    upper_->setFocus(Qt::TabFocusReason);
    TypeText(upper_, typed);
    QCOMPARE(upper_->text(), stored);
}

void EditTest::upperCaseFieldTakesPastedTextAsItIs() {
    QApplication::clipboard()->setText(QStringLiteral("ab"));
    upper_->setFocus(Qt::TabFocusReason);
    QTest::keyClick(upper_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(upper_->text(), QStringLiteral("ab"));
}

void EditTest::upperCaseFieldUpperCasesWhatAnInputMethodCommits() {
    upper_->setFocus(Qt::TabFocusReason);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("äb"));
    QApplication::sendEvent(upper_, &commit);
    QCOMPARE(upper_->text(), QStringLiteral("ÄB"));
}

void EditTest::focusByKeyOrProgramSelectsTheWholeText_data() {
    QTest::addColumn<int>("reason");
    QTest::newRow("Tab") << int{Qt::TabFocusReason};
    QTest::newRow("Shift+Tab") << int{Qt::BacktabFocusReason};
    QTest::newRow("the program") << int{Qt::OtherFocusReason};
    QTest::newRow("a shortcut") << int{Qt::ShortcutFocusReason};
}

void EditTest::focusByKeyOrProgramSelectsTheWholeText() {
    QFETCH(int, reason);
    upper_->setSelection(0, 0);
    upper_->setCursorPosition(2);
    upper_->setFocus(static_cast<Qt::FocusReason>(reason));
    QVERIFY(upper_->hasFocus());
    QCOMPARE(upper_->selectedText(), QStringLiteral("12345"));
}

void EditTest::leftClickPlacesTheCursorWithoutSelecting() {
    ClickAt(upper_, QPoint(upper_->width() - 5, upper_->height() / 2));
    QVERIFY(upper_->hasFocus());
    QVERIFY(!upper_->hasSelectedText());
}

void EditTest::firstActivationSelectsTheWholeText() {
    QCOMPARE(first_->selectedText(), QStringLiteral("12345"));
}

void EditTest::laterActivationLeavesTheSelection() {
    first_->setSelection(1, 3);
    QWidget other;
    QVERIFY(ShowActive(&other));
    QVERIFY(!first_->hasFocus());
    QVERIFY(ShowActive(form_.get()));
    QVERIFY(first_->hasFocus());
    QCOMPARE(first_->selectedText(), QStringLiteral("234"));
}

QTEST_MAIN(EditTest)
#include "EditTest.moc"
