#include "TForm.h"

#include "NativeButton.h"
#include "NativeEdit.h"
#include "NativeForm.h"
#include "NativeLabel.h"
#include "NativeSpinEdit.h"
#include "internal/ProgramIcon.h"
#include "internal/Win1252Text.h"

#include <QFont>

namespace {

// A control of the form at its place, named as the definition names it, set
// up by `setUp`, and its public face, kept by the form with the others.
template <class Face, class Control, class Settings, class SetUp>
Face& AddControl(native::Form& form, std::vector<std::unique_ptr<TObject>>& faces,
                 const Settings& settings, SetUp setUp) {
    auto* control = new Control(&form);
    control->setObjectName(QString::fromLatin1(settings.Name));
    const TBounds& bounds = settings.Bounds;
    control->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    setUp(*control);
    auto face = std::make_unique<Face>(*control);
    Face& added = *face;
    faces.push_back(std::move(face));
    return added;
}

// Ends every connection of the signal of the form's controls of one kind.
template <class Control, class Signal> void DisconnectEvents(const QWidget& form, Signal signal) {
    for (const Control* control : form.findChildren<Control*>()) {
        QObject::disconnect(control, signal, nullptr, nullptr);
    }
}

} // namespace

TForm::TForm() = default;

// The public controls go before the native form, whose QWidget destructor
// still moves the focus and deletes the controls, which may write a text and
// so emit their events: from here on none reaches a public control, nor a
// handler of the form class, which is gone already.
TForm::~TForm() {
    if (native_ == nullptr) {
        return;
    }
    DisconnectEvents<native::Edit>(*native_, &native::Edit::OnChange);
    DisconnectEvents<native::SpinEdit>(*native_, &native::SpinEdit::OnChange);
    DisconnectEvents<native::Button>(*native_, &native::Button::OnClick);
}

void TForm::Show() {
    native_->show();
}

void TForm::Close() {
    native_->close();
}

// In the order of Qt Designer's generated code, which built this form before.
void TForm::CreateWindowFor(const TFormSettings& settings) {
    native_ = std::make_unique<native::Form>();
    native::Form& form = *native_;
    form.setObjectName(QString::fromLatin1(settings.Name));
    form.resize(settings.Width, settings.Height);
    if (*settings.FontName != '\0') {
        QFont font;
        font.setFamilies({FromWin1252(settings.FontName)});
        form.setFont(font);
    }
    if (settings.FontHeight != 0) {
        form.SetFontHeight(settings.FontHeight);
    }
    form.SetPosition(settings.Position);
    form.SetFormStyle(settings.FormStyle);
    form.setWindowTitle(FromWin1252(settings.Caption));
    form.setAccessibleDescription(FromWin1252(settings.Hint));
    const QIcon icon = ProgramIcon(settings.Icon);
    if (!icon.isNull()) {
        form.setWindowIcon(icon);
    }
}

TLabel& TForm::AddLabel(const TLabelSettings& settings) {
    return AddControl<TLabel, native::Label>(*native_, controls_, settings, [&](auto& label) {
        if (settings.FontHeight != 0) {
            label.SetFontHeight(settings.FontHeight);
        }
        label.SetCaption(settings.Caption);
        native_->SetFocusControlLater(label, settings.FocusControl);
    });
}

// The text goes in as the designer's did, the cursor at its end.
TEdit& TForm::AddEdit(const TEditSettings& settings) {
    return AddControl<TEdit, native::Edit>(*native_, controls_, settings, [&](auto& edit) {
        edit.SetCharCase(settings.CharCase);
        edit.setText(FromWin1252(settings.Text));
        native_->AddToTabOrder(edit, settings.TabOrder);
    });
}

TSpinEdit& TForm::AddSpinEdit(const TSpinEditSettings& settings) {
    return AddControl<TSpinEdit, native::SpinEdit>(*native_, controls_, settings, [&](auto& spin) {
        spin.SetMinValue(settings.MinValue);
        spin.SetMaxValue(settings.MaxValue);
        spin.SetIncrement(settings.Increment);
        spin.SetValue(settings.Value);
        native_->AddToTabOrder(spin, settings.TabOrder);
    });
}

TButton& TForm::AddButton(const TButtonSettings& settings) {
    return AddControl<TButton, native::Button>(*native_, controls_, settings, [&](auto& button) {
        button.setText(FromWin1252(settings.Caption));
        native_->AddToTabOrder(button, settings.TabOrder);
    });
}

void TForm::FinishCreate() {
    native_->FinishCreate();
}
