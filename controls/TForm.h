#pragma once
// A top-level window whose controls sit at fixed places in its client area,
// built from its form definition (TFormDefinition.h).
//
// - Its Width and Height are the outer size, frame included: once the window
//   manager has framed the window and its frame is known, the client area is
//   made smaller by it, and again whenever the frame changes while the window
//   is neither maximised nor full screen.
// - Position poDesktopCenter places it, at its first show only, in the middle
//   of the whole virtual desktop (each coordinate at least the desktop's own).
// - FormStyle fsStayOnTop keeps it above windows that are not topmost.
// - When the client area is smaller than the controls, scroll bars appear;
//   they move the controls, which otherwise keep their places and sizes. A
//   control that receives the focus is scrolled into view.
// - The form itself takes no focus and is not in the Tab cycle. Its
//   background is the button-face colour. On its first activation the first
//   control in tab order takes the focus; on every later one the control that
//   last held it, its selection kept.
// - Its frame and task bar button show the icon resource that the definition
//   names.

#include "TButton.h"
#include "TEdit.h"
#include "TFormDefinition.h"
#include "TLabel.h"
#include "TObject.h"
#include "TSpinEdit.h"

#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

namespace native {
class Form;
}

class TForm : public TObject {
public:
    ~TForm() override;

    void Show();
    void Close();

    native::Form& Native() const { return *native_; }

protected:
    TForm();

    // Builds the window and its controls from `definition` and binds the
    // controls' events to `form`'s handlers; called once, by the form class's
    // constructor.
    template <class Form> void Create(Form& form, const TFormDefinition<Form>& definition);

private:
    // Each toolkit's implementation: the window, one control of each kind,
    // and the tab order and label relations once all controls exist.
    void CreateWindowFor(const TFormSettings& settings);
    TLabel& AddLabel(const TLabelSettings& settings);
    TEdit& AddEdit(const TEditSettings& settings);
    TSpinEdit& AddSpinEdit(const TSpinEditSettings& settings);
    TButton& AddButton(const TButtonSettings& settings);
    void FinishCreate();

    template <class Form> static TNotifyEvent Bind(Form& form, THandler<Form> handler) {
        return [&form, handler](TObject* sender) { (form.*handler)(sender); };
    }

    std::unique_ptr<native::Form> native_;
    std::vector<std::unique_ptr<TObject>> controls_; // the public faces of the controls
};

template <class Form> void TForm::Create(Form& form, const TFormDefinition<Form>& definition) {
    CreateWindowFor(definition.Settings);
    for (const TControlDefinition<Form>& control : definition.Controls) {
        std::visit(
            [&](const auto& item) {
                using Item = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<Item, TLabelDefinition<Form>>) {
                    form.*item.Field = &AddLabel(item.Settings);
                } else if constexpr (std::is_same_v<Item, TEditDefinition<Form>>) {
                    TEdit& edit = AddEdit(item.Settings);
                    form.*item.Field = &edit;
                    edit.OnChange = Bind(form, item.OnChange);
                } else if constexpr (std::is_same_v<Item, TSpinEditDefinition<Form>>) {
                    TSpinEdit& spinEdit = AddSpinEdit(item.Settings);
                    form.*item.Field = &spinEdit;
                    spinEdit.OnChange = Bind(form, item.OnChange);
                } else {
                    TButton& button = AddButton(item.Settings);
                    form.*item.Field = &button;
                    button.OnClick = Bind(form, item.OnClick);
                }
            },
            control);
    }
    FinishCreate();
}
