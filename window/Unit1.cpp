#include "Unit1.h"

#include "Conversion.h"
#include "Unit1Definition.h"

#include <cstdint>

TForm1* Form1 = nullptr;

namespace {

// The dollar sign stands before hexadecimal digits only.
void ShowDollarFor(TLabel& dollar, std::int32_t base) {
    if (base == 16) {
        dollar.Show();
    } else {
        dollar.Hide();
    }
}

// The base-N field's text for the decimal field's, and the other way round.
std::string DecimalToDigits(const std::string& decimal, std::int32_t base) {
    return conversion::IntToBase(conversion::DecimalToInt(decimal), base);
}

std::string DigitsToDecimal(const std::string& digits, std::int32_t base) {
    return conversion::IntToDecimal(conversion::BaseToInt(digits, base));
}

} // namespace

TForm1::TForm1() {
    Create(*this, Form1Definition());
}

void TForm1::Button3Click(TObject* /*Sender*/) {
    Close();
}

// Caption and sign follow every base, even one being typed; the base-N field
// keeps its text when the decimal field or the base gives no digits.
void TForm1::SpinEdit1Change(TObject* /*Sender*/) {
    const std::int32_t base = SpinEdit1->Value();
    try {
        Label2->SetCaption("Basis " + conversion::IntToDecimal(base));
        ShowDollarFor(*LDollar, base);
        Edit2->SetText(DecimalToDigits(Edit1->Text(), base));
    } catch (const conversion::ConversionFailure&) {
    }
}

void TForm1::Edit1Change(TObject* /*Sender*/) {
    Follow(*Edit1, *Edit2, DecimalToDigits);
}

void TForm1::Edit2Change(TObject* /*Sender*/) {
    Follow(*Edit2, *Edit1, DigitsToDecimal);
}

// Only a change the user made in `source` converts; a write from the other
// handler arrives while that field lacks the focus and stops at once. Text
// that gives no number empties `target`.
void TForm1::Follow(const TEdit& source, TEdit& target, FieldConversion convert) {
    if (!source.Focused()) {
        return;
    }
    const std::int32_t base = SpinEdit1->Value();
    ShowDollarFor(*LDollar, base);
    try {
        target.SetText(convert(source.Text(), base));
    } catch (const conversion::ConversionFailure&) {
        target.SetText("");
    }
}
