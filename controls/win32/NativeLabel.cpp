#include "NativeLabel.h"

#include "NativeForm.h"

#include <utility>

namespace native {

Label::Label(Form& form, const char* name, const TBounds& bounds, int fontHeight)
    : Control(form, name, bounds), fontHeight_(fontHeight) {
    Create(L"STATIC", SS_LEFT | SS_NOPREFIX);
}

void Label::SetCaption(const std::string& caption) {
    SetWindowTextW(Handle(), WideOf(caption).c_str());
    FitToCaption();
}

void Label::Show() {
    ShowWindow(Handle(), SW_SHOWNA);
}

void Label::Hide() {
    ShowWindow(Handle(), SW_HIDE);
}

RECT Label::Extent(const Placement& placement) const {
    RECT extent = Control::Extent(placement);
    // The measured size is in device pixels already, so it is not scaled again: a left of 20 and a
    // fitted width of 60 give a right of 80.
    extent.right = extent.left + fitted_.cx;
    extent.bottom = extent.top + fitted_.cy;
    return extent;
}

// A font of its own is freed only once the new one is set.
void Label::SetFont(HFONT formFont, int dpi) {
    if (fontHeight_ == 0) {
        Control::SetFont(formFont, dpi);
    } else {
        Font ownFont = MakeFont(form_.FontName(), fontHeight_, dpi);
        Control::SetFont(ownFont.get(), dpi);
        ownFont_ = std::move(ownFont);
    }
    FitToCaption();
}

void Label::FitToCaption() {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
    const std::wstring caption = WindowText(Handle());
    {
        const WindowDC context(Handle());
        const SelectedObject selected(context.Get(),
                                      font != nullptr ? font : GetStockObject(SYSTEM_FONT));
        GetTextExtentPoint32W(context.Get(), caption.c_str(), static_cast<int>(caption.size()),
                              &fitted_);
    }
    SetWindowPos(Handle(), nullptr, 0, 0, fitted_.cx, fitted_.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Painted anew as a whole: after a resize the control repaints only the
    // part the new size uncovers, leaving bits of the old caption.
    InvalidateRect(Handle(), nullptr, TRUE);
}

} // namespace native
