// Text that reaches a field without being typed or pasted (pastes are rows of
// tests/support/scenarios.tsv): dropped onto it, or written into it by
// assistive technology. Each is the user's edit, so the two fields agree
// afterwards and a field keeps one line; and a text the program writes shows
// from its start.

#include "FormDriver.h"
#include "Input.h"
#include "ObjectNames.h"
#include "Table.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <memory>

namespace {

enum class Arrival { Drop, AccessibleSetText, AccessibleInsertText };

} // namespace

Q_DECLARE_METATYPE(Arrival)

class ArrivalTest : public FormTestCase {
    Q_OBJECT

private slots:

    void arrivingTextIsTheUsersEdit_data();
    void arrivingTextIsTheUsersEdit();
    void dropCorrectsATypedBaseFirst_data();
    void dropCorrectsATypedBaseFirst();
    void baseFieldRefusesDrops();
    void writtenTextShowsFromItsStart();

private:
    QLineEdit* Field(const QString& name) const;
    QLineEdit* OtherField(const QString& name) const;
    // Drag enter, move and drop at the end of the field's text, as a drag
    // from another program arrives there.
    void Drop(QLineEdit* target, const QString& text);
};

QLineEdit* ArrivalTest::Field(const QString& name) const {
    return qobject_cast<QLineEdit*>(form_->Control(name));
}

QLineEdit* ArrivalTest::OtherField(const QString& name) const {
    return name == QLatin1String(names::kDecimal) ? form_->Edit2() : form_->Edit1();
}

void ArrivalTest::Drop(QLineEdit* target, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPointF atTheEnd(target->width() - 3, target->height() / 2.0);
    QDragEnterEvent enter(atTheEnd.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(atTheEnd.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    QVERIFY(move.isAccepted());
    QDropEvent dropped(atTheEnd, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &dropped);
    QVERIFY(dropped.isAccepted());
}

void ArrivalTest::arrivingTextIsTheUsersEdit_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<Arrival>("arrival");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("baseN");

    // Drops and assistive writes land in the field without the focus.
    Row("777 dropped onto base-N", names::kBaseN, Arrival::Drop, "777", "95102839", "5AB2777");
    Row("1 dropped onto decimal", names::kDecimal, Arrival::Drop, "1", "232181", "38AF5");
    Row("lines dropped onto base-N keep the first", names::kBaseN, Arrival::Drop, "7\r\n8",
        "371495", "5AB27");
    Row("assistive text set on base-N", names::kBaseN, Arrival::AccessibleSetText, "FF", "255",
        "FF");
    Row("assistive text inserted into base-N", names::kBaseN, Arrival::AccessibleInsertText, "1",
        "88754", "15AB2");
    Row("assistive lines set on decimal keep the first", names::kDecimal,
        Arrival::AccessibleSetText, "-7\n8", "-7", "m");
    Row("assistive lines inserted into base-N keep the first", names::kBaseN,
        Arrival::AccessibleInsertText, "3\r\n4", "3", "3");
}

void ArrivalTest::arrivingTextIsTheUsersEdit() {
    QFETCH(QString, target);
    QFETCH(Arrival, arrival);
    QFETCH(QString, text);
    QFETCH(QString, decimal);
    QFETCH(QString, baseN);

    QLineEdit* into = Field(target);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(into);
    form_->Click(OtherField(target));
    switch (arrival) {
    case Arrival::Drop:
        Drop(into, text);
        break;
    case Arrival::AccessibleSetText:
        accessible->setText(QAccessible::Value, text);
        break;
    case Arrival::AccessibleInsertText:
        accessible->editableTextInterface()->insertText(0, text);
        break;
    }

    QVERIFY2(into->hasFocus(), qPrintable(FocusName()));
    QCOMPARE(form_->Edit1()->text(), decimal);
    QCOMPARE(form_->Edit2()->text(), baseN);
}

// A base typed outside 2..16 is corrected when the focus leaves the base
// field. A drop moves the focus first, as a click would: the base, the
// caption, the sign and the base-N field follow, and the dropped text then
// goes in at the end and converts in base 16. Were the text in first, the
// correction of the base would write the base-N field anew over a drop there.
void ArrivalTest::dropCorrectsATypedBaseFirst_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("baseN");
    Row("onto base-N", names::kBaseN, "371495", "5AB27");
    Row("onto decimal", names::kDecimal, "232187", "38AFB");
}

void ArrivalTest::dropCorrectsATypedBaseFirst() {
    QFETCH(QString, target);
    QFETCH(QString, decimal);
    QFETCH(QString, baseN);
    form_->Run({Click(names::kBase), SelectAll(), Type("20")});
    QCOMPARE(form_->Label2()->text(), QStringLiteral("Basis 20"));
    QCOMPARE(form_->Edit2()->text(), QStringLiteral("2I0I"));
    QVERIFY(form_->Dollar()->isHidden());

    Drop(Field(target), QStringLiteral("7"));

    QCOMPARE(form_->SpinEditor()->text(), QStringLiteral("16"));
    QCOMPARE(form_->Label2()->text(), QStringLiteral("Basis 16"));
    QVERIFY(!form_->Dollar()->isHidden());
    QCOMPARE(form_->Edit1()->text(), decimal);
    QCOMPARE(form_->Edit2()->text(), baseN);
    QVERIFY2(Field(target)->hasFocus(), qPrintable(FocusName()));
}

// The base field is for a base typed or stepped, not for dropped text.
void ArrivalTest::baseFieldRefusesDrops() {
    QVERIFY(!form_->SpinEdit1()->acceptDrops());
    QVERIFY(!form_->SpinEditor()->acceptDrops());
}

// In base 2 the most negative value takes 32 digits, more than the field
// shows; the written text shows its leading one, while the decimal field the
// user types into keeps its cursor after the last digit typed.
void ArrivalTest::writtenTextShowsFromItsStart() {
    form_->Run({Click(names::kBase), SelectAll(), Type("2"), Click(names::kDecimal), SelectAll(),
                Type("-2147483648")});
    QLineEdit* baseN = form_->Edit2();
    QCOMPARE(baseN->text().size(), 32);
    QCOMPARE(baseN->cursorPosition(), 0);
    QVERIFY(!baseN->hasSelectedText());
    const QRect cursor = baseN->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(baseN->rect().contains(cursor.center()), "the text's start is out of view");
    QCOMPARE(form_->Edit1()->cursorPosition(), 11);
}

QTEST_MAIN(ArrivalTest)
#include "ArrivalTest.moc"
