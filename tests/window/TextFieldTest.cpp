// The text fields as a user meets them: which way of arriving selects the
// whole text, that a write of the text a field already holds leaves its
// cursor and selection alone, and that the base-N field upper-cases typed
// letters but not pasted ones.

#include "FormDriver.h"
#include "ObjectNames.h"
#include "Table.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

class TextFieldTest : public FormTestCase {
    Q_OBJECT

private slots:

    void wholeTextSelectedUnlessClicked_data();
    void wholeTextSelectedUnlessClicked();
    void sameTextWriteKeepsCursorAndSelection();
    void baseNUpperCasesTypedLetters_data();
    void baseNUpperCasesTypedLetters();

private:
    // The text area of a control: the base field's editor, or the field itself.
    QLineEdit* TextArea(const QString& name) const;
};

QLineEdit* TextFieldTest::TextArea(const QString& name) const {
    if (name == QLatin1String(names::kBase)) {
        return form_->SpinEditor();
    }
    return qobject_cast<QLineEdit*>(form_->Control(name));
}

void TextFieldTest::wholeTextSelectedUnlessClicked_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("wholeTextSelected");

    Row("Tab into base-N", Steps{Click(names::kDecimal), Tab()}, names::kBaseN, true);
    Row("Tab into base", Steps{Click(names::kBaseN), Tab()}, names::kBase, true);
    Row("Tab round into decimal", Steps{Click(names::kBase), Tab(), Tab()}, names::kDecimal, true);
    Row("Shift+Tab into decimal", Steps{Click(names::kBaseN), Backtab()}, names::kDecimal, true);
    Row("Shift+Tab into base-N", Steps{Click(names::kBase), Backtab()}, names::kBaseN, true);
    Row("Shift+Tab round into base", Steps{Click(names::kDecimal), Backtab(), Backtab()},
        names::kBase, true);
    Row("Tab into a field of typed text",
        Steps{Click(names::kBaseN), SelectAll(), Type("ab"), Backtab(), Tab()}, names::kBaseN,
        true);
    Row("click into decimal", Steps{Click(names::kDecimal)}, names::kDecimal, false);
    Row("click into base-N", Steps{Click(names::kBaseN)}, names::kBaseN, false);
    Row("click into base", Steps{Click(names::kBase)}, names::kBase, false);
    Row("click into base-N after Tab left it",
        Steps{Click(names::kDecimal), Tab(), Tab(), Click(names::kBaseN)}, names::kBaseN, false);
}

void TextFieldTest::wholeTextSelectedUnlessClicked() {
    QFETCH(Steps, steps);
    QFETCH(QString, focused);
    QFETCH(bool, wholeTextSelected);

    form_->Run(steps);

    QVERIFY2(form_->Control(focused)->hasFocus(), qPrintable(FocusName()));
    const QLineEdit* field = TextArea(focused);
    QVERIFY(!field->text().isEmpty());
    QCOMPARE(field->selectedText(), wholeTextSelected ? field->text() : QString());
}

void TextFieldTest::sameTextWriteKeepsCursorAndSelection() {
    // Put the base-N field's cursor at its start, then make the decimal field
    // convert to the text the base-N field already holds: "023218" is 5AB2.
    QLineEdit* baseN = form_->Edit2();
    form_->ClickAt(baseN, {2, baseN->height() / 2});
    QCOMPARE(baseN->cursorPosition(), 0);
    form_->Run({Click(names::kDecimal), Key(Qt::Key_Home), Type("0")});
    QCOMPARE(form_->Edit1()->text(), QStringLiteral("023218"));
    QCOMPARE(baseN->text(), QStringLiteral("5AB2"));
    QCOMPARE(baseN->cursorPosition(), 0);

    // Arrive in the base-N field by Shift+Tab, whole text selected, while the
    // base field corrects a typed 0 to 2, which writes the same digits again.
    form_->Run({Click(names::kBase), SelectAll(), Type("2"), SelectAll(), Type("0"), Backtab()});
    QCOMPARE(form_->SpinEditor()->text(), QStringLiteral("2"));
    QCOMPARE(baseN->text(), QStringLiteral("101101010110010"));
    QCOMPARE(baseN->selectedText(), baseN->text());
}

void TextFieldTest::baseNUpperCasesTypedLetters_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("stored");

    Row("base-N typed ab", names::kBaseN, Steps{Type("ab")}, "AB");
    Row("base-N typed mixed", names::kBaseN, Steps{Type("aB1f")}, "AB1F");
    Row("base-N typed beyond digits", names::kBaseN, Steps{Type("xyz")}, "XYZ");
    Row("base-N pasted ab kept", names::kBaseN, Steps{Paste("ab")}, "ab");
    Row("base-N typed after paste", names::kBaseN, Steps{Paste("ab"), Type("c")}, "abC");
    Row("decimal typed x1f kept", names::kDecimal, Steps{Type("x1f")}, "x1f");
}

void TextFieldTest::baseNUpperCasesTypedLetters() {
    QFETCH(QString, field);
    QFETCH(Steps, steps);
    QFETCH(QString, stored);

    form_->Run(Click(qPrintable(field)));
    form_->Run(SelectAll());
    form_->Run(steps);

    QCOMPARE(TextArea(field)->text(), stored);
}

QTEST_MAIN(TextFieldTest)
#include "TextFieldTest.moc"
