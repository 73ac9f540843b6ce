// Keystroke latency on the real converter window, in-process on the offscreen
// platform, against bare Qt widgets with nothing connected.
//
// Each key goes in the way a platform plugin hands it to Qt (press, then
// release, synchronously through the window system interface) to the window's
// focus widget. The time runs from handing over the press until the other field
// holds the new text; for the bare widgets, until the widget itself holds the
// new text or value. The release and the repaint that follow are left out.
//
// Three scenarios, each as a cycle of keys that ends where it started:
//   decimal  type four digits into the decimal field, then four Backspaces
//   base-N   type four letters into the base-N field, then four Backspaces
//   base     Down from base 16 to 2, then Up back to 16
// Cycles of the real window and of the bare widgets alternate, so both see the
// same load. `keystroke_bench [ROUNDS]` runs fewer rounds than the 50 that give
// 10,000 keys a scenario, e.g. under a profiler. Prints one line per round,
// scenario and target, so that a round's figures of the window and of the bare
// widgets, measured moments apart, can be set side by side:
//   keystroke SCENARIO TARGET round=R keys=N median_us=M p99_us=P

#include "Conversion.h"
#include "Expectations.h"
#include "Input.h"
#include "NativeForm.h"
#include "ObjectNames.h"
#include "Unit1.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 50;

constexpr int kFieldCyclesPerRound = 25; // 8 keys a cycle: 10,000 keys a scenario
constexpr int kBaseCyclesPerRound = 8;   // 28 keys a cycle: 11,200 keys a scenario

// One key and the check that its effect has arrived.
struct Key {
    Qt::Key code;
    QString text;
    std::function<bool()> arrived;
};

// Key times by scenario and target, then by round.
class Samples {
public:
    void Add(const std::string& name, int round, double microseconds) {
        std::vector<std::vector<double>>& rounds = samples_[name];
        rounds.resize(std::max(rounds.size(), static_cast<std::size_t>(round) + 1));
        rounds[static_cast<std::size_t>(round)].push_back(microseconds);
    }

    void Print() {
        for (auto& [name, rounds] : samples_) {
            for (std::size_t round = 0; round < rounds.size(); ++round) {
                std::vector<double>& values = rounds[round];
                std::sort(values.begin(), values.end());
                std::printf("keystroke %s round=%zu keys=%zu median_us=%.2f p99_us=%.2f\n",
                            name.c_str(), round, values.size(), At(values, 0.5), At(values, 0.99));
            }
        }
    }

private:
    static double At(const std::vector<double>& sorted, double quantile) {
        return sorted[static_cast<std::size_t>(quantile * static_cast<double>(sorted.size() - 1))];
    }

    std::map<std::string, std::vector<std::vector<double>>> samples_;
};

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "keystroke_bench: %s\n", why.c_str());
    std::exit(2);
}

double Press(QWindow* window, const Key& key) {
    const Clock::time_point start = Clock::now();
    qt_handleKeyEvent(window, QEvent::KeyPress, key.code, Qt::NoModifier, key.text);
    while (!key.arrived()) {
        QCoreApplication::processEvents();
        if (Clock::now() - start > std::chrono::seconds(2)) {
            Fail("a key had no effect within 2 s");
        }
    }
    const double microseconds =
        std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    qt_handleKeyEvent(window, QEvent::KeyRelease, key.code, Qt::NoModifier, key.text);
    QCoreApplication::processEvents();
    return microseconds;
}

void Activate(QWidget* window, QWidget* focus) {
    if (!ShowActive(window)) {
        Fail("the window did not become active");
    }
    focus->setFocus(Qt::OtherFocusReason);
    if (auto* field = qobject_cast<QLineEdit*>(focus)) {
        field->end(false);
    }
}

// Types `letters` after `start` and takes them back again; `holds(typed)`
// tells whether the effect of the key that left `typed` in the field is there.
std::vector<Key> TypingCycle(const QString& start, const QString& letters,
                             const std::function<bool(const QString& typed)>& holds) {
    std::vector<Key> keys;
    QString typed = start;
    for (const QChar letter : letters) {
        typed += letter;
        const Qt::Key code = static_cast<Qt::Key>(letter.toUpper().unicode());
        keys.push_back({code, QString(letter), [holds, typed] { return holds(typed); }});
    }
    while (typed.size() > start.size()) {
        typed.chop(1);
        keys.push_back({Qt::Key_Backspace, QString(), [holds, typed] { return holds(typed); }});
    }
    return keys;
}

