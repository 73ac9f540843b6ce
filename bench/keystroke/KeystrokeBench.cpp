// Keystroke latency on the real converter window, in-process on the offscreen
// platform, against bare Qt widgets: a field and a spin box with nothing
// connected, and a pair of fields that does a key's whole work with Qt alone.
//
// Each key goes in the way a platform plugin hands it to Qt (press, then
// release, synchronously through the window system interface) to the window's
// focus widget. The time runs from handing over the press until the other field
// holds the new text; for the bare field and spin box, until the widget itself
// holds the new text or value. The release and the repaint that follow are
// left out. Every key's awaited text is worked out before the key goes in, so
// the timed check is one comparison for every target.
//
// A key in either field of the window writes the other field: a second text
// to lay out besides the key's own. The bare pair does that work
// the plain way: each field's change, while that field has the focus, reads
// the spin box's base, shows the "$" label in base 16 and writes the other
// field with the number converted by QString::number; the write's own change
// finds its field without the focus and stops.
//
// Three scenarios, each as a cycle of keys that ends where it started:
//   decimal  type four digits into the decimal field, then four Backspaces
//   base-N   type four letters into the base-N field, then four Backspaces
//   base     Down from base 16 to 2, then Up back to 16
// Cycles of the real window and of the bare widgets alternate, so both see the
// same load. `keystroke_bench [ROUNDS [RUN]]` runs fewer rounds than the 50
// that give 10,000 keys a scenario, and only the run named RUN ("decimal
// window", "decimal bare-pair", ...) when given, e.g. under a profiler.
// Prints one line per round, scenario and target, so that a round's figures
// of the window and of the bare widgets, measured moments apart, can be set
// side by side:
//   keystroke SCENARIO TARGET round=R keys=N median_us=M p99_us=P

#include "Conversion.h"
#include "Expectations.h"
#include "Input.h"
#include "NativeForm.h"
#include "ObjectNames.h"
#include "Unit1.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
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
#include <initializer_list>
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

// How a cycle learns what a key's arrival looks like: from the text the key
// leaves in the typed field, or from the base it steps to.
using TypedArrival = std::function<std::function<bool()>(const QString& typed)>;
using StepArrival = std::function<std::function<bool()>(int base)>;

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

// Types `letters` after `start` and takes them back again; `arrival(typed)`
// is the check for the effect of the key that left `typed` in the field.
std::vector<Key> TypingCycle(const QString& start, const QString& letters,
                             const TypedArrival& arrival) {
    std::vector<Key> keys;
    QString typed = start;
    for (const QChar letter : letters) {
        typed += letter;
        const Qt::Key code = static_cast<Qt::Key>(letter.toUpper().unicode());
        keys.push_back({code, QString(letter), arrival(typed)});
    }
    while (typed.size() > start.size()) {
        typed.chop(1);
        keys.push_back({Qt::Key_Backspace, QString(), arrival(typed)});
    }
    return keys;
}

std::vector<Key> StepCycle(const StepArrival& arrival) {
    std::vector<Key> keys;
    for (int base = expected::kHighestBase - 1; base >= expected::kLowestBase; --base) {
        keys.push_back({Qt::Key_Down, QString(), arrival(base)});
    }
    for (int base = expected::kLowestBase + 1; base <= expected::kHighestBase; ++base) {
        keys.push_back({Qt::Key_Up, QString(), arrival(base)});
    }
    return keys;
}

