// The calls of the public form and controls that every implementation hands
// on alike to its own native class. Compiled into each implementation's
// `controls` target, against that implementation's Native*.h; what differs,
// how a native control raises its events, stays in the implementation's
// T*.cpp.

#include "NativeButton.h"
#include "NativeEdit.h"
#include "NativeForm.h"
#include "NativeLabel.h"
#include "NativeSpinEdit.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TSpinEdit.h"

namespace {

// The public face of a native control, kept by the form with the others.
template <class Face, class Native>
Face& AddFace(std::vector<std::unique_ptr<TObject>>& faces, Native& control) {
    auto face = std::make_unique<Face>(control);
    Face& added = *face;
    faces.push_back(std::move(face));
    return added;
}

// A control that takes the focus, made by the native form at its place and in
// its tab order, set up by `setUp`, with its public face.
template <class Face, class Native, class Settings, class SetUp>
Face& AddFocusable(native::Form& form, std::vector<std::unique_ptr<TObject>>& faces,
                   const Settings& settings, SetUp setUp) {
    auto& control = form.AddControl<Native>(settings.Name, settings.Bounds, settings.TabOrder);
    setUp(control);
    return AddFace<Face>(faces, control);
}

} // namespace

TForm::TForm() = default;

// The public controls go before the native form, which still destroys its
// controls after them: from here on no event reaches a public control, nor a
// handler of the form class, which is gone already.
TForm::~TForm() {
    if (native_ != nullptr) {
        native_->PrepareDestroy();
    }
}

void TForm::Show() {
    native_->Show();
}

void TForm::Close() {
    native_->Close();
}

void TForm::CreateWindowFor(const TFormSettings& settings) {
    native_ = std::make_unique<native::Form>(settings);
}

TLabel& TForm::AddLabel(const TLabelSettings& settings) {
    native::Label& label = native_->AddLabel(settings);
    label.SetCaption(settings.Caption);
    return AddFace<TLabel>(controls_, label);
}

// Each text and value is written as the program writes it later.
TEdit& TForm::AddEdit(const TEditSettings& settings) {
    return AddFocusable<TEdit, native::Edit>(*native_, controls_, settings, [&](auto& edit) {
        edit.SetCharCase(settings.CharCase);
        edit.SetText(settings.Text);
    });
}

TSpinEdit& TForm::AddSpinEdit(const TSpinEditSettings& settings) {
    return AddFocusable<TSpinEdit, native::SpinEdit>(*native_, controls_, settings,
                                                     [&](auto& spin) {
                                                         spin.SetMinValue(settings.MinValue);
                                                         spin.SetMaxValue(settings.MaxValue);
                                                         spin.SetIncrement(settings.Increment);
                                                         spin.SetValue(settings.Value);
                                                     });
}

TButton& TForm::AddButton(const TButtonSettings& settings) {
    return AddFocusable<TButton, native::Button>(
        *native_, controls_, settings, [&](auto& button) { button.SetCaption(settings.Caption); });
}

void TForm::FinishCreate() {
    native_->FinishCreate();
}

std::string TEdit::Text() const {
    return native_.Text();
}

void TEdit::SetText(const std::string& text) {
    native_.SetText(text);
}

bool TEdit::Focused() const {
    return native_.Focused();
}

std::int32_t TSpinEdit::Value() const {
    return native_.Value();
}

void TSpinEdit::SetValue(std::int64_t value) {
    native_.SetValue(value);
}

std::string TSpinEdit::Text() const {
    return native_.Text();
}

std::int32_t TSpinEdit::MinValue() const {
    return native_.MinValue();
}

std::int32_t TSpinEdit::MaxValue() const {
    return native_.MaxValue();
}

std::int32_t TSpinEdit::Increment() const {
    return native_.Increment();
}

TLabel::TLabel(native::Label& label) : native_(label) {}

void TLabel::SetCaption(const std::string& caption) {
    native_.SetCaption(caption);
}

void TLabel::Show() {
    native_.Show();
}

void TLabel::Hide() {
    native_.Hide();
}
