#include "TForm.h"

#include "NativeButton.h"
#include "NativeEdit.h"
#include "NativeForm.h"
#include "NativeLabel.h"
#include "NativeSpinEdit.h"

namespace {

// The public face of a native control, kept by the form with the others.
template <class Face, class Native>
Face& AddFace(std::vector<std::unique_ptr<TObject>>& faces, Native& control) {
    auto face = std::make_unique<Face>(control);
    Face& added = *face;
    faces.push_back(std::move(face));
    return added;
}

} // namespace

TForm::TForm() = default;

TForm::~TForm() = default;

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
    return AddFace<TLabel>(controls_, native_->AddLabel(settings));
}

TEdit& TForm::AddEdit(const TEditSettings& settings) {
    return AddFace<TEdit>(controls_, native_->AddEdit(settings));
}

TSpinEdit& TForm::AddSpinEdit(const TSpinEditSettings& settings) {
    return AddFace<TSpinEdit>(controls_, native_->AddSpinEdit(settings));
}

TButton& TForm::AddButton(const TButtonSettings& settings) {
    return AddFace<TButton>(controls_, native_->AddButton(settings));
}

void TForm::FinishCreate() {
    native_->FinishCreate();
}
