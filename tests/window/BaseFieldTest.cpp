// The base field: the locale's decimal separator among the typed characters
// it takes, and how a held button's repeat keeps its rhythm across a pause
// off the button, which need more than the scenario table
// (tests/support/scenarios.tsv, where its other cases are) can say.

#include "Expectations.h"
#include "FormDriver.h"
#include "ObjectNames.h"
#include "Table.h"

#include <QAbstractSpinBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <memory>

class BaseFieldTest : public FormTestCase {
    Q_OBJECT

private slots:

    void decimalSeparator_data();
    void decimalSeparator();
    void repeatPausesOffButtonAndResumes();

private:
    QString BaseText() const { return form_->SpinEditor()->text(); }
    // Replaces the base field's text by typing; the field keeps the focus.
    void TypeBase(const QString& text);
    // Processes events until the base text changes or `timeoutMs` passes;
    // returns the milliseconds waited.
    qint64 WaitForStep(int timeoutMs);
};

// Select all comes before the typing so that the first character replaces the old text. The
// characters pass the key filter, so text with refused ones would arrive shortened; Paste gets
// round that.
void BaseFieldTest::TypeBase(const QString& text) {
    form_->Run({Click(names::kBase), SelectAll(), Type(text)});
}

// The starting text is read on entry, so a step made before the call goes unnoticed. qWait runs
// the event loop, without which the repeat could not fire. If nothing changes, the result is at
// least `timeoutMs`, which is how callers tell a timeout from a step.
qint64 BaseFieldTest::WaitForStep(int timeoutMs) {
    const QString before = BaseText();
    QElapsedTimer waited;
    waited.start();
    while (BaseText() == before && waited.elapsed() < timeoutMs) {
        QTest::qWait(5);
    }
    return waited.elapsed();
}

void BaseFieldTest::decimalSeparator_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");

    const QString separator = QLocale::system().decimalPoint();
    const QString otherSeparator = separator == QLatin1String(",") ? "." : ",";
    Row("decimal separator", "1" + separator, "1" + separator);
    Row("other separator refused", "1" + otherSeparator, "1");
}

void BaseFieldTest::decimalSeparator() {
    QFETCH(QString, typed);
    QFETCH(QString, text);

    TypeBase(typed);

    QCOMPARE(BaseText(), text);
    QVERIFY(form_->SpinEdit1()->hasFocus());
}

void BaseFieldTest::repeatPausesOffButtonAndResumes() {
    // The repeat keeps its rhythm across a pause: back on the button, the next
    // step comes within one interval, not after a new 400 ms delay. A busy
    // machine can delay one step, so the quickest of three tries counts.
    const QPoint offButton = form_->OffTheSpinButtons();
    // Larger than any time the loop accepts, so the first attempt always replaces it.
    qint64 quickestReturn = 10'000;
    for (int attempt = 0; attempt < 3; ++attempt) {
        TypeBase("2");
        form_->PressSpinButton(SpinButton::Up);
        // The first step must have come before the pointer leaves; otherwise the initial delay
        // would still be running and the return could not be told from a fresh press.
        QVERIFY(WaitForStep(2000) < 2000);
        form_->MoveMouseTo(offButton);
        // Read after the move, so a step that slipped in while the pointer was leaving is not
        // taken for one made during the pause.
        const QString whenLeft = BaseText();
        QTest::qWait(expected::kThirdRepeatMs);
        QCOMPARE(BaseText(), whenLeft);

        form_->MoveMouseTo(form_->SpinButtonCentre(SpinButton::Up));
        const qint64 untilStep = WaitForStep(2000);
        QVERIFY2(untilStep < 2000, "no step after the pointer came back");
        quickestReturn = std::min(quickestReturn, untilStep);
        // Released off the button to add no step and to end the hold before the next attempt types
        // its 2.
        form_->ReleaseMouseAt(offButton);
    }
    QVERIFY2(quickestReturn < expected::kResumedStepBeforeMs,
             qPrintable(QStringLiteral("quickest step after return: %1 ms").arg(quickestReturn)));
}

QTEST_MAIN(BaseFieldTest)
#include "BaseFieldTest.moc"
