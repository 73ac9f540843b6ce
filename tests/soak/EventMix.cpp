/*
 * Draws random user events, weighted by kind, and describes them in words. Next calls Draw until
 * the event suits the focused control; Draw picks a generator from a weighted table, and the
 * generator fills in the SoakEvent fields its action uses. All randomness comes through Below from
 * one seeded engine, so a seed replays a run only if the focuses passed in and the order of draws
 * stay the same. Draw also stores the focus, which PasteText consults.
 */
#include "EventMix.h"

#include <QKeySequence>
#include <array>
#include <utility>

namespace soak {

namespace {

SoakEvent KeyEvent(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                   QString text = QString()) {
    SoakEvent event;
    event.action = Action::Key;
    event.key = key;
    event.modifiers = modifiers;
    event.text = std::move(text);
    return event;
}

// The key that types `c` on a German or US keyboard, with Shift where needed.
SoakEvent TypeCharacter(QChar c) {
    struct Symbol {
        char16_t character;
        Qt::Key key;
        bool shifted;
    };
    static constexpr std::array<Symbol, 13> kSymbols{{
        {u'+', Qt::Key_Plus, true},
        {u'-', Qt::Key_Minus, false},
        {u'$', Qt::Key_Dollar, true},
        {u' ', Qt::Key_Space, false},
        {u'.', Qt::Key_Period, false},
        {u',', Qt::Key_Comma, false},
        {u'\u00E4', Qt::Key_Adiaeresis, false},
        {u'\u00F6', Qt::Key_Odiaeresis, false},
        {u'\u00FC', Qt::Key_Udiaeresis, false},
        {u'\u00C4', Qt::Key_Adiaeresis, true},
        {u'\u00D6', Qt::Key_Odiaeresis, true},
        {u'\u00DC', Qt::Key_Udiaeresis, true},
        {u'_', Qt::Key_Underscore, true},
    }};
    SoakEvent event;
    event.action = Action::Type;
    event.text = QString(c);
    if (c >= u'0' && c <= u'9') {
        event.key = static_cast<Qt::Key>(Qt::Key_0 + (c.unicode() - u'0'));
    } else if (c.toLatin1() >= 'A' && c.toLatin1() <= 'Z') {
        // Letters share one key code for both cases, so 'C' and 'c' both give Key_A + 2 and only
        // Shift tells them apart.
        event.key = static_cast<Qt::Key>(Qt::Key_A + (c.unicode() - u'A'));
        event.modifiers = Qt::ShiftModifier;
    } else if (c.toLatin1() >= 'a' && c.toLatin1() <= 'z') {
        event.key = static_cast<Qt::Key>(Qt::Key_A + (c.unicode() - u'a'));
    } else {
        // A character missing from this table keeps Key_unknown and no modifier, though its text
        // is still set, so a symbol added to the generators needs an entry here.
        for (const Symbol& symbol : kSymbols) {
            if (symbol.character == c.unicode()) {
                event.key = symbol.key;
                event.modifiers = symbol.shifted ? Qt::ShiftModifier : Qt::NoModifier;
            }
        }
    }
    return event;
}

// Texts a person pastes on purpose: numbers at and beyond every limit, in
// every form the reading rule knows or rejects.
constexpr std::array<const char16_t*, 44> kPastedNumbers{{
    u"0",          u"1",           u"2",          u"15",          u"16",          u"17",
    u"20",         u"-1",          u"+7",         u"-0",          u"007",         u"016",
    u"+16",        u"2147483647",  u"2147483648", u"-2147483648", u"-2147483649", u"$FFFFFFFF",
    u"$100000000", u"$80000000",   u"$7fffffff",  u"0x7FFFFFFF",  u"0X2a",        u"x1f",
    u"X2a",        u"$",           u"x",          u"0x",          u"-",           u"+",
    u" 42",        u"42 ",         u"-$2A",       u"FFFFFFFF",    u"100000000",   u"80000000",
    u"7FFFFFFF",   u"5AB2",        u"ff",         u"1A",          u"99999999999", u"$00000000FF",
    u"uu",         u"-2147483647",
}};

// Characters for random pastes: digits of every kind the fields may meet,
// blanks, signs and prefixes, letters inside and outside Windows-1252, a
// character outside the Basic Multilingual Plane, a combining mark, a
// zero-width space and control characters.
constexpr std::array<const char16_t*, 36> kPastedCharacters{{
    u"0",      u"1",          u"7",      u"9",      u"A",      u"F",      u"a",      u"f",
    u"G",      u"g",          u"u",      u"z",      u" ",      u"+",      u"-",      u"$",
    u"x",      u"X",          u"\u00E9", u"\u00C4", u"\u00DF", u"\u20AC", u"\u00A0", u"\u03A9",
    u"\u4E2D", u"\U0001F600", u"\u0301", u"\u200B", u"\uFF11", u"\u0663", u"\t",     u"\n",
    u"\u1E9E", u"\u0178",     u"?",      u".",
}};

QString KeyName(const SoakEvent& event) {
    return QKeySequence(QKeyCombination(event.modifiers, event.key))
        .toString(QKeySequence::PortableText);
}

} // namespace

QString SoakEvent::Describe() const {
    switch (action) {
    case Action::Type:
        return QStringLiteral("type %1 (%2)").arg(Quoted(text), KeyName(*this));
    case Action::Key:
        return QStringLiteral("key %1").arg(KeyName(*this));
    case Action::Paste:
        // A pasted text can run to tens of thousands of characters, so only its first 40 are
        // quoted; the count that follows is of the full text.
        return QStringLiteral("paste %1 (%2 characters) with Ctrl+V")
            .arg(Quoted(text.size() > 40 ? text.left(40) + QStringLiteral("...") : text))
            .arg(text.size());
    case Action::Click:
        return QStringLiteral("left click into %1 at %2 of its width")
            .arg(ControlName(target))
            .arg(across, 0, 'f', 3);
    case Action::SpinPress:
        return QStringLiteral("left button on the %1 button of SpinEdit1 for %2 ms, %3")
            .arg(button == SpinButton::Up ? QStringLiteral("up") : QStringLiteral("down"))
            .arg(holdMs)
            .arg(releaseOff ? QStringLiteral("moved off, released %1 ms later").arg(offMs)
                            : QStringLiteral("released on it"));
    case Action::Deactivate:
        return QStringLiteral("another window active for %1 ms, then the form again")
            .arg(inactiveMs);
    case Action::Drop:
        return QStringLiteral("drop %1 onto %2 at %3 of its width")
            .arg(Quoted(text.size() > 40 ? text.left(40) + QStringLiteral("...") : text),
                 ControlName(target))
            .arg(across, 0, 'f', 3);
    }
    return QString();
}

// The remainder of a 64-bit draw gives 0 to bound - 1. The bound must be positive, as zero would
// divide by zero. std::uniform_int_distribution may give different numbers in different standard
// libraries, while mt19937_64 and this remainder do not, which keeps a seed's events the same
// across them.
int EventMix::Below(int bound) {
    return static_cast<int>(random_() % static_cast<std::uint64_t>(bound));
}

// Redraws until the event is allowed. Space or Enter on the close button would press it, so such
// draws are dropped, yet each dropped draw still advances the engine. With the focus elsewhere the
// first draw is returned.
SoakEvent EventMix::Next(Control focus) {
    for (;;) {
        SoakEvent event = Draw(focus);
        const bool pressesButton = (event.action == Action::Type && event.key == Qt::Key_Space) ||
                                   event.IsKey(Qt::Key_Return);
        if (focus != Control::Close || !pressesButton) {
            return event;
        }
    }
}

// Picks by cumulative weight. The weights add up to 90 in general and to 79 in a number field.
// With a pick of 30 and the general weights, 18 is taken off for digits and 10 for letters, and
// the remaining 2 is below 8, so a symbol is typed. In a number field the same pick loses 18, 3
// and 4, and the remaining 5 is below 10, so an editing key follows.
SoakEvent EventMix::Draw(Control focus) {
    focus_ = focus;
    using Generator = SoakEvent (EventMix::*)();
    struct Weighted {
        int weight;
        int weightInNumberField; // Edit1 and SpinEdit1 get mostly digits
        Generator generate;
    };
    static constexpr std::array<Weighted, 13> kMix{{
        {18, 18, &EventMix::TypeDigit},
        {10, 3, &EventMix::TypeLetter},
        {8, 4, &EventMix::TypeSymbol},
        {10, 10, &EventMix::EditingKey},
        {8, 8, &EventMix::MovingKey},
        {6, 6, &EventMix::SelectingKey},
        {10, 10, &EventMix::FocusKey},
        {5, 5, &EventMix::StepKey},
        {4, 4, &EventMix::Paste},
        {6, 6, &EventMix::Click},
        {2, 2, &EventMix::SpinPress},
        {1, 1, &EventMix::Deactivate},
        {2, 2, &EventMix::Drop},
    }};
    const auto weightOf = [focus](const Weighted& entry) {
        const bool numberField = focus == Control::Decimal || focus == Control::Base;
        return numberField ? entry.weightInNumberField : entry.weight;
    };
    int total = 0;
    for (const Weighted& entry : kMix) {
        total += weightOf(entry);
    }
    int pick = Below(total);
    for (const Weighted& entry : kMix) {
        if (pick < weightOf(entry)) {
            return (this->*entry.generate)();
        }
        pick -= weightOf(entry);
    }
    // Not reached while total is the sum of the same weights, since pick is below total; it gives
    // the function a value on every path.
    return TypeDigit();
}

SoakEvent EventMix::TypeDigit() {
    return TypeCharacter(QChar(u'0' + Below(10)));
}

SoakEvent EventMix::TypeLetter() {
    static constexpr std::array<char16_t, 6> kUmlauts{u'\u00E4', u'\u00F6', u'\u00FC',
                                                      u'\u00C4', u'\u00D6', u'\u00DC'};
    if (Chance(5)) {
        return TypeCharacter(QChar(kUmlauts[static_cast<std::size_t>(Below(kUmlauts.size()))]));
    }
    const char16_t first = Chance(50) ? u'a' : u'A';
    return TypeCharacter(QChar(first + Below(26)));
}

SoakEvent EventMix::TypeSymbol() {
    static constexpr std::array<char16_t, 10> kSymbols{u'+', u'-', u'$', u'x', u'X',
                                                       u' ', u'.', u',', u'_', u'$'};
    // The dollar sign stands in the array twice, so it comes up in 2 of 10 draws and the other
    // symbols in 1 of 10.
    return TypeCharacter(QChar(kSymbols[static_cast<std::size_t>(Below(kSymbols.size()))]));
}

SoakEvent EventMix::EditingKey() {
    const int pick = Below(10);
    if (pick < 5) {
        return KeyEvent(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    }
    if (pick < 8) {
        return KeyEvent(Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    }
    return pick < 9 ? KeyEvent(Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"))
                    : KeyEvent(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
}

SoakEvent EventMix::MovingKey() {
    static constexpr std::array<Qt::Key, 4> kKeys{Qt::Key_Home, Qt::Key_End, Qt::Key_Left,
                                                  Qt::Key_Right};
    return KeyEvent(kKeys[static_cast<std::size_t>(Below(kKeys.size()))]);
}

SoakEvent EventMix::SelectingKey() {
    const int pick = Below(8);
    if (pick < 2) {
        return KeyEvent(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    }
    if (pick < 3) {
        return KeyEvent(Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    }
    // The remaining five in eight extend the selection with Shift and a moving key.
    SoakEvent event = MovingKey();
    event.modifiers = Qt::ShiftModifier;
    return event;
}

SoakEvent EventMix::FocusKey() {
    const int pick = Below(10);
    if (pick < 5) {
        return KeyEvent(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    }
    if (pick < 8) {
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still set; the focus
        // rules look for that same pair.
        return KeyEvent(Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("\t"));
    }
    return KeyEvent(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
}

SoakEvent EventMix::StepKey() {
    return KeyEvent(Chance(55) ? Qt::Key_Up : Qt::Key_Down);
}

SoakEvent EventMix::Paste() {
    SoakEvent event = KeyEvent(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    // KeyEvent set the action and a control character as text; both are replaced, while key and
    // modifiers stay, so the driver can send Ctrl+V after filling the clipboard from text.
    event.action = Action::Paste;
    event.text = PasteText();
    return event;
}

// One pick is sliced into bands: below 40 a prepared number, up to 44 several lines, up to 47 a
// long number, up to 59 random digits, the rest random characters. With the focus on the base
// field, 45 to 47 fall through to the digits, which then cover 45 to 59.
QString EventMix::PasteText() {
    const int pick = Below(100);
    if (pick < 40) {
        return QString::fromUtf16(
            kPastedNumbers[static_cast<std::size_t>(Below(kPastedNumbers.size()))]);
    }
    if (pick < 45) {
        return Lines();
    }
    // Long ones go to the text fields only: the base field keeps the line
    // edit's limit, and typing into a full one would be a rule of its own.
    if (pick < 48 && focus_ != Control::Base) {
        return LongNumber();
    }
    if (pick < 60) {
        QString digits = Chance(30) ? QStringLiteral("-") : QString();
        // Up to 12 digits, two more than the largest 32-bit value has, so some of these numbers do
        // not fit.
        for (int count = Between(1, 12); count > 0; --count) {
            digits += QChar(u'0' + Below(10));
        }
        return digits;
    }
    return RandomCharacters(Between(1, 8));
}

// Tens of thousands of leading zeros before a few digits: more than the 32767
// characters a line edit takes by default.
QString EventMix::LongNumber() {
    // The fill constructor puts the zeros first, so the number stays at most 999 however long the
    // text is.
    QString digits(Between(30000, 70000), u'0');
    for (int count = Between(1, 3); count > 0; --count) {
        digits += QChar(u'0' + Below(10));
    }
    return digits;
}

// A number and what follows it on further lines, as copied from a terminal.
QString EventMix::Lines() {
    static constexpr std::array<const char16_t*, 3> kBreaks{{u"\n", u"\r\n", u"\r"}};
    QString text = QString::number(Between(-300, 300));
    for (int count = Between(1, 2); count > 0; --count) {
        text += QString::fromUtf16(kBreaks[static_cast<std::size_t>(Below(kBreaks.size()))]);
        // In four of ten cases nothing follows the break, which leaves an empty line or a text
        // that ends in a break.
        if (Chance(60)) {
            text += RandomCharacters(Between(1, 4));
        }
    }
    return text;
}

// The count is of table entries, not of QChars: the entry outside the Basic Multilingual Plane is
// a surrogate pair, so eight entries can add up to 16 QChars.
QString EventMix::RandomCharacters(int count) {
    QString text;
    for (; count > 0; --count) {
        text += QString::fromUtf16(
            kPastedCharacters[static_cast<std::size_t>(Below(kPastedCharacters.size()))]);
    }
    return text;
}

SoakEvent EventMix::Click() {
    static constexpr std::array<Control, 3> kFields{Control::Decimal, Control::BaseN,
                                                    Control::Base};
    SoakEvent event;
    event.action = Action::Click;
    event.target = kFields[static_cast<std::size_t>(Below(kFields.size()))];
    // Below(1001) includes both ends, so 0.0 and 1.0, the field's edges, can come up.
    event.across = Below(1001) / 1000.0;
    return event;
}

SoakEvent EventMix::SpinPress() {
    SoakEvent event;
    event.action = Action::SpinPress;
    event.button = Chance(55) ? SpinButton::Up : SpinButton::Down;
    const int pick = Below(100);
    // Mostly clicks; some holds just short of the first repeat; a few that
    // repeat 1 to 5 times, released halfway between two repeats so that the
    // count, and with it the rest of the run, is the same in every replay.
    constexpr int kHalfwayAfterFirstRepeat = kFirstRepeatMs + kRepeatMs / 2;
    // The last tenth of the picks holds past the first repeat by half an interval plus 0 to 4
    // whole ones. A draw of 2 ends 2.5 intervals after the first repeat, so three repeats are due:
    // at 0, 1 and 2 intervals.
    event.holdMs = pick < 70   ? Between(0, 150)
                   : pick < 90 ? Between(150, 340)
                               : kHalfwayAfterFirstRepeat + kRepeatMs * Between(0, 4);
    event.releaseOff = Chance(15);
    event.offMs = event.releaseOff ? Between(0, 250) : 0;
    return event;
}

// Dropped at a place of one of the three fields, as a click would land.
SoakEvent EventMix::Drop() {
    // Click supplies target and across, so a drop can land wherever a click can; the action is
    // then replaced and the text added.
    SoakEvent event = Click();
    event.action = Action::Drop;
    event.text = Chance(50) ? Lines() : RandomCharacters(Between(1, 4));
    return event;
}

SoakEvent EventMix::Deactivate() {
    SoakEvent event;
    event.action = Action::Deactivate;
    event.inactiveMs = Between(0, 60);
    return event;
}

} // namespace soak