// The check that `field` holds `text`.
std::function<bool()> Holds(const QLineEdit* field, const QString& text) {
    return [field, text] { return field->text() == text; };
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

// The base-N field's digits in base 16 for a decimal text, and the decimal
// field's text for typed base-16 digits.
QString HexFor(const QString& decimal) {
    return Expected(conversion::IntToBase(conversion::DecimalToInt(decimal.toStdString()), 16));
}

QString DecimalFor(const QString& digits) {
    return Expected(
        conversion::IntToDecimal(conversion::BaseToInt(digits.toUpper().toStdString(), 16)));
}

// On every change the user makes in `source`, writes `target` with its number
// converted: from decimal into the spin box's base when `fromDecimal`, from
// that base into decimal otherwise.
void Convert(QLineEdit* source, QLineEdit* target, bool fromDecimal, const QSpinBox* spin,
             QWidget* dollar) {
    QObject::connect(source, &QLineEdit::textChanged, target, [=](const QString& text) {
        if (!source->hasFocus()) {
            return;
        }
        const int base = spin->value();
        dollar->setVisible(base == 16);
        const int number = text.toInt(nullptr, fromDecimal ? 10 : base);
        target->setText(QString::number(number, fromDecimal ? base : 10).toUpper());
    });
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
    auto* pairDecimal = new QLineEdit(QStringLiteral("23218"), &bare);
    auto* pairDigits = new QLineEdit(QStringLiteral("5AB2"), &bare);
    auto* pairDollar = new QLabel(QStringLiteral("$"), &bare);
    Convert(pairDecimal, pairDigits, true, bareSpin, pairDollar);
    Convert(pairDigits, pairDecimal, false, bareSpin, pairDollar);
    auto* layout = new QVBoxLayout(&bare);
    for (QWidget* widget : std::initializer_list<QWidget*>{bareField, bareSpin, pairDecimal,
                                                           pairDollar, pairDigits}) {
        layout->addWidget(widget);
    }
    bare.show();

    const auto showsHex = [](const QLineEdit* field) {
        return [field](const QString& typed) { return Holds(field, HexFor(typed)); };
    };
    const auto showsDecimal = [](const QLineEdit* field) {
        return [field](const QString& typed) { return Holds(field, DecimalFor(typed)); };
    };
    const std::string decimalStart = decimal->text().toStdString();
    const auto stepArrives = [baseN, decimalStart](int newBase) {
        return Holds(baseN, Expected(conversion::IntToBase(conversion::DecimalToInt(decimalStart),
                                                           newBase)));
    };
    const auto bareHolds = [bareField](const QString& typed) { return Holds(bareField, typed); };
    const auto bareSpinHolds = [bareSpin](int value) {
        return [bareSpin, value] { return bareSpin->value() == value; };
    };
    const auto bareFieldUnchanged = [](int) { return [] { return true; }; };

    const std::vector<Run> runs = {
        {"decimal window", &form, decimal, TypingCycle("23218", "1234", showsHex(baseN)),
         kFieldCyclesPerRound},
        {"decimal bare-field", &bare, bareField, TypingCycle("23218", "1234", bareHolds),
         kFieldCyclesPerRound},
        {"decimal bare-pair", &bare, pairDecimal,
         TypingCycle("23218", "1234", showsHex(pairDigits)), kFieldCyclesPerRound},
        {"base-N window", &form, baseN, TypingCycle("5AB2", "cdef", showsDecimal(decimal)),
         kFieldCyclesPerRound},
        {"base-N bare-field", &bare, bareField, TypingCycle("23218", "cdef", bareHolds),
         kFieldCyclesPerRound},
        {"base-N bare-pair", &bare, pairDigits,
         TypingCycle("5AB2", "cdef", showsDecimal(pairDecimal)), kFieldCyclesPerRound},
        {"base window", &form, base, StepCycle(stepArrives), kBaseCyclesPerRound},
        {"base bare-field", &bare, bareField, StepCycle(bareFieldUnchanged), kBaseCyclesPerRound},
        {"base bare-spin", &bare, bareSpin, StepCycle(bareSpinHolds), kBaseCyclesPerRound},
    };

    Samples samples;
    for (int round = 0; round < rounds; ++round) {
        for (const Run& run : runs) {
            if (argc > 2 && run.name != argv[2]) {
                continue;
            }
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
