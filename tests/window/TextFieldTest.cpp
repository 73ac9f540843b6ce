// The text fields as a user meets them: which way of arriving selects the
// whole text, that a write of the text a field already holds leaves its
// cursor and selection alone, and that the base-N field upper-cases typed
// letters but not pasted ones.

#include "FormDriver.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

class TextFieldTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = std::make_unique<FormDriver>(); }
    void cleanup() { form_.reset(); }

    void wholeTextSelectedUnlessClicked_data();
    void wholeTextSelectedUnlessClicked();
    void sameTextWriteKeepsCursorAndSelection();
    void baseNUpperCasesTypedLetters_data();
    void baseNUpperCasesTypedLetters();

private:
    // The text area of a control: the base field's editor, or the field itself.
    QLineEdit* textArea(const QString& name) const;

    std::unique_ptr<FormDriver> form_;
};

QLineEdit* TextFieldTest::textArea(const QString& name) const {
    if (name == QLatin1String("SpinEdit1"))
        return form_->spinEditor();
    return qobject_cast<QLineEdit*>(form_->control(name));
}

void TextFieldTest::wholeTextSelectedUnlessClicked_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("wholeTextSelected");

    QTest::newRow("Tab into base-N") << Steps{click("Edit1"), tab()} << "Edit2" << true;
    QTest::newRow("Tab into base") << Steps{click("Edit2"), tab()} << "SpinEdit1" << true;
    QTest::newRow("Tab round into decimal")
        << Steps{click("SpinEdit1"), tab(), tab()} << "Edit1" << true;
    QTest::newRow("Shift+Tab into decimal") << Steps{click("Edit2"), backtab()} << "Edit1" << true;
    QTest::newRow("Shift+Tab into base-N")
        << Steps{click("SpinEdit1"), backtab()} << "Edit2" << true;
    QTest::newRow("Shift+Tab round into base")
        << Steps{click("Edit1"), backtab(), backtab()} << "SpinEdit1" << true;
    QTest::newRow("Tab into a field of typed text")
        << Steps{click("Edit2"), selectAll(), type("ab"), backtab(), tab()} << "Edit2" << true;
    QTest::newRow("click into decimal") << Steps{click("Edit1")} << "Edit1" << false;
    QTest::newRow("click into base-N") << Steps{click("Edit2")} << "Edit2" << false;
    QTest::newRow("click into base") << Steps{click("SpinEdit1")} << "SpinEdit1" << false;
    QTest::newRow("click into base-N after Tab left it")
        << Steps{click("Edit1"), tab(), tab(), click("Edit2")} << "Edit2" << false;
}

void TextFieldTest::wholeTextSelectedUnlessClicked() {
    QFETCH(Steps, steps);
    QFETCH(QString, focused);
    QFETCH(bool, wholeTextSelected);

    form_->run(steps);

    QVERIFY2(form_->control(focused)->hasFocus(), qPrintable(focusName()));
    const QLineEdit* field = textArea(focused);
    QVERIFY(!field->text().isEmpty());
    QCOMPARE(field->selectedText(), wholeTextSelected ? field->text() : QString());
}

void TextFieldTest::sameTextWriteKeepsCursorAndSelection() {
    // Put the base-N field's cursor at its start, then make the decimal field
    // convert to the text the base-N field already holds: "023218" is 5AB2.
    QLineEdit* baseN = form_->edit2();
    form_->clickAt(baseN, {2, baseN->height() / 2});
    QCOMPARE(baseN->cursorPosition(), 0);
    form_->run({click("Edit1"), key(Qt::Key_Home), type("0")});
    QCOMPARE(form_->edit1()->text(), QStringLiteral("023218"));
    QCOMPARE(baseN->text(), QStringLiteral("5AB2"));
    QCOMPARE(baseN->cursorPosition(), 0);

    // Arrive in the base-N field by Shift+Tab, whole text selected, while the
    // base field corrects a typed 0 to 2, which writes the same digits again.
    form_->run({click("SpinEdit1"), selectAll(), type("2"), selectAll(), type("0"), backtab()});
    QCOMPARE(form_->spinEditor()->text(), QStringLiteral("2"));
    QCOMPARE(baseN->text(), QStringLiteral("101101010110010"));
    QCOMPARE(baseN->selectedText(), baseN->text());
}

void TextFieldTest::baseNUpperCasesTypedLetters_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("stored");

    QTest::newRow("base-N typed ab") << "Edit2" << Steps{type("ab")} << "AB";
    QTest::newRow("base-N typed mixed") << "Edit2" << Steps{type("aB1f")} << "AB1F";
    QTest::newRow("base-N typed beyond digits") << "Edit2" << Steps{type("xyz")} << "XYZ";
    QTest::newRow("base-N pasted ab kept") << "Edit2" << Steps{paste("ab")} << "ab";
    QTest::newRow("base-N typed after paste") << "Edit2" << Steps{paste("ab"), type("c")} << "abC";
    QTest::newRow("decimal typed x1f kept") << "Edit1" << Steps{type("x1f")} << "x1f";
}

void TextFieldTest::baseNUpperCasesTypedLetters() {
    QFETCH(QString, field);
    QFETCH(Steps, steps);
    QFETCH(QString, stored);

    form_->run(click(qPrintable(field)));
    form_->run(selectAll());
    form_->run(steps);

    QCOMPARE(textArea(field)->text(), stored);
}

QTEST_MAIN(TextFieldTest)
#include "TextFieldTest.moc"
