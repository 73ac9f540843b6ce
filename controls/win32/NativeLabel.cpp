/*
 * Keeps a static text window exactly as large as its caption in the current font. A new caption or
 * font leads to a fresh measurement, which resizes the window and stays in fitted_ for Extent() to
 * report.
 */
#include "NativeLabel.h"

#include "NativeForm.h"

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

void Label::SetFont(HFONT formFont, int dpi) {
    if (fontHeight_ != 0) {
        ownFont_ = MakeFont(form_.FontName(), fontHeight_, dpi);
        // The window only borrows the handle, so ownFont_ has to keep the font alive.
        formFont = ownFont_.get();
    }
    Control::SetFont(formFont, dpi);
    FitToCaption();
}

void Label::FitToCaption() {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
    const std::wstring caption = WindowText(Handle());
    const HDC context = GetDC(Handle());
    // WM_GETFONT answers null for the system font, which is then the one to measure with.
    const HGDIOBJ previous =
        SelectObject(context, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    GetTextExtentPoint32W(context, caption.c_str(), static_cast<int>(caption.size()), &fitted_);
    SelectObject(context, previous);
    ReleaseDC(Handle(), context);
    SetWindowPos(Handle(), nullptr, 0, 0, fitted_.cx, fitted_.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Painted anew as a whole: after a resize the control repaints only the
    // part the new size uncovers, leaving bits of the old caption.
    InvalidateRect(Handle(), nullptr, TRUE);
}

} // namespace native
