// A seeded random-event soak of the real window: thousands of keys, pastes,
// clicks, button holds and window switches, each followed by a check of every
// rule that the event must keep. SOAK_SEED and SOAK_EVENTS choose the run; a
// failure prints the seed, the events before it and the broken rules.

#include "Coverage.h"
#include "EventDriver.h"
#include "EventMix.h"
#include "Invariants.h"
#include "NativeForm.h"
#include "Unit1.h"
#include "Watchdog.h"
#include "WindowProbe.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <random>

namespace {

using namespace std::chrono_literals;

constexpr int kDefaultEvents = 20000;
constexpr std::size_t kEventsShownOnFailure = 25;
// Generous: no event of this window needs more than a few milliseconds.
constexpr auto kEventBound = 5000ms;
// Beyond this the watchdog takes the event for a hang and ends the run.
constexpr auto kHangBound = 30000ms;

// A whole number from the environment, `fallback` when the variable is not
// set, nothing when it is set to anything but a whole number.
std::optional<std::uint64_t> NumberFromEnvironment(const char* name, std::uint64_t fallback) {
    if (!qEnvironmentVariableIsSet(name)) {
        return fallback;
    }
    bool valid = false;
    const std::uint64_t number = qgetenv(name).toULongLong(&valid, 0);
    return valid ? std::optional(number) : std::nullopt;
}

// Runs the event loop until an event posted now has been delivered; the
// time it takes tells whether the loop is still responsive.
std::chrono::milliseconds PingEventLoop() {
    bool delivered = false;
    QElapsedTimer timer;
    timer.start();
    QTimer::singleShot(0, [&delivered] { delivered = true; });
    while (!delivered && timer.elapsed() < kEventBound.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return std::chrono::milliseconds(timer.elapsed());
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomEvents();
    void cleanupTestCase();

private:
    QString Header() const;
    QString Report(int index, const soak::WindowState& before, const soak::Observation& seen,
                   const soak::WindowState& after, const QStringList& broken) const;

    std::uint64_t seed_ = 0;
    int events_ = 0;
    std::unique_ptr<soak::WindowProbe> probe_;
    std::deque<QString> recent_;
};

QString SoakTest::Header() const {
    return QStringLiteral("soak seed %1, %2 events; replay: scripts/soak.sh --seed %1 --events %2")
        .arg(seed_)
        .arg(events_);
}

void SoakTest::initTestCase() {
    const auto seed = NumberFromEnvironment("SOAK_SEED", std::random_device{}());
    const auto events = NumberFromEnvironment("SOAK_EVENTS", kDefaultEvents);
    QVERIFY2(seed && events, "SOAK_SEED and SOAK_EVENTS take whole numbers");
    seed_ = *seed;
    events_ = static_cast<int>(*events);
    qInfo("%s", qPrintable(Header()));

    Form1 = new TForm1;
    QWidget* window = &Form1->Native();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    probe_ = std::make_unique<soak::WindowProbe>(window);
    QVERIFY2(probe_->Missing().isEmpty(), qPrintable("missing:" + probe_->Missing()));

    // The soak's model starts from the window's first state.
    const soak::WindowState first = probe_->Read();
    QCOMPARE(first.decimal.text, QStringLiteral("23218"));
    QCOMPARE(first.baseN.text, QStringLiteral("5AB2"));
    QCOMPARE(first.base.text, QStringLiteral("16"));
    QCOMPARE(first.focus, soak::Control::Decimal);
    QVERIFY(first.decimal.WhollySelected());
    const QStringList broken = soak::BrokenStateRules(first);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n')));
}

void SoakTest::cleanupTestCase() {
    probe_.reset();
    delete Form1;
    Form1 = nullptr;
}

void SoakTest::randomEvents() {
    soak::EventMix mix(seed_);
    soak::EventDriver driver(*probe_);
    soak::Watchdog watchdog(Header().toStdString(), kHangBound);
    soak::Coverage coverage;
    soak::WindowState before = probe_->Read();
    for (int index = 0; index < events_; ++index) {
        const soak::SoakEvent event = mix.Next(before.focus);
        recent_.push_back(event.Describe());
        if (recent_.size() > kEventsShownOnFailure) {
            recent_.pop_front();
        }
        const auto intended = std::chrono::milliseconds(event.IntendedWaitMs());
        watchdog.Begin(QStringLiteral("%1: %2").arg(index).arg(recent_.back()).toStdString(),
                       intended);
        QStringList broken;
        QElapsedTimer timer;
        timer.start();
        soak::Observation seen;
        try {
            seen = driver.Perform(event);
        } catch (const std::exception& escaped) {
            broken << QStringLiteral("an exception escaped a handler: %1").arg(escaped.what());
        } catch (...) {
            broken << QStringLiteral("an exception of unknown type escaped a handler");
        }
        const auto busy = std::chrono::milliseconds(timer.elapsed()) - intended + PingEventLoop();
        watchdog.End();
        if (busy > kEventBound) {
            broken << QStringLiteral("the event took %1 ms beyond its intended waits")
                          .arg(busy.count());
        }
        const soak::WindowState after = probe_->Read();
        broken << soak::BrokenStateRules(after)
               << soak::BrokenEventRules(before, event, seen, after);
        if (!broken.isEmpty()) {
            QFAIL(qPrintable(Report(index, before, seen, after, broken)));
        }
        coverage.Count(before, event, seen, after);
        before = after;
    }
    qInfo("%s", qPrintable(coverage.Summary()));
}

QString SoakTest::Report(int index, const soak::WindowState& before, const soak::Observation& seen,
                         const soak::WindowState& after, const QStringList& broken) const {
    QString report = QStringLiteral("%1\nEvent %2 broke:\n  %3\nEvents up to it:\n")
                         .arg(Header())
                         .arg(index)
                         .arg(broken.join(QStringLiteral("\n  ")));
    int number = index - static_cast<int>(recent_.size()) + 1;
    for (const QString& event : recent_) {
        report += QStringLiteral("  %1: %2\n").arg(number++).arg(event);
    }
    report += QStringLiteral("Before: %1\n").arg(before.Describe());
    if (seen.pressed) {
        report += QStringLiteral("Pressed: %1\n").arg(seen.pressed->Describe());
    }
    if (seen.inactive) {
        report += QStringLiteral("Inactive: %1\n").arg(seen.inactive->Describe());
    }
    report += QStringLiteral("After: %1\nReplay up to it: scripts/soak.sh --seed %2 --events %3")
                  .arg(after.Describe())
                  .arg(seed_)
                  .arg(index + 1);
    return report;
}

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
