// The window as a whole, beyond the scenario table (tests/support/
// scenarios.tsv, where its first state, Tab cycle and closing are): its icon,
// places and fonts, the labels' accessible relations, and scroll bars when it
// is made small.

#include "FormDriver.h"
#include "ObjectNames.h"
#include "Table.h"
#include "Tables.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <memory>

// Compares the running form with fixed expectations through form_, which the base class supplies.
// Qt Test calls the slot whose name ends in _data first, then runs its partner once for each row,
// where QFETCH reads the columns by name, so column names and types must agree in both. Some
// checks only look at the form as it starts; others first drive it with Run or resize it and then
// measure again. A failed QVERIFY or QCOMPARE leaves the current function at once, so later lines
// may rely on what earlier ones established.
class WindowTest : public FormTestCase {
    Q_OBJECT

private slots:

    void windowIcon();
    void controlPlaces_data();
    void controlPlaces();
    void fontsAndColour();
    void baseCaptionSizesToItsText();
    void labelsNameTheirFields_data();
    void labelsNameTheirFields();
    void labelsAreRelatedToTheirFields_data();
    void labelsAreRelatedToTheirFields();
    void resizedWindowKeepsPlaces_data();
    void resizedWindowKeepsPlaces();
};

void WindowTest::windowIcon() {
    QVERIFY(!form_->Window()->windowIcon().isNull());
}

void WindowTest::controlPlaces_data() {
    // Labels size themselves to their text, so only their places are fixed.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");

    // Left and top are dereferenced unchecked, so each entry that is not the form must carry both.
    // A missing width or height becomes 0.
    for (const tables::Control& control : tables::Controls()) {
        if (control.kind != "form") {
            Row(control.name.c_str(), QString::fromStdString(control.name),
                QRect(*control.left, *control.top, control.width.value_or(0),
                      control.height.value_or(0)));
        }
    }
}

void WindowTest::controlPlaces() {
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    const QWidget* widget = form_->Control(control);

    // Mapping to the window rather than reading pos() keeps the check independent of any parent
    // widgets in between.
    QCOMPARE(widget->mapTo(form_->Window(), QPoint(0, 0)), geometry.topLeft());
    // A size is null only when width and height are both 0, so an entry giving just one of them is
    // still compared, with 0 for the other.
    if (!geometry.size().isNull()) {
        QCOMPARE(widget->size(), geometry.size());
    }
}