std::vector<Key> StepCycle(const std::function<bool(int base)>& holds) {
    std::vector<Key> keys;
    for (int base = expected::kHighestBase - 1; base >= expected::kLowestBase; --base) {
        keys.push_back({Qt::Key_Down, QString(), [holds, base] { return holds(base); }});
    }
    for (int base = expected::kLowestBase + 1; base <= expected::kHighestBase; ++base) {
        keys.push_back({Qt::Key_Up, QString(), [holds, base] { return holds(base); }});
    }
    return keys;
}

template <typename Widget> Widget* Find(QWidget* form, const char* name) {
    auto* widget = FindControl<Widget>(form, QString::fromLatin1(name));
    if (widget == nullptr) {
        Fail(std::string("the window has no ") + name);
    }
    return widget;
}

QString Expected(const std::string& text) {
    return QString::fromStdString(text);
}

// A scenario on one target: where its keys go and what they are.
struct Run {
    std::string name;
    QWidget* window;
    QWidget* focus;
    std::vector<Key> cycle;
    int cyclesPerRound;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : kRounds;

    TForm1 form1;
    Form1 = &form1;
    QWidget& form = form1.Native();
    form.show();
    auto* decimal = Find<QLineEdit>(&form, names::kDecimal);
    auto* baseN = Find<QLineEdit>(&form, names::kBaseN);
    auto* base = Find<QAbstractSpinBox>(&form, names::kBase);

    QWidget bare;
    auto* bareField = new QLineEdit(QStringLiteral("23218"), &bare);
    auto* bareSpin = new QSpinBox(&bare);
    bareSpin->setRange(expected::kLowestBase, expected::kHighestBase);
    bareSpin->setValue(expected::kHighestBase);
    auto* layout = new QVBoxLayout(&bare);
    layout->addWidget(bareField);
    layout->addWidget(bareSpin);
    bare.show();

    const auto decimalArrives = [baseN](const QString& typed) {
        return baseN->text() ==
               Expected(conversion::IntToBase(conversion::DecimalToInt(typed.toStdString()), 16));
    };
    const auto baseNArrives = [decimal](const QString& typed) {
        return decimal->text() == Expected(conversion::IntToDecimal(
                                      conversion::BaseToInt(typed.toUpper().toStdString(), 16)));
    };
    const auto stepArrives = [baseN, decimal](int newBase) {
        return baseN->text() ==
               Expected(conversion::IntToBase(
                   conversion::DecimalToInt(decimal->text().toStdString()), newBase));
    };
    const auto bareHolds = [bareField](const QString& typed) { return bareField->text() == typed; };
    const auto bareSpinHolds = [bareSpin](int value) { return bareSpin->value() == value; };
    const auto bareFieldUnchanged = [](int) { return true; };

    const std::vector<Run> runs = {
        {"decimal window", &form, decimal, TypingCycle("23218", "1234", decimalArrives),
         kFieldCyclesPerRound},
        {"decimal bare-field", &bare, bareField, TypingCycle("23218", "1234", bareHolds),
         kFieldCyclesPerRound},
        {"base-N window", &form, baseN, TypingCycle("5AB2", "cdef", baseNArrives),
         kFieldCyclesPerRound},
        {"base-N bare-field", &bare, bareField, TypingCycle("23218", "cdef", bareHolds),
         kFieldCyclesPerRound},
        {"base window", &form, base, StepCycle(stepArrives), kBaseCyclesPerRound},
        {"base bare-field", &bare, bareField, StepCycle(bareFieldUnchanged), kBaseCyclesPerRound},
        {"base bare-spin", &bare, bareSpin, StepCycle(bareSpinHolds), kBaseCyclesPerRound},
    };

    Samples samples;
    for (int round = 0; round < rounds; ++round) {
        for (const Run& run : runs) {
            Activate(run.window, run.focus);
            for (int cycle = 0; cycle < run.cyclesPerRound; ++cycle) {
                for (const Key& key : run.cycle) {
                    samples.Add(run.name, round, Press(run.window->windowHandle(), key));
                }
            }
        }
    }
    samples.Print();
    return 0;
}
