/*
 * Describes the converter window as one value, which the TForm1 constructor hands to Create
 * together with the form itself. Each control entry pairs a pointer to a TForm1 field with that
 * control's starting properties, and the two edits, the base field and the button also name the
 * TForm1 method that handles their event. Labels refer to their partner field by its Name string,
 * so renaming a control means changing the FocusControl texts too; the compiler does not catch a
 * mismatch there.
 */
#include "Unit1Definition.h"

#include "Unit1.h"

// Places and sizes are pixels at 96 pixels per inch, relative to the client
// area; texts are Windows-1252 bytes ("\xC4" is "Ä", "\xDF" is "ß").
TFormDefinition<TForm1> Form1Definition() {
    using Label = TLabelDefinition<TForm1>;
    using Edit = TEditDefinition<TForm1>;
    using SpinEdit = TSpinEditDefinition<TForm1>;
    using Button = TButtonDefinition<TForm1>;
    // The starting values are written out separately and have to agree: 5AB2 in base 16 is 5*4096
    // + 10*256 + 11*16 + 2 = 23218, the text of Edit1, and Label2 and the visible dollar sign fit
    // the base value 16. Changing one means changing the others. Designated initializers must keep
    // the order in which the members are declared. The button caption is split after \xDF because
    // a hex escape takes in every hex digit that follows, so the "e" would join it; \xC4 needs no
    // split before "n".
    return {
        .Settings = {.Name = "Form1",
                     .Caption = "Umrechnen",
                     .Hint = "\xC4ndern Sie rechts oder links die Werte",
                     .Width = 326,
                     .Height = 144,
                     .FontName = "MS Sans Serif",
                     .FontHeight = -11,
                     .Position = poDesktopCenter,
                     .FormStyle = fsStayOnTop,
                     .Icon = "MAINICON"},
        .Controls =
            {
                Label{&TForm1::Label1,
                      {.Name = "Label1",
                       .Bounds = {16, 40, 37, 13},
                       .Caption = "Dezimal",
                       .FontHeight = 0,
                       .FocusControl = "Edit1"}},
                Label{&TForm1::Label2,
                      {.Name = "Label2",
                       .Bounds = {184, 40, 40, 13},
                       .Caption = "Basis 16",
                       .FontHeight = 0,
                       .FocusControl = "Edit2"}},
                Label{&TForm1::Label4,
                      {.Name = "Label4",
                       .Bounds = {24, 8, 25, 13},
                       .Caption = "Basis",
                       .FontHeight = 0,
                       .FocusControl = "SpinEdit1"}},
                Label{&TForm1::Label3,
                      {.Name = "Label3",
                       .Bounds = {64, 96, 181, 13},
                       .Caption = "\xC4ndern Sie rechts oder links die Werte",
                       .FontHeight = 0,
                       .FocusControl = ""}},
                Label{&TForm1::LDollar,
                      {.Name = "LDollar",
                       .Bounds = {172, 62, 7, 16},
                       .Caption = "$",
                       .FontHeight = -13,
                       .FocusControl = "Edit2"}},
                Edit{&TForm1::Edit1,
                     {.Name = "Edit1",
                      .Bounds = {16, 62, 121, 21},
                      .Text = "23218",
                      .CharCase = ecNormal,
                      .TabOrder = 0},
                     &TForm1::Edit1Change},
                Edit{&TForm1::Edit2,
                     {.Name = "Edit2",
                      .Bounds = {184, 62, 121, 21},
                      .Text = "5AB2",
                      .CharCase = ecUpperCase,
                      .TabOrder = 1},
                     &TForm1::Edit2Change},
                SpinEdit{&TForm1::SpinEdit1,
                         {.Name = "SpinEdit1",
                          .Bounds = {80, 8, 57, 22},
                          .MinValue = 2,
                          .MaxValue = 16,
                          .Value = 16,
                          .Increment = 1,
                          .TabOrder = 2},
                         &TForm1::SpinEdit1Change},
                Button{&TForm1::Button3,
                       {.Name = "Button3",
                        .Bounds = {184, 8, 75, 25},
                        .Caption = "Schlie\xDF"
                                   "en",
                        .TabOrder = 3},
                       &TForm1::Button3Click},
            },
    };
}
