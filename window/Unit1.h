#pragma once
// The converter window: a decimal field and a base-N field that follow each
// other as the user types, and the base field that picks the base.

#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TObject.h"
#include "TSpinEdit.h"

#include <cstdint>
#include <string>

class TForm1 : public TForm {
public:
    TEdit* Edit1; // the decimal field
    TLabel* Label1;
    TLabel* Label2;       // the base caption, "Basis 16"
    TEdit* Edit2;         // the base-N field
    TSpinEdit* SpinEdit1; // the base field
    TLabel* Label4;
    TButton* Button3; // the close button
    TLabel* Label3;
    TLabel* LDollar; // the "$" before the base-N field, shown in base 16 only

    void Button3Click(TObject* Sender);
    void SpinEdit1Change(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);

    TForm1();

private:
    // What one field's text gives the other field in a base; throws
    // conversion::ConversionFailure when it gives nothing.
    using FieldConversion = std::string (*)(const std::string& text, std::int32_t base);
    void Follow(const TEdit& source, TEdit& target, FieldConversion convert);
};

extern TForm1* Form1;
