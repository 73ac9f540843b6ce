// Text that reaches a field without being typed: dropped onto it, pasted into
// it by key or context menu, written into it by assistive technology. Each is
// the user's edit, so the two fields agree afterwards; a field keeps one line
// of any length; and a text the program writes shows from its start.

#include "FormDriver.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

enum class Arrival { Drop, PasteKey, MenuPaste, AccessibleSetText, AccessibleInsertText };

} // namespace

Q_DECLARE_METATYPE(Arrival)

class ArrivalTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = std::make_unique<FormDriver>(); }
    void cleanup() { form_.reset(); }

    void arrivingTextIsTheUsersEdit_data();
    void arrivingTextIsTheUsersEdit();
    void baseFieldRefusesDrops();
    void writtenTextShowsFromItsStart();

private:
    QLineEdit* field(const QString& name) const;
    QLineEdit* otherField(const QString& name) const;
    // Drag enter, move and drop at the end of the field's text, as a drag
    // from another program arrives there.
    void drop(QLineEdit* target, const QString& text);
    void pasteFromMenu(QLineEdit* target, const QString& text);

    std::unique_ptr<FormDriver> form_;
};

QLineEdit* ArrivalTest::field(const QString& name) const {
    return qobject_cast<QLineEdit*>(form_->control(name));
}

QLineEdit* ArrivalTest::otherField(const QString& name) const {
    return name == QLatin1String("Edit1") ? form_->edit2() : form_->edit1();
}

void ArrivalTest::drop(QLineEdit* target, const QString& text) {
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

void ArrivalTest::pasteFromMenu(QLineEdit* target, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QContextMenuEvent request(QContextMenuEvent::Mouse, target->rect().center(),
                              target->mapToGlobal(target->rect().center()));
    QApplication::sendEvent(target, &request);
    QMenu* menu = nullptr;
    // qWaitFor, not QTRY_*: Qt 6.8's QTRY_ macros narrow their timeout in the
    // caller's code, which -Wconversion rejects.
    QVERIFY(QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    const QList<QAction*> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
        return action->text().startsWith(QLatin1String("&Paste"));
    });
    QVERIFY(paste != actions.end());
    (*paste)->trigger();
    menu->close();
}

void ArrivalTest::arrivingTextIsTheUsersEdit_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<Arrival>("arrival");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("baseN");

    // Drops and assistive writes land in the field without the focus; pastes
    // go into the focused field with its whole text selected.
    QTest::newRow("777 dropped onto base-N") << "Edit2" << Arrival::Drop << "777"
                                             << "95102839"
                                             << "5AB2777";
    QTest::newRow("1 dropped onto decimal") << "Edit1" << Arrival::Drop << "1"
                                            << "232181"
                                            << "38AF5";
    QTest::newRow("lines dropped onto base-N keep the first")
        << "Edit2" << Arrival::Drop << "7\r\n8"
        << "371495"
        << "5AB27";
    QTest::newRow("FF and LF pasted into base-N") << "Edit2" << Arrival::PasteKey << "FF\n"
                                                  << "255"
                                                  << "FF";
    QTest::newRow("255 and LF pasted into decimal") << "Edit1" << Arrival::PasteKey << "255\n"
                                                    << "255"
                                                    << "FF";
    QTest::newRow("inner line break pasted into decimal") << "Edit1" << Arrival::PasteKey << "25\n5"
                                                          << "25"
                                                          << "19";
    QTest::newRow("CR LF pasted into base-N") << "Edit2" << Arrival::PasteKey << "ff\r\n"
                                              << "255"
                                              << "ff";
    QTest::newRow("lines pasted from the menu into base-N")
        << "Edit2" << Arrival::MenuPaste << "FF\nEE"
        << "255"
        << "FF";
    QTest::newRow("one line pasted from the menu into decimal")
        << "Edit1" << Arrival::MenuPaste << "-1"
        << "-1"
        << "g";
    const QString longNumber = QString(100000, u'0') + QStringLiteral("FF");
    QTest::newRow("100000 zeros and FF pasted into base-N")
        << "Edit2" << Arrival::PasteKey << longNumber << "255" << longNumber;
    // 40000 emoji are 80000 UTF-16 units: a cut at any odd length would end
    // in half a character.
    QString emoji;
    for (int i = 0; i < 40000; ++i) {
        emoji += QString::fromUcs4(U"\U0001F600", 1);
    }
    QTest::newRow("40000 emoji pasted into decimal whole")
        << "Edit1" << Arrival::PasteKey << emoji << emoji << "";
    QTest::newRow("assistive text set on base-N") << "Edit2" << Arrival::AccessibleSetText << "FF"
                                                  << "255"
                                                  << "FF";
    QTest::newRow("assistive text inserted into base-N")
        << "Edit2" << Arrival::AccessibleInsertText << "1"
        << "88754"
        << "15AB2";
}

void ArrivalTest::arrivingTextIsTheUsersEdit() {
    QFETCH(QString, target);
    QFETCH(Arrival, arrival);
    QFETCH(QString, text);
    QFETCH(QString, decimal);
    QFETCH(QString, baseN);

    QLineEdit* into = field(target);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(into);
    switch (arrival) {
    case Arrival::Drop:
        form_->click(otherField(target));
        drop(into, text);
        break;
    case Arrival::PasteKey:
        form_->run({click(qPrintable(target)), selectAll(), paste(text)});
        break;
    case Arrival::MenuPaste:
        form_->run({click(qPrintable(target)), selectAll()});
        pasteFromMenu(into, text);
        break;
    case Arrival::AccessibleSetText:
        form_->click(otherField(target));
        accessible->setText(QAccessible::Value, text);
        break;
    case Arrival::AccessibleInsertText:
        form_->click(otherField(target));
        accessible->editableTextInterface()->insertText(0, text);
        break;
    }

    QVERIFY2(into->hasFocus(), qPrintable(focusName()));
    QCOMPARE(form_->edit1()->text(), decimal);
    QCOMPARE(form_->edit2()->text(), baseN);
}

// The base field is for a base typed or stepped, not for dropped text.
void ArrivalTest::baseFieldRefusesDrops() {
    QVERIFY(!form_->spinEdit1()->acceptDrops());
    QVERIFY(!form_->spinEditor()->acceptDrops());
}

// In base 2 the most negative value takes 32 digits, more than the field
// shows; the written text shows its leading one, while the decimal field the
// user types into keeps its cursor after the last digit typed.
void ArrivalTest::writtenTextShowsFromItsStart() {
    form_->run({click("SpinEdit1"), selectAll(), type("2"), click("Edit1"), selectAll(),
                type("-2147483648")});
    QLineEdit* baseN = form_->edit2();
    QCOMPARE(baseN->text().size(), 32);
    QCOMPARE(baseN->cursorPosition(), 0);
    QVERIFY(!baseN->hasSelectedText());
    const QRect cursor = baseN->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(baseN->rect().contains(cursor.center()), "the text's start is out of view");
    QCOMPARE(form_->edit1()->cursorPosition(), 11);
}

QTEST_MAIN(ArrivalTest)
#include "ArrivalTest.moc"
