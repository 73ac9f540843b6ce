#pragma once
// The object names by which the tests, the soak and the benchmark find the
// window and its controls. The window's definition sets them; they are
// written here again on purpose, so that a control renamed there is a failed
// test here rather than a test that follows it.

namespace names {

inline constexpr char kForm[] = "Form1";
inline constexpr char kDecimal[] = "Edit1";  // the decimal field
inline constexpr char kBaseN[] = "Edit2";    // the base-N field
inline constexpr char kBase[] = "SpinEdit1"; // the base field, a spin box
inline constexpr char kClose[] = "Button3";  // the close button
inline constexpr char kDecimalCaption[] = "Label1";
inline constexpr char kBaseNCaption[] = "Label2"; // "Basis 16", follows the base
inline constexpr char kHint[] = "Label3";
inline constexpr char kBaseCaption[] = "Label4";
inline constexpr char kDollar[] = "LDollar"; // the "$" before the base-N field

} // namespace names
