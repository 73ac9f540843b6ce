#pragma once
// A form's definition: its window settings and its controls with their
// places, texts, initial values, tab order and event bindings, written once as
// data and built by TForm::Create() on every toolkit.
//
// Places and sizes are pixels at 96 pixels per inch; texts are Windows-1252
// bytes. A control's text or value is set before its event is bound, so no
// handler runs while the form is built.

#include <variant>
#include <vector>

class TObject;
class TLabel;
class TEdit;
class TSpinEdit;
class TButton;
enum TPosition { poDesigned, poDesktopCenter };
enum TFormStyle { fsNormal, fsStayOnTop };
enum TCharCase { ecNormal, ecUpperCase };

struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct TFormSettings {
    const char* Name = "";
    const char* Caption = "";
    const char* Hint = ""; // what the window is for, as assistive technology reads it
    int Width = 0;         // outer size, frame included
    int Height = 0;
    const char* FontName = "";
    int FontHeight = 0; // negative: the character height in pixels
    TPosition Position = poDesigned;
    TFormStyle FormStyle = fsNormal;
    const char* Icon = ""; // the name of the program's icon resource
};

struct TLabelSettings {
    const char* Name = "";
    TBounds Bounds;
    const char* Caption = "";
    int FontHeight = 0;            // 0: the form's font
    const char* FocusControl = ""; // the control it names, "" for none
};

struct TEditSettings {
    const char* Name = "";
    TBounds Bounds;
    const char* Text = "";
    TCharCase CharCase{};
    int TabOrder = 0;
};

struct TSpinEditSettings {
    const char* Name = "";
    TBounds Bounds;
    int MinValue = 0;
    int MaxValue = 0;
    int Value = 0;
    int Increment = 1;
    int TabOrder = 0;
};

struct TButtonSettings {
    const char* Name = "";
    TBounds Bounds;
    const char* Caption = "";
    int TabOrder = 0;
};

// A handler method of the form class, bound to one control's event.
template <class Form> using THandler = void (Form::*)(TObject* Sender);

// Each control names the field of the form class that receives it.
template <class Form> struct TLabelDefinition {
    TLabel* Form::*Field;
    TLabelSettings Settings;
};

template <class Form> struct TEditDefinition {
    TEdit* Form::*Field;
    TEditSettings Settings;
    THandler<Form> OnChange;
};

template <class Form> struct TSpinEditDefinition {
    TSpinEdit* Form::*Field;
    TSpinEditSettings Settings;
    THandler<Form> OnChange;
};

template <class Form> struct TButtonDefinition {
    TButton* Form::*Field;
    TButtonSettings Settings;
    THandler<Form> OnClick;
};

template <class Form>
using TControlDefinition = std::variant<TLabelDefinition<Form>, TEditDefinition<Form>,
                                        TSpinEditDefinition<Form>, TButtonDefinition<Form>>;

// The controls in the order in which the form creates them.
template <class Form> struct TFormDefinition {
    TFormSettings Settings;
    std::vector<TControlDefinition<Form>> Controls;
};
