// The window as a whole: its first state, texts, places and fonts, the
// Tab cycle and the close button's arrow keys, scroll bars when it is made
// small, and closing.

#include "FormDriver.h"
#include "ObjectNames.h"
#include "Table.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

// Sends clicks and keys to one form through form_, which comes from the base class, and compares
// what its Qt widgets then report with literal values. Qt Test runs a test slot once per row of
// the _data slot of the same name, so column names and types there must match the QFETCH lines.
// Rows that drive the form carry a Steps list, which the test passes to form_->Run before it looks
// at the outcome. Some tests build on the start values without setting them, such as base 16 or
// the focus in the decimal field.
class WindowTest : public FormTestCase {
    Q_OBJECT

private slots:

    void firstState();
    void texts_data();
    void texts();
    void controlPlaces_data();
    void controlPlaces();
    void fontsAndColour();
    void baseCaptionSizesToItsText();
    void labelsNameTheirFields_data();
    void labelsNameTheirFields();
    void labelsAreRelatedToTheirFields_data();
    void labelsAreRelatedToTheirFields();
    void focusOrder_data();
    void focusOrder();
    void resizedWindowKeepsPlaces_data();
    void resizedWindowKeepsPlaces();
    void closing_data();
    void closing();
};

// No input is sent first, so these are the start values, and they agree with each other: 5AB2 in
// base 16 is 5*4096 + 10*256 + 11*16 + 2 = 23218.
void WindowTest::firstState() {
    QCOMPARE(form_->Window()->windowTitle(), QStringLiteral("Umrechnen"));
    QCOMPARE(form_->Edit1()->text(), QStringLiteral("23218"));
    QCOMPARE(form_->Edit2()->text(), QStringLiteral("5AB2"));
    QCOMPARE(form_->SpinEditor()->text(), QStringLiteral("16"));
    QCOMPARE(form_->Label2()->text(), QStringLiteral("Basis 16"));
    QVERIFY(form_->Dollar()->isVisible());
    QVERIFY(!form_->Window()->windowIcon().isNull());
    // The first activation puts the focus into the decimal field, text selected.
    QVERIFY2(form_->Edit1()->hasFocus(), qPrintable(FocusName()));
    QCOMPARE(form_->Edit1()->selectedText(), QStringLiteral("23218"));
}

void WindowTest::texts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");

    Row(names::kDecimalCaption, names::kDecimalCaption, "Dezimal");
    Row(names::kBaseCaption, names::kBaseCaption, "Basis");
    Row(names::kHint, names::kHint, QString::fromUtf8("Ändern Sie rechts oder links die Werte"));
    Row(names::kDollar, names::kDollar, "$");
    Row(names::kClose, names::kClose, QString::fromUtf8("Schließen"));
}

void WindowTest::texts() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    // Reading "text" as a Qt property serves labels and the button alike, without a cast. A
    // control lacking it would give an empty string and fail.
    QCOMPARE(form_->Control(control)->property("text").toString(), text);
}

void WindowTest::controlPlaces_data() {
    // Labels size themselves to their text, so only their places are fixed.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");

    // The size 0 x 0 marks a row whose size is not checked; controlPlaces then compares the top
    // left corner only.
    Row(names::kDecimalCaption, names::kDecimalCaption, QRect(16, 40, 0, 0));
    Row(names::kBaseNCaption, names::kBaseNCaption, QRect(184, 40, 0, 0));
    Row(names::kBaseCaption, names::kBaseCaption, QRect(24, 8, 0, 0));
    Row(names::kHint, names::kHint, QRect(64, 96, 0, 0));
    Row(names::kDollar, names::kDollar, QRect(172, 62, 0, 0));
    Row(names::kDecimal, names::kDecimal, QRect(16, 62, 121, 21));
    Row(names::kBaseN, names::kBaseN, QRect(184, 62, 121, 21));
    Row(names::kBase, names::kBase, QRect(80, 8, 57, 22));
    Row(names::kClose, names::kClose, QRect(184, 8, 75, 25));
}

