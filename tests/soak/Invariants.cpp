/*
 * Compares window snapshots with what the form's rules predict and returns one sentence for each
 * expectation that failed. BrokenStateRules judges a single snapshot. BrokenEventRules judges the
 * change an event made: it picks a check by action and then runs CheckHandlers to see that the
 * change handlers rewrote the right fields. Spin presses and drops leave before that last step,
 * because focus and text can change within one such event. Both functions collect failures in a
 * local Verdict and keep no state between calls, and an empty list means that every expectation
 * held.
 */
#include "Invariants.h"

#include "Rules.h"

#include <array>
#include <optional>
#include <vector>

namespace soak {

namespace {

// Collects the sentences of broken rules. A failed expectation does not stop the check, so one
// event can report several, and later code must not rely on an earlier expectation having held.
class Verdict {
public:
    void Expect(bool holds, const QString& rule) {
        if (!holds) {
            broken_ << rule;
        }
    }

    void ExpectText(Control field, const QString& actual, const QString& expected,
                    const QString& rule) {
        Expect(actual == expected,
               QStringLiteral("%1 is %2, expected %3: %4")
                   .arg(ControlName(field), Quoted(actual), Quoted(expected), rule));
    }

    void ExpectFocus(Control actual, Control expected, const QString& rule) {
        Expect(actual == expected, QStringLiteral("focus on %1, expected %2: %3")
                                       .arg(ControlName(actual), ControlName(expected), rule));
    }

