#include "Unit1.h"

#include "Conversion.h"
#include "ProgramIcon.h"

// The generated form names setupUi's parameter after the form, Form1, which
// hides the global of that name inside the generated code only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include "ui_Unit1.h"
#pragma GCC diagnostic pop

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

TForm1::TForm1(QWidget* parent) : TForm(parent) {
    Ui_TForm1 form;
    form.setupUi(this);
    Edit1 = form.Edit1;
    Label1 = form.Label1;
    Label2 = form.Label2;
    Edit2 = form.Edit2;
    SpinEdit1 = form.SpinEdit1;
    Label4 = form.Label4;
    Button3 = form.Button3;
    Label3 = form.Label3;
    LDollar = form.LDollar;
    SetIcon(ProgramIcon());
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