void WindowTest::controlPlaces() {
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    const QWidget* widget = form_->Control(control);

    // mapTo adds up the offsets through all parents, so the place counts from the window however
    // deeply the control is nested.
    QCOMPARE(widget->mapTo(form_->Window(), QPoint(0, 0)), geometry.topLeft());
    if (!geometry.size().isNull()) {
        QCOMPARE(widget->size(), geometry.size());
    }
}

void WindowTest::fontsAndColour() {
    const QFont windowFont = form_->Window()->font();
    // family() returns the name asked for, not the font the system found for it, so this holds on
    // machines without that font.
    QCOMPARE(windowFont.family(), QStringLiteral("MS Sans Serif"));
    // pixelSize() is -1 for a font sized in points, so 11 also shows that the size was set in
    // pixels.
    QCOMPARE(windowFont.pixelSize(), 11);
    QCOMPARE(form_->Edit1()->font().pixelSize(), 11);
    QCOMPARE(form_->Dollar()->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(form_->Dollar()->font().pixelSize(), 13);

    const QPalette palette = form_->Window()->palette();
    // The two colours are compared with each other, not with a literal, so the test does not
    // depend on the desktop's colours.
    QCOMPARE(palette.color(QPalette::Window), palette.color(QPalette::Button));
}

void WindowTest::baseCaptionSizesToItsText() {
    const QLabel* caption = form_->Label2();
    // The width must be copied before the base changes, because caption points to the live label.
    const int wideWidth = caption->width();
    QVERIFY(wideWidth >= caption->fontMetrics().horizontalAdvance(caption->text()));

    // Without SelectAll the 8 would be inserted beside the 16 instead of replacing it, as a click
    // selects nothing.
    form_->Run({Click(names::kBase), SelectAll(), Type("8")});

    QCOMPARE(caption->text(), QStringLiteral("Basis 8"));
    QVERIFY(caption->width() >= caption->fontMetrics().horizontalAdvance(caption->text()));
    QVERIFY2(caption->width() < wideWidth, "the caption kept the width of Basis 16");
    QCOMPARE(caption->mapTo(form_->Window(), QPoint(0, 0)), QPoint(184, 40));
}

void WindowTest::labelsNameTheirFields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");

    Row("decimal", names::kDecimal, "Dezimal");
    Row("base-N", names::kBaseN, "Basis 16");
    Row("base", names::kBase, "Basis");
}

void WindowTest::labelsNameTheirFields() {
    QFETCH(QString, field);
    QFETCH(QString, name);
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
    // Collects the objects related to one interface. The flag names the role of the object found:
    // asking a label for Labelled gives its field. The contains calls below compare pointers,
    // which works because Qt keeps one interface per widget.
    const auto related = [](QAccessibleInterface* from, QAccessible::Relation relation) {
        QList<QAccessibleInterface*> found;
        for (const auto& [other, kind] : from->relations(relation)) {
            found << other;
        }
        return found;
    };
    QVERIFY2(related(labelFace, QAccessible::Labelled).contains(fieldFace), "label to field");
    QVERIFY2(related(fieldFace, QAccessible::Label).contains(labelFace), "field to label");
}

void WindowTest::focusOrder_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("focusAfterEachKey");

    // The button gets the focus by Tab because a click on it would close the window.
    const Steps onButton = {Click(names::kBase), Tab()};
    Row("Tab cycle", Steps{Click(names::kDecimal), Tab(), Tab(), Tab(), Tab()},
        QStringList{names::kBaseN, names::kBase, names::kClose, names::kDecimal});
    Row("Shift+Tab cycle",
        Steps{Click(names::kDecimal), Backtab(), Backtab(), Backtab(), Backtab()},
        QStringList{names::kClose, names::kBase, names::kBaseN, names::kDecimal});
    // Tab brings the focus to the close button, then Left moves it back to the base field as
    // Shift+Tab would. Right and Down go forward to the decimal field instead.
    Row("Left on close button", onButton + Steps{Key(Qt::Key_Left)},
        QStringList{names::kClose, names::kBase});
    Row("Up on close button", onButton + Steps{Key(Qt::Key_Up)},
        QStringList{names::kClose, names::kBase});
    Row("Right on close button", onButton + Steps{Key(Qt::Key_Right)},
        QStringList{names::kClose, names::kDecimal});
    Row("Down on close button", onButton + Steps{Key(Qt::Key_Down)},
        QStringList{names::kClose, names::kDecimal});
}