    // Callable on an rvalue only, hence std::move(verdict).Broken() at the returns: the list is
    // moved out and the Verdict is not used again.
    QStringList Broken() && { return std::move(broken_); }

private:
    QStringList broken_;
};

bool IsField(Control control) {
    return control == Control::Decimal || control == Control::BaseN || control == Control::Base;
}

// Steps through a ring of four controls that wraps at both ends: forward from Close, (3 + 1) % 4
// is 0, Decimal; backward from Decimal, (0 + 3) % 4 is 3, Close. Adding size - 1 stands for minus
// one, since the index is unsigned. A control outside the ring comes back unchanged.
Control NextInTabOrder(Control control, bool backwards) {
    static constexpr std::array<Control, 4> kOrder{Control::Decimal, Control::BaseN, Control::Base,
                                                   Control::Close};
    for (std::size_t i = 0; i < kOrder.size(); ++i) {
        if (kOrder[i] == control) {
            return kOrder[(i + (backwards ? kOrder.size() - 1 : 1)) % kOrder.size()];
        }
    }
    return control;
}

void ExpectTextsKept(Verdict& verdict, const WindowState& before, const WindowState& after,
                     const QString& rule) {
    verdict.ExpectText(Control::Decimal, after.decimal.text, before.decimal.text, rule);
    verdict.ExpectText(Control::BaseN, after.baseN.text, before.baseN.text, rule);
    verdict.ExpectText(Control::Base, after.base.text, before.base.text, rule);
}

// The result of Field is dereferenced unchecked, so callers pass only Decimal, BaseN or Base;
// where the control comes from the focus, IsField is asked first.
QString TextOf(const WindowState& state, Control field) {
    return state.Field(field)->text;
}

// The one field of the three that is neither `a` nor `b`.
Control ThirdField(Control a, Control b) {
    for (const Control field : {Control::Decimal, Control::BaseN, Control::Base}) {
        if (field != a && field != b) {
            return field;
        }
    }
    return a;
}

// The user edited `edited`, which kept the focus. Its handler writes only
// `written`, which then shows `expected`; when `edited` did not change, no
// handler ran and nothing else changed.
void CheckEdit(Verdict& verdict, const WindowState& before, const WindowState& after,
               Control edited, Control written, const QString& expected, const QString& rule) {
    const Control untouched = ThirdField(edited, written);
    verdict.ExpectText(
        untouched, TextOf(after, untouched), TextOf(before, untouched),
        QStringLiteral("no handler writes it after an edit of %1").arg(ControlName(edited)));
    // Equal text is taken as no edit, so a key without effect must leave the other field alone
    // too, even if a fresh conversion would write something else there.
    if (TextOf(after, edited) == TextOf(before, edited)) {
        verdict.ExpectText(
            written, TextOf(after, written), TextOf(before, written),
            QStringLiteral("%1 did not change, so no handler ran").arg(ControlName(edited)));
        return;
    }
    verdict.ExpectText(written, TextOf(after, written), expected, rule);
}

// Chooses the expectation by the focused field, because the form converts in the direction of the
// edit: Edit1 writes Edit2, Edit2 writes Edit1, and SpinEdit1 rewrites Edit2 from Edit1. The focus
// must be the same in both states; CheckHandlers tests that, and CheckDropped sets it so.
void CheckFocusedEdit(Verdict& verdict, const WindowState& before, const WindowState& after) {
    const std::int32_t base = BaseValue(before.base.text);
    switch (before.focus) {
    case Control::Decimal:
        // An unreadable decimal text is expected to empty Edit2, unlike in the base case below,
        // where a failed conversion leaves the old digits standing.
        CheckEdit(verdict, before, after, Control::Decimal, Control::BaseN,
                  DigitsOfDecimal(after.decimal.text, base).value_or(QString()),
                  QStringLiteral("Edit1Change writes IntToBase of the decimal value, or empties "
                                 "Edit2 when the decimal text does not read"));
        break;
    case Control::BaseN:
        CheckEdit(verdict, before, after, Control::BaseN, Control::Decimal,
                  DecimalOfDigits(after.baseN.text, base),
                  QStringLiteral("Edit2Change writes the decimal writing of BaseToInt"));
        break;
    // With 10 in Edit1, going from base 2 to base 3 turns Edit2 from 1010 into 101. Edit1 is the
    // source, so it is expected untouched.
    case Control::Base:
        // The steps of one held button all lie in 2..16, so the last one decides.
        CheckEdit(verdict, before, after, Control::Base, Control::BaseN,
                  DigitsOfDecimal(before.decimal.text, BaseValue(after.base.text))
                      .value_or(before.baseN.text),
                  QStringLiteral("SpinEdit1Change writes IntToBase of the decimal value in the "
                                 "new base, and keeps Edit2 when that fails"));
        break;
    default:
        ExpectTextsKept(verdict, before, after,
                        QStringLiteral("with no field focused no text changes"));
        break;
    }
}

// The focus moved from the base field to `after.focus`.
void BaseLeft(Verdict& verdict, const WindowState& before, const WindowState& after) {
    const std::int32_t typed = BaseValue(before.base.text);
    if (IsInBaseRange(typed)) {
        ExpectTextsKept(verdict, before, after,
                        QStringLiteral("leaving the base field corrects only a value outside "
                                       "2..16, and no other field changed"));
        return;
    }
    // A typed 20 becomes 16, and Edit2 is then expected in base 16: with 17 in Edit1 it goes from
    // H to 11.
    const std::int32_t corrected = ClampedBase(typed);
    verdict.ExpectText(Control::Base, after.base.text, DecimalWriting(corrected),
                       QStringLiteral("leaving the base field writes the nearest base in 2..16"));
    const QString baseN =
        DigitsOfDecimal(before.decimal.text, corrected).value_or(before.baseN.text);
    verdict.ExpectText(Control::BaseN, after.baseN.text, baseN,
                       QStringLiteral("the correction runs SpinEdit1Change in the corrected base"));
    // Writing Edit2 while it has the focus counts as an edit there, so its handler writes Edit1
    // back from the new digits. That is why after.focus decides, not before.focus. If the
    // correction leaves the digits of Edit2 as they were, there is no second conversion and Edit1
    // must be untouched.
    const bool secondConversion = after.focus == Control::BaseN && baseN != before.baseN.text;
    verdict.ExpectText(Control::Decimal, after.decimal.text,
                       secondConversion ? DecimalOfDigits(baseN, corrected) : before.decimal.text,
                       secondConversion
                           ? QStringLiteral("the correction wrote the focused Edit2, so "
                                            "Edit2Change writes Edit1 anew")
                           : QStringLiteral("Edit1 is written only by Edit2Change with the focus "
                                            "on a changed Edit2"));
}

// The handlers' verdict for any change from `before` to `after`.
void CheckHandlers(Verdict& verdict, const WindowState& before, const WindowState& after) {
    // Once the focus differs, texts may change only through the correction of the base. Events
    // that can move the focus and edit a text as well, such as drops and spin presses, must not be
    // passed in whole.
    if (before.focus != after.focus) {
        if (before.focus == Control::Base) {
            BaseLeft(verdict, before, after);
        } else {
            ExpectTextsKept(verdict, before, after,
                            QStringLiteral("only a focus leaving SpinEdit1 may change a text"));
        }
        return;
    }
    CheckFocusedEdit(verdict, before, after);
}

void CheckTyped(Verdict& verdict, const WindowState& before, const SoakEvent& event,
                const WindowState& after) {
    const Control field = before.focus;
    if (!IsField(field)) {
        return;
    }
    const FieldState& was = *before.Field(field);
    const QChar typed = event.text.at(0);
    if (field == Control::Base && !BaseFieldAcceptsTyped(typed)) {
        verdict.ExpectText(field, TextOf(after, field), was.text,
                           QStringLiteral("the base field refuses a typed character other than "
                                          "+, -, digits and the decimal separator"));
        return;
    }
    // The single-character toUpper keeps the length at one, which the caret rule below relies on;
    // ä is stored as Ä.
    const QChar stored = field == Control::BaseN ? typed.toUpper() : typed;
    // For example, typing a into Edit2 with the caret between the two letters of FF must give FAF,
    // and the caret must move from 1 to 2.
    verdict.ExpectText(field, TextOf(after, field), Spliced(was.text, was.caret, QString(stored)),
                       field == Control::BaseN
                           ? QStringLiteral("a typed letter is stored in upper case at the caret, "
                                            "in place of the selection")
                           : QStringLiteral("a typed character goes in at the caret, in place of "
                                            "the selection"));
    verdict.Expect(after.Field(field)->caret.position == was.caret.InsertionPoint() + 1,
                   QStringLiteral("after typing into %1 the caret is at %2, expected %3, just "
                                  "after the typed character")
                       .arg(ControlName(field))
                       .arg(after.Field(field)->caret.position)
                       .arg(was.caret.InsertionPoint() + 1));
}

void CheckPasted(Verdict& verdict, const WindowState& before, const SoakEvent& event,
                 const WindowState& after) {
    const Control field = before.focus;
    // The text fields keep a pasted text's first line; the base field's
    // pastes are not filtered.
    const QString line = field == Control::Base ? event.text : FirstLineOf(event.text);
    // With a control character in the line the exact result is not predicted here; the handlers'
    // verdict in BrokenEventRules still applies to whatever the field shows.
    if (!IsField(field) || HasControlCharacter(line)) {
        return;
    }
    const FieldState& was = *before.Field(field);
    const QString pasted = Spliced(was.text, was.caret, line);
    const QString actual = TextOf(after, field);
    if (field != Control::BaseN) {
        verdict.ExpectText(field, actual, pasted,
                           QStringLiteral("the pasted text (a text field's: its first line) goes "
                                          "in unfiltered and whole at the caret, in place of "
                                          "the selection"));
        return;
    }
    // Upper case is promised for typed letters; a paste may keep its case.
    const QString pastedUpper = Spliced(was.text, was.caret, line.toUpper());
    // Two results pass: the pasted part as it was, or wholly in upper case. The upper form is
    // spliced in anew instead of being compared letter by letter, because QString::toUpper can
    // lengthen a text: ß becomes SS. A paste changed only in part matches neither.
    verdict.Expect(actual == pasted || actual == pastedUpper,
                   QStringLiteral("Edit2 is %1, expected %2 or %3: pasted text goes in at the "
                                  "caret, in place of the selection")
                       .arg(Quoted(actual), Quoted(pasted), Quoted(pastedUpper)));
}

// A drop onto a text field is the user's edit there: the field takes the
// focus and its handler converts. The base field refuses drops.
void CheckDropped(Verdict& verdict, const WindowState& before, const SoakEvent& event,
                  const WindowState& after) {
    const QString line = FirstLineOf(event.text);
    // A drop whose first line is empty is held to the same rule as one onto the base field:
    // neither focus nor text may change.
    if (event.target == Control::Base || line.isEmpty()) {
        verdict.ExpectFocus(after.focus, before.focus,
                            QStringLiteral("a drop that changes no text keeps the focus"));
        ExpectTextsKept(verdict, before, after,
                        QStringLiteral("SpinEdit1 refuses drops, and an empty first line "
                                       "changes nothing"));
        return;
    }
    verdict.ExpectFocus(after.focus, event.target,
                        QStringLiteral("a drop gives the focus to the field it lands in"));
    // The focus leaving a typed base outside 2..16 corrects it first, which
    // rewrites Edit2; BaseLeft's rules cover that correction on its own.
    if (before.focus == Control::Base && !IsInBaseRange(BaseValue(before.base.text))) {
        return;
    }
    // The widget works out the landing place from the pointer, so it is not computed here: one
    // insertion of the first line at any place in the old text is accepted.
    verdict.Expect(IsInsertion(TextOf(before, event.target), TextOf(after, event.target), line),
                   QStringLiteral("%1 is %2: the dropped text's first line %3 goes in at one "
                                  "place of %4")
                       .arg(ControlName(event.target), Quoted(TextOf(after, event.target)),
                            Quoted(line), Quoted(TextOf(before, event.target))));
    // The focus can move and the text change in this one event, which CheckHandlers would report.
    // Pretending that the focus was on the target beforehand turns the drop into a plain edit
    // there, so the usual conversion rules apply.
    WindowState arrived = before;
    arrived.focus = event.target;
    CheckFocusedEdit(verdict, arrived, after);
}

void CheckErased(Verdict& verdict, const WindowState& before, const SoakEvent& event,
                 const WindowState& after) {
    const Control field = before.focus;
    if (!IsField(field)) {
        return;
    }
    const FieldState& was = *before.Field(field);
    const auto erased = Erased(was.text, was.caret, event.key == Qt::Key_Delete);
    // No result means that nothing is predicted for this text and caret, so only the handlers'
    // verdict remains.
    if (erased) {
        verdict.ExpectText(field, TextOf(after, field), *erased,
                           QStringLiteral("Backspace and Delete remove the selection, else one "
                                          "character before or after the caret"));
    }
}

void CheckCut(Verdict& verdict, const WindowState& before, const WindowState& after) {
    const Control field = before.focus;
    if (!IsField(field)) {
        return;
    }
    const FieldState& was = *before.Field(field);
    verdict.ExpectText(field, TextOf(after, field),
                       was.caret.HasSelection() ? Spliced(was.text, was.caret, QString())
                                                : was.text,
                       QStringLiteral("Ctrl+X removes the selection and nothing else"));
}

// Keys that move the focus from the close button: Left and Up to the base
// field before it, Right and Down to the decimal field after it.
std::optional<Control> ArrowFromClose(const SoakEvent& event) {
    if (event.IsKey(Qt::Key_Left) || event.IsKey(Qt::Key_Up)) {
        return Control::Base;
    }
    if (event.IsKey(Qt::Key_Right) || event.IsKey(Qt::Key_Down)) {
        return Control::Decimal;
    }
    return std::nullopt;
}

// Where the focus must be after a key or paste, when the key moves it.
std::optional<Control> FocusAfterKey(const WindowState& before, const SoakEvent& event) {
    // Tab and Backtab come first, since they move the focus from the close button as well; arrows
    // matter only there. An empty result tells CheckKey to expect the focus to stay, shifted
    // arrows on the close button aside.
    if (event.IsKey(Qt::Key_Tab) || event.IsKey(Qt::Key_Backtab, Qt::ShiftModifier)) {
        return NextInTabOrder(before.focus, event.key == Qt::Key_Backtab);
    }
    if (before.focus == Control::Close) {
        return ArrowFromClose(event);
    }
    return std::nullopt;
}

// Shift with an arrow key on the close button: no rule says where the focus goes.
bool IsShiftedArrowOnClose(const WindowState& before, const SoakEvent& event) {
    // SelectingKey does produce Shift with Left or Right, so such events occur. CheckKey then
    // leaves out the focus rule, while CheckHandlers still judges the texts.
    const bool arrow = event.key == Qt::Key_Left || event.key == Qt::Key_Right ||
                       event.key == Qt::Key_Up || event.key == Qt::Key_Down;
    return before.focus == Control::Close && arrow && event.modifiers != Qt::NoModifier;
}

void CheckKeyboardFocusArrival(Verdict& verdict, const WindowState& before,
                               const WindowState& after) {
    const Control field = after.focus;
    // A changed text is skipped because a handler wrote it, for example when leaving the base
    // field corrects the base and rewrites Edit2, and such a write can disturb the selection.
    // IsField must come before TextOf, which needs a field.
    if (field == before.focus || !IsField(field) || TextOf(after, field) != TextOf(before, field)) {
        return;
    }
    verdict.Expect(after.Field(field)->WhollySelected(),
                   QStringLiteral("%1 got the focus from the keyboard, so its whole text is "
                                  "selected; selection %2+%3 of %4")
                       .arg(ControlName(field))
                       .arg(after.Field(field)->caret.selectionStart)
                       .arg(after.Field(field)->caret.selectionLength)
                       .arg(Quoted(TextOf(after, field))));
}

void CheckKey(Verdict& verdict, const WindowState& before, const SoakEvent& event,
              const WindowState& after) {
    // A key that moves the focus is settled here by the focus rules alone; the texts are left to
    // CheckHandlers, which BrokenEventRules runs next.
    if (const auto focus = FocusAfterKey(before, event)) {
        verdict.ExpectFocus(after.focus, *focus,
                            QStringLiteral("Tab order Edit1, Edit2, SpinEdit1, Button3; arrows on "
                                           "Button3 go to its neighbours"));
        CheckKeyboardFocusArrival(verdict, before, after);
        return;
    }
    if (!IsShiftedArrowOnClose(before, event)) {
        verdict.ExpectFocus(after.focus, before.focus,
                            QStringLiteral("this key does not move the focus"));
    }
    const bool erases = event.key == Qt::Key_Backspace || event.key == Qt::Key_Delete;
    // Up and Down step only with the focus on the base field; in the other two fields they reach
    // the last branch, which expects an unchanged text.
    const bool steps = event.IsKey(Qt::Key_Up) || event.IsKey(Qt::Key_Down);
    if (erases) {
        CheckErased(verdict, before, event, after);
    } else if (event.IsKey(Qt::Key_X, Qt::ControlModifier)) {
        CheckCut(verdict, before, after);
    } else if (event.IsKey(Qt::Key_Z, Qt::ControlModifier)) {
        // Undo may bring back any earlier text; the handlers' verdict still hold.
    } else if (steps && before.focus == Control::Base) {
        verdict.ExpectText(Control::Base, after.base.text,
                           SteppedBase(before.base.text, event.key == Qt::Key_Up ? 1 : -1),
                           QStringLiteral("Up and Down step the base through a write, kept in "
                                          "2..16"));
    } else if (IsField(before.focus)) {
        verdict.ExpectText(before.focus, TextOf(after, before.focus), TextOf(before, before.focus),
                           QStringLiteral("moving, selecting, copying and Enter keys change no "
                                          "text"));
    }
}

// A left click focuses the field and puts the caret where it landed; only a
// focus that comes another way selects the whole text.
void CheckClick(Verdict& verdict, const SoakEvent& event, const WindowState& after) {
    verdict.ExpectFocus(after.focus, event.target,
                        QStringLiteral("a left click into a field focuses it"));
    const Caret& caret = after.Field(event.target)->caret;
    verdict.Expect(!caret.HasSelection(),
                   QStringLiteral("a left click into %1 leaves nothing selected, but %2+%3 is")
                       .arg(ControlName(event.target))
                       .arg(caret.selectionStart)
                       .arg(caret.selectionLength));
}

// The base field's texts after 0, 1, 2, ... steps of one held button.
std::vector<QString> StepsOf(const QString& start, int delta, int most) {
    // texts[k] is the text after k steps, with the start at 0, so the vector holds most + 1
    // entries. From 15 upwards, two steps give 15, 16, 16, as the base stays within its range.
    std::vector<QString> texts{start};
    for (int k = 0; k < most; ++k) {
        texts.push_back(SteppedBase(texts.back(), delta));
    }
    return texts;
}

// Real time decides how often a held button repeats, so a range of step counts is accepted instead
// of one. Suppose the base is 5, Up is released on the button, one repeat was surely due and at
// most two fit: least is 2, most is 3, and both 7 and 8 pass.
void CheckSpinSteps(Verdict& verdict, const WindowState& before, const SoakEvent& event,
                    const Observation& observation, const WindowState& after) {
    const qint64 onMs = observation.onButtonAtMostMs;
    const int releaseStep = event.releaseOff ? 0 : 1;
    const int mostRepeats = expected::MostRepeatsWithin(onMs);
    // The driver's clock for heldBeforeLastPassMs starts later and is read earlier than the one
    // for onButtonAtMostMs, so this is the shorter time. However long it is, only one repeat is
    // demanded, because a busy event loop may deliver fewer than the interval suggests.
    const int leastRepeats = observation.heldBeforeLastPassMs >= kFirstRepeatSurelyDueMs ? 1 : 0;
    const int least = releaseStep + leastRepeats;
    const int most = releaseStep + mostRepeats;
    const std::vector<QString> texts =
        StepsOf(before.base.text, event.button == SpinButton::Up ? 1 : -1, most);
    bool reached = false;
    // k stays within texts, whose last index is most. Should least exceed most, the loop does not
    // run and the rule is reported as broken.
    for (int k = least; k <= most; ++k) {
        reached = reached || after.base.text == texts[static_cast<std::size_t>(k)];
    }
    verdict.Expect(reached,
                   QStringLiteral("%1 is %2, expected %3 to %4 steps from %5 (the release on "
                                  "the button steps once, holding repeats after %6 ms and then "
                                  "every %7 ms; %8 ms on the button)")
                       .arg(ControlName(Control::Base), Quoted(after.base.text))
                       .arg(least)
                       .arg(most)
                       .arg(Quoted(before.base.text))
                       .arg(kFirstRepeatMs)
                       .arg(kRepeatMs)
                       .arg(onMs));
}

// Splits the event at the press. The first half, before to pressed, may move the focus but not
// change the base text; the second, pressed to after, keeps the focus and may step. Compared in
// one go, a focus move together with a step would look like a forbidden text change.
// observation.pressed must be set, which the caller checks.
void CheckSpinPress(Verdict& verdict, const WindowState& before, const SoakEvent& event,
                    const Observation& observation, const WindowState& after) {
    const WindowState& pressed = *observation.pressed;
    verdict.ExpectFocus(pressed.focus, Control::Base,
                        QStringLiteral("pressing a spin button moves the focus into SpinEdit1"));
    verdict.ExpectText(Control::Base, pressed.base.text, before.base.text,
                       QStringLiteral("a press alone does not step"));
    // With the focus already in SpinEdit1 the selection is whatever earlier events left, so
    // nothing is expected of it.
    if (before.focus != Control::Base) {
        verdict.Expect(pressed.base.WhollySelected(),
                       QStringLiteral("a press that moves the focus into SpinEdit1 selects its "
                                      "whole text"));
    }
    verdict.Expect(BrokenStateRules(pressed).isEmpty(),
                   QStringLiteral("while the button is held: ") +
                       BrokenStateRules(pressed).join(QStringLiteral("; ")));
    CheckHandlers(verdict, before, pressed);
    CheckHandlers(verdict, pressed, after);
    verdict.ExpectFocus(after.focus, Control::Base,
                        QStringLiteral("the focus stays in SpinEdit1 after its button"));
    CheckSpinSteps(verdict, pressed, event, observation, after);
}

// Needs observation.inactive, which the caller checks. Both the state while away and the state
// after the return are compared with before, so a text changed while away and restored on the way
// back is still found.
void CheckSwitchAway(Verdict& verdict, const WindowState& before, const Observation& observation,
                     const WindowState& after) {
    const WindowState& inactive = *observation.inactive;
    verdict.Expect(!inactive.active,
                   QStringLiteral("the form is inactive while another window is"));
    ExpectTextsKept(verdict, before, inactive,
                    QStringLiteral("deactivating the window corrects nothing"));
    verdict.ExpectFocus(inactive.focus, before.focus,
                        QStringLiteral("the inactive form keeps its focused control"));
    // A base of 40 typed before the switch passes here, since the range rule in BrokenStateRules
    // applies only when the focus is outside SpinEdit1.
    verdict.Expect(BrokenStateRules(inactive).isEmpty(),
                   QStringLiteral("while inactive: ") +
                       BrokenStateRules(inactive).join(QStringLiteral("; ")));
    ExpectTextsKept(verdict, before, after,
                    QStringLiteral("activating the window again changes no text"));
    verdict.ExpectFocus(after.focus, before.focus,
                        QStringLiteral("on activation the focus returns to the control that last "
                                       "held it"));
    // The close button has no text caret, and a focus that came back elsewhere is already
    // reported, so carets are compared only within the same field.
    if (IsField(before.focus) && after.focus == before.focus) {
        const Caret& was = before.Field(before.focus)->caret;
        const Caret& now = after.Field(after.focus)->caret;
        verdict.Expect(was == now,
                       QStringLiteral("on activation the selection is left as it was: caret %1, "
                                      "selection %2+%3 became caret %4, selection %5+%6")
                           .arg(was.position)
                           .arg(was.selectionStart)
                           .arg(was.selectionLength)
                           .arg(now.position)
                           .arg(now.selectionStart)
                           .arg(now.selectionLength));
    }
}

} // namespace

// Holds the rules that apply to a snapshot on its own, whatever event led to it. The caption and
// the dollar sign are expected to follow the number in SpinEdit1 at once, even while it is out of
// range and still being typed.
QStringList BrokenStateRules(const WindowState& state) {
    Verdict verdict;
    const std::int32_t base = BaseValue(state.base.text);
    verdict.Expect(state.visible, QStringLiteral("the window stays open"));
    verdict.Expect(
        state.caption == BaseCaption(base),
        QStringLiteral("caption %1, expected %2 for SpinEdit1 %3")
            .arg(Quoted(state.caption), Quoted(BaseCaption(base)), Quoted(state.base.text)));
    verdict.Expect(
        state.dollarShown == (base == kHighestBase),
        QStringLiteral("the dollar sign shows exactly in base 16; base %1, sign %2")
            .arg(base)
            .arg(state.dollarShown ? QStringLiteral("shown") : QStringLiteral("hidden")));
    // While SpinEdit1 has the focus an outside value such as 1 is allowed, since typing 12 passes
    // through it; the correction comes on leaving.
    if (state.focus != Control::Base) {
        verdict.Expect(IsInBaseRange(base),
                       QStringLiteral("with the focus outside SpinEdit1 the base lies in 2..16, "
                                      "but it is %1")
                           .arg(base));
    }
    if (state.active) {
        verdict.Expect(state.focus != Control::None && state.focus != Control::Other,
                       QStringLiteral("the active form has one of its controls focused, not %1")
                           .arg(ControlName(state.focus)));
    }
    return std::move(verdict).Broken();
}

// The two states must enclose exactly this event, and the observation must come from the same
// Perform call, or the comparisons mix up different changes.
QStringList BrokenEventRules(const WindowState& before, const SoakEvent& event,
                             const Observation& observation, const WindowState& after) {
    Verdict verdict;
    verdict.Expect(observation.trouble.isEmpty(), observation.trouble);
    verdict.Expect(after.active, QStringLiteral("the form is the active window after the event"));
    switch (event.action) {
    case Action::Type:
        verdict.ExpectFocus(after.focus, before.focus, QStringLiteral("typing keeps the focus"));
        CheckTyped(verdict, before, event, after);
        break;
    case Action::Paste:
        verdict.ExpectFocus(after.focus, before.focus, QStringLiteral("pasting keeps the focus"));
        CheckPasted(verdict, before, event, after);
        break;
    case Action::Key:
        CheckKey(verdict, before, event, after);
        break;
    case Action::Click:
        CheckClick(verdict, event, after);
        break;
    case Action::SpinPress:
        if (observation.pressed) {
            CheckSpinPress(verdict, before, event, observation, after);
            // CheckSpinPress has run CheckHandlers on both halves; running it once more on the
            // whole event would report a step as a text change during a focus move.
            return std::move(verdict).Broken();
        }
        break;
    case Action::Deactivate:
        // Unset when the other window did not become active, which the driver's trouble text has
        // already reported.
        if (observation.inactive) {
            CheckSwitchAway(verdict, before, observation, after);
        }
        break;
    case Action::Drop:
        CheckDropped(verdict, before, event, after);
        // CheckDropped has applied the conversion rules itself; CheckHandlers would see the focus
        // move and forbid the text change.
        return std::move(verdict).Broken();
    }
    // Reached after typing, pasting, keys, clicks and window switches. For a click this is the
    // only check on the texts, including a base correction that the click causes by taking the
    // focus away.
    CheckHandlers(verdict, before, after);
    return std::move(verdict).Broken();
}

} // namespace soak
