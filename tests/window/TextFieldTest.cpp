// A write of the text a field already holds leaves its cursor and selection
// alone: more than the scenario table (tests/support/scenarios.tsv, where the
// fields' selection on arrival and their upper case are) can say.

#include "FormDriver.h"
#include "ObjectNames.h"

#include <QLineEdit>
#include <QTest>
#include <memory>

class TextFieldTest : public FormTestCase {
    Q_OBJECT

private slots:

    void sameTextWriteKeepsCursorAndSelection();
};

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

QTEST_MAIN(TextFieldTest)
#include "TextFieldTest.moc"