void WindowTest::focusOrder() {
    QFETCH(Steps, steps);
    QFETCH(QStringList, focusAfterEachKey);
    // Taking the click off the fetched copy lines up steps[i] with focusAfterEachKey[i]; the size
    // check must precede the loop, which indexes both lists.
    form_->Run(steps.takeFirst()); // the click that places the focus

    QCOMPARE(steps.size(), focusAfterEachKey.size());
    for (qsizetype i = 0; i < steps.size(); ++i) {
        form_->Run(steps[i]);
        QVERIFY2(form_->Control(focusAfterEachKey[i])->hasFocus(),
                 qPrintable(QStringLiteral("after key %1 focus is on %2").arg(i).arg(FocusName())));
    }
}

void WindowTest::resizedWindowKeepsPlaces_data() {
    // The controls reach x 305 (base-N field) and y 109 (hint line).
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("horizontalBar");
    QTest::addColumn<bool>("verticalBar");

    // A bar takes room itself: width 326 leaves 21 pixels beyond x 305 for the vertical bar, and
    // height 144 leaves 35 below y 109 for the horizontal one, so neither brings up the other.
    Row("smaller both ways", QSize(150, 60), true, true);
    Row("too narrow", QSize(200, 144), true, false);
    Row("too low", QSize(326, 70), false, true);
    Row("larger", QSize(700, 500), false, false);
}

void WindowTest::resizedWindowKeepsPlaces() {
    QFETCH(QSize, size);
    QFETCH(bool, horizontalBar);
    QFETCH(bool, verticalBar);

    form_->Window()->resize(size);
    // Lets the event loop handle the resize and lay out the scroll bars before they are read.
    QTest::qWait(50);

    const auto bars = form_->Window()->findChildren<QScrollBar*>();
    // A scroll area keeps its bars as hidden children when they are not needed, so finding one is
    // not enough; it must be visible too.
    const auto shown = [&bars](Qt::Orientation orientation) {
        return std::any_of(bars.begin(), bars.end(), [orientation](const QScrollBar* bar) {
            return bar->isVisible() && bar->orientation() == orientation;
        });
    };
    QCOMPARE(shown(Qt::Horizontal), horizontalBar);
    QCOMPARE(shown(Qt::Vertical), verticalBar);
    QCOMPARE(form_->Edit2()->mapTo(form_->Window(), QPoint(0, 0)), QPoint(184, 62));
    QCOMPARE(form_->Edit2()->size(), QSize(121, 21));

    // The scrolled area is no stop of its own in the Tab cycle.
    QVERIFY(form_->Edit1()->hasFocus());
    // Four Tabs make one full round of the four stops. A fifth stop would leave the focus short of
    // the decimal field.
    form_->Run({Tab(), Tab(), Tab(), Tab()});
    QVERIFY2(form_->Edit1()->hasFocus(), qPrintable(FocusName()));
}

void WindowTest::closing_data() {
    QTest::addColumn<Steps>("steps");

    Row("click on the close button", Steps{Click(names::kClose)});
    Row("Space on the close button",
        Steps{Click(names::kBase), Tab(), Key(Qt::Key_Space, QStringLiteral(" "))});
}

void WindowTest::closing() {
    // Closing the window must end the application's event loop by itself.
    QFETCH(Steps, steps);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Ends the loop with code 1 after five seconds, so a window that fails to end it makes the
    // test fail instead of hang.
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    // exec() blocks, so the steps are queued to run once the loop has started; a quit before that
    // would have no effect.
    QTimer::singleShot(0, this, [this, steps] { form_->Run(steps); });

    const int exitCode = QCoreApplication::exec();

    // A single-shot timer turns inactive when it fires, so an active one shows that the loop ended
    // without the watchdog.
    QVERIFY2(watchdog.isActive(), "the event loop ran on after the close");
    QCOMPARE(exitCode, 0);
    // Accepts a window that is gone as well as a hidden one; the null test must come first.
    QVERIFY(!form_->Window() || !form_->Window()->isVisible());
}

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