void WindowTest::fontsAndColour() {
    const QFont windowFont = form_->Window()->font();
    // family() gives the family that was requested, not the font found for it, so this holds even
    // where that font is not installed.
    QCOMPARE(windowFont.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(windowFont.pixelSize(), 11);
    QCOMPARE(form_->Edit1()->font().pixelSize(), 11);
    QCOMPARE(form_->Dollar()->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(form_->Dollar()->font().pixelSize(), 13);

    const QPalette palette = form_->Window()->palette();
    QCOMPARE(palette.color(QPalette::Window), palette.color(QPalette::Button));
}

void WindowTest::baseCaptionSizesToItsText() {
    const QLabel* caption = form_->Label2();
    const int wideWidth = caption->width();
    QVERIFY(wideWidth >= caption->fontMetrics().horizontalAdvance(caption->text()));

    form_->Run({Click(names::kBase), SelectAll(), Type("8")});

    QCOMPARE(caption->text(), QStringLiteral("Basis 8"));
    QVERIFY(caption->width() >= caption->fontMetrics().horizontalAdvance(caption->text()));
    // Strictly less, because "Basis 8" is one digit shorter: a label that only ever grew would
    // pass the check above but fail here.
    QVERIFY2(caption->width() < wideWidth, "the caption kept the width of Basis 16");
    QCOMPARE(caption->mapTo(form_->Window(), QPoint(0, 0)), QPoint(184, 40));
}

void WindowTest::labelsNameTheirFields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");

    Row("decimal", names::kDecimal, StartText("decimalCaption"));
    Row("base-N", names::kBaseN, StartText("baseNCaption"));
    Row("base", names::kBase, StartText("baseCaption"));
}

void WindowTest::labelsNameTheirFields() {
    QFETCH(QString, field);
    QFETCH(QString, name);
    // Qt keeps ownership of the interface in its cache, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form_->Control(field));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

// A screen reader tells what a label stands for by its relation to a field,
// both ways: the "$" belongs to the base-N field (whose name stays its
// caption's, labelsNameTheirFields).
void WindowTest::labelsAreRelatedToTheirFields_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");

    Row("decimal caption", names::kDecimalCaption, names::kDecimal);
    Row("base caption", names::kBaseNCaption, names::kBaseN);
    Row("dollar sign", names::kDollar, names::kBaseN);
    Row("base field caption", names::kBaseCaption, names::kBase);
}

void WindowTest::labelsAreRelatedToTheirFields() {
    QFETCH(QString, label);
    QFETCH(QString, field);
    QAccessibleInterface* labelFace = QAccessible::queryAccessibleInterface(form_->Control(label));
    QAccessibleInterface* fieldFace = QAccessible::queryAccessibleInterface(form_->Control(field));
    QVERIFY(labelFace && fieldFace);
    // Collects the objects at the other end of one kind of relation. Finding an interface in the
    // list compares pointers, which works because Qt caches one interface for each object.
    const auto related = [](QAccessibleInterface* from, QAccessible::Relation relation) {
        QList<QAccessibleInterface*> found;
        for (const auto& [other, kind] : from->relations(relation)) {
            found << other;
        }
        return found;
    };
    QVERIFY2(related(labelFace, QAccessible::Labelled).contains(fieldFace), "label to field");
    // Membership is tested, not equality, since the base-N field has two labels: its caption and
    // the dollar sign.
    QVERIFY2(related(fieldFace, QAccessible::Label).contains(labelFace), "field to label");
}

void WindowTest::resizedWindowKeepsPlaces_data() {
    // The controls reach x 305 (base-N field) and y 109 (hint line).
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("horizontalBar");
    QTest::addColumn<bool>("verticalBar");

    Row("smaller both ways", QSize(150, 60), true, true);
    Row("too narrow", QSize(200, 144), true, false);
    // 326 is 21 pixels more than the 305 needed, room for the vertical bar without bringing on a
    // horizontal one.
    Row("too low", QSize(326, 70), false, true);
    Row("larger", QSize(700, 500), false, false);
}

void WindowTest::resizedWindowKeepsPlaces() {
    QFETCH(QSize, size);
    QFETCH(bool, horizontalBar);
    QFETCH(bool, verticalBar);

    form_->Window()->resize(size);
    // Lets the event loop handle the resize and show or hide the bars before they are examined.
    QTest::qWait(50);

    const auto bars = form_->Window()->findChildren<QScrollBar*>();
    const auto shown = [&bars](Qt::Orientation orientation) {
        return std::any_of(bars.begin(), bars.end(), [orientation](const QScrollBar* bar) {
            // Hidden scroll bars are found as children too, so existence alone proves nothing.
            return bar->isVisible() && bar->orientation() == orientation;
        });
    };
    QCOMPARE(shown(Qt::Horizontal), horizontalBar);
    QCOMPARE(shown(Qt::Vertical), verticalBar);
    // The same place is expected at every size, even 150 wide, where x 184 lies beyond the
    // window's edge. It is read before the Tabs below, as moving the focus can scroll.
    QCOMPARE(form_->Edit2()->mapTo(form_->Window(), QPoint(0, 0)), QPoint(184, 62));
    QCOMPARE(form_->Edit2()->size(), QSize(121, 21));

    // The scrolled area is no stop of its own in the Tab cycle.
    QVERIFY(form_->Edit1()->hasFocus());
    // Four Tabs come back to the start only if the cycle has four stops; a fifth would leave the
    // focus one short of Edit1.
    form_->Run({Tab(), Tab(), Tab(), Tab()});
    QVERIFY2(form_->Edit1()->hasFocus(), qPrintable(FocusName()));
}

// Supplies main() with an application object. The .moc include after it is needed because the
// Q_OBJECT class is declared in a source file.
QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
