#pragma once
// The rules by which the window's handlers and controls change its texts,
// written as plain functions of the texts the soak reads from the widgets.
// Each gives the one result that the window must show; the soak compares.

#include "Expectations.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace soak {

// The base range and the held spin button's rhythm, as the tests expect them.
using expected::kFirstRepeatMs;
using expected::kFirstRepeatSurelyDueMs;
using expected::kHighestBase;
using expected::kLowestBase;
using expected::kRepeatMs;

// A text as the handlers see it: one Windows-1252 byte per character, and '?'
// for a character that code page lacks.
std::string Windows1252(const QString& text);

// The base field's value: its text by the decimal reading rule, or the lowest
// base when the text does not read.
std::int32_t BaseValue(const QString& baseText);
bool IsInBaseRange(std::int32_t base);
std::int32_t ClampedBase(std::int64_t base);

// The decimal writing of a value.
QString DecimalWriting(std::int32_t value);

// "Basis " and the base in decimal writing.
QString BaseCaption(std::int32_t base);

// The digit text of the decimal text's value in `base`, or nothing when the
// decimal text does not read or the value has no digit text in that base.
std::optional<QString> DigitsOfDecimal(const QString& decimalText, std::int32_t base);

// The decimal writing of a digit text read in `base`.
QString DecimalOfDigits(const QString& digitText, std::int32_t base);

// The base field's text after one step of `delta` through a write: the stepped
// value kept within the base range, in decimal writing.
QString SteppedBase(const QString& baseText, int delta);

// The selection and caret of a one-line field.
struct Caret {
    int position = 0;
    int selectionStart = -1; // -1: nothing selected
    int selectionLength = 0;

    bool HasSelection() const { return selectionLength > 0; }
    // Where typed or pasted text goes in.
    int InsertionPoint() const { return HasSelection() ? selectionStart : position; }
    bool operator==(const Caret&) const = default;
};

// The text after `inserted` replaces the selection, or goes in at the caret.
QString Spliced(const QString& text, const Caret& caret, const QString& inserted);

// The text after Backspace (forward = false) or Delete (forward = true), or
// nothing when the characters next to the caret are ones whose deletion the
// rules here do not model (surrogate pairs, combining marks).
std::optional<QString> Erased(const QString& text, const Caret& caret, bool forward);

// What a one-line field takes of a pasted or dropped text: the part before
// its first CR or LF.
QString FirstLineOf(const QString& text);

// Whether `after` is `before` with `inserted` put in at some place.
bool IsInsertion(const QString& before, const QString& after, const QString& inserted);

// Whether the base field accepts `c` typed from the keyboard.
bool BaseFieldAcceptsTyped(QChar c);

// The text in double quotes for a report, every character outside printable
// ASCII written as \uXXXX.
QString Quoted(const QString& text);

// Whether the text holds a control character (a line break, a tab, ...).
bool HasControlCharacter(const QString& text);

} // namespace soak
