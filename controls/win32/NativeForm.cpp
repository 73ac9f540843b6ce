/*
 * Runs a top-level window: it owns the controls, scales and scrolls them, passes focus and
 * notifications on to them, and takes itself down. A form is built in a fixed order: the
 * constructor makes the window, AddControl and AddLabel fill it, and FinishCreate turns the noted
 * tab orders and label targets into z-order. After that, window messages enter at WindowProc and
 * are handled in Message. placement_ (pixels per inch and scroll offset) is the shared state
 * behind layout: ApplyDpi, UpdateScrollBars and ScrollTo change it, and Layout hands it to the
 * controls. destroying_ marks the way out, when late corrections are dropped.
 */
#include "NativeForm.h"

#include "AccessibleDescription.h"
#include "NativeButton.h"
#include "NativeEdit.h"
#include "NativeLabel.h"
#include "NativeSpinEdit.h"
#include "internal/FormLayout.h"
#include "internal/TabOrder.h"

#include <algorithm>
#include <commctrl.h>

namespace native {

namespace {

constexpr wchar_t kWindowClass[] = L"UmrechnenForm";
// Posted by a base field that lost the focus; lParam is the field.
constexpr UINT kCorrectValue = WM_APP + 1;
constexpr int kScrollLine = 8; // at 96 pixels per inch

// The static local registers the class on the first call and never again, so the windowProc of a
// later call has no effect.
void RegisterWindowClass(WNDPROC windowProc) {
    static const bool registered = [windowProc] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = windowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = kWindowClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    static_cast<void>(registered);
}

// Loaded without LR_SHARED, so the icon belongs to the caller, and ~Form destroys it.
HICON LoadIconSized(const std::wstring& name, int metric, int dpi) {
    const int size = GetSystemMetricsForDpi(metric, static_cast<UINT>(dpi));
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_ICON, size, size, 0));
}

} // namespace

Form::Form(const TFormSettings& settings)
    : position_(settings.Position), outerSize_{settings.Width, settings.Height},
      fontName_(WideOf(settings.FontName)), fontHeight_(settings.FontHeight) {
    RegisterWindowClass(WindowProc);
    const DWORD exStyle = settings.FormStyle == fsStayOnTop ? WS_EX_TOPMOST : 0;
    // `this` travels as lpCreateParams to WM_NCCREATE, where WindowProc sets window_. The returned
    // handle is therefore not needed, and Message already runs for messages sent during this call.
    CreateWindowExW(exStyle, kWindowClass, WideOf(settings.Caption).c_str(),
                    WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr),
                    this);
    // The pixels per inch are known only once the window exists, so it is created at a default
    // size and then resized: a Width of 400 becomes 600 pixels at 144 per inch.
    placement_.dpi = static_cast<int>(GetDpiForWindow(window_));
    SetWindowPos(window_, nullptr, 0, 0, Scaled(outerSize_.cx, placement_.dpi),
                 Scaled(outerSize_.cy, placement_.dpi), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    font_ = MakeFont(fontName_, fontHeight_, placement_.dpi);
    SetIcon(WideOf(settings.Icon));
    SetAccessibleDescription(window_, WideOf(settings.Hint));
}

// window_ is null here when the window has already been closed (WM_NCDESTROY clears it). Otherwise
// the events are cleared first, so that tearing down the child windows raises none. WM_SETICON
// does not take the icons over, so they are freed here, after the window that shows them.
Form::~Form() {
    if (window_ != nullptr) {
        PrepareDestroy();
        DestroyWindow(window_);
    }
    for (HICON icon : {bigIcon_, smallIcon_}) {
        if (icon != nullptr) {
            DestroyIcon(icon);
        }
    }
}

// The form owns the control. The returned reference and the pointer noted in tabOrder_ stay valid
// as controls_ grows, because the vector moves the unique_ptr and not the control.
template <class Native, class... Arguments>
Native& Form::Add(int tabOrder, Arguments&&... arguments) {
    auto control = std::make_unique<Native>(*this, std::forward<Arguments>(arguments)...);
    Native& added = *control;
    controls_.push_back(std::move(control));
    if (tabOrder >= 0) {
        tabOrder_.emplace_back(tabOrder, &added);
    }
    return added;
}

// The focus control is kept by name and looked up in FinishCreate, so a label may be added before
// the control it names.
Label& Form::AddLabel(const TLabelSettings& settings) {
    Label& label = Add<Label>(-1, settings.Name, settings.Bounds, settings.FontHeight);
    focusControls_.emplace_back(&label, settings.FocusControl);
    return label;
}

template <class Control>
Control& Form::AddControl(const char* name, const TBounds& bounds, int tabOrder) {
    return Add<Control>(tabOrder, name, bounds);
}

// The template's body is in this source file, so other files can link only to the kinds
// instantiated here; a new kind of control needs its own line.
template Edit& Form::AddControl<Edit>(const char*, const TBounds&, int);
template SpinEdit& Form::AddControl<SpinEdit>(const char*, const TBounds&, int);
template Button& Form::AddControl<Button>(const char*, const TBounds&, int);

// The z-order: the controls in tab order, each after the labels that name
// it, then the other labels.
void Form::FinishCreate() {
    SortByTabOrder(tabOrder_);
    std::vector<HWND> order;
    // With label L naming field E (tab order 0), button B (tab order 1) and label X naming
    // nothing, the order becomes L, E, B, X. A SpinEdit adds two windows, its field and then its
    // up-down.
    for (const auto& [tabOrder, control] : tabOrder_) {
        for (const auto& [label, focusControl] : focusControls_) {
            if (focusControl == control->Name()) {
                label->AppendWindows(order);
            }
        }
        control->AppendWindows(order);
    }
    // What is left are labels whose focus control is empty, unknown or outside the tab order; the
    // search keeps those already placed from being added twice.
    for (const auto& [label, focusControl] : focusControls_) {
        if (std::find(order.begin(), order.end(), label->Handle()) == order.end()) {
            label->AppendWindows(order);
        }
    }
    // Each window goes directly behind the one before it, so the chain starts at the top and ends
    // in the order of the list.
    HWND after = HWND_TOP;
    for (HWND window : order) {
        SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = window;
    }
    tabOrder_.clear();
    focusControls_.clear();
    ApplyDpi(placement_.dpi);
}

// The centring happens on the first showing alone, so hiding and showing the form again leaves it
// where the user moved it.
void Form::Show() {
    if (!everShown_) {
        everShown_ = true;
        if (position_ == poDesktopCenter) {
            PlaceOnDesktop();
        }
    }
    ShowWindow(window_, SW_SHOW);
}

// Posted, not sent: a control's event handler that calls this returns before the window and its
// controls are torn down.
void Form::Close() {
    if (window_ != nullptr) {
        PostMessageW(window_, WM_CLOSE, 0, 0);
    }
}

void Form::PrepareDestroy() {
    destroying_ = true;
    for (const auto& control : controls_) {
        control->ClearEvents();
    }
}

void Form::ControlFocused(HWND control) {
    lastFocus_ = control;
    ScrollIntoView(control);
}

// The message carries a bare pointer. It stays good because controls_ keeps its controls as long
// as the form lives, and messages still queued for a destroyed window are not delivered.
void Form::PostCorrection(SpinEdit& spinEdit) {
    PostMessageW(window_, kCorrectValue, 0, reinterpret_cast<LPARAM>(&spinEdit));
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    // WM_GETMINMAXINFO arrives before WM_NCCREATE, when no form is stored yet; it gets the default
    // handling.
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // The last message of a window. Clearing window_ makes a later Close() or ~Form leave the dead
    // handle alone; the default handling therefore uses the parameter `window`.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return form->Message(message, wParam, lParam);
}

LRESULT Form::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        // The high word is non-zero while the window is minimised; the focus is then left alone.
        // Returning 0 without the default handling keeps the system from giving the focus to the
        // form itself.
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
            Activated();
        }
        return 0;
    case WM_SETFOCUS:
        Activated();
        return 0;
    case WM_COMMAND:
        if (Control* control = ControlOf(reinterpret_cast<HWND>(lParam))) {
            control->Command(HIWORD(wParam));
        }
        return 0;
    case WM_NOTIFY:
        // The base fields step by their own rhythm, never by the up-down's.
        return reinterpret_cast<const NMHDR*>(lParam)->code == UDN_DELTAPOS ? TRUE : 0;
    // The text background and the returned brush share one colour, so no box shows around the
    // text. The brush belongs to the system and must not be deleted.
    case WM_CTLCOLORSTATIC: {
        const auto context = reinterpret_cast<HDC>(wParam);
        SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(context, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_SIZE:
        UpdateScrollBars();
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // lParam is 0 for the window's own bars; a scroll bar or up-down control sends its handle
        // there, and its messages must not scroll the form.
        if (lParam == 0) {
            Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
        }
        return 0;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        // Before the resize, so that the WM_SIZE it causes already measures controls and bars at
        // the new pixels per inch.
        ApplyDpi(HIWORD(wParam));
        SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case kCorrectValue:
        // A correction posted before the form began to close can still arrive afterwards; it must
        // not write into the field any more.
        if (!destroying_) {
            reinterpret_cast<SpinEdit*>(lParam)->CorrectValue();
        }
        return 0;
    case WM_SYSCOMMAND:
        // The application window holds the task bar button: it is the one
        // that goes to the task bar, hiding the form with it.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            // A form without an owner falls through to the default handling and is minimised
            // itself.
            if (HWND owner = GetWindow(window_, GW_OWNER)) {
                ShowWindow(owner, SW_MINIMIZE);
                return 0;
            }
        }
        break;
    case WM_CLOSE:
        // DestroyWindow sends WM_DESTROY and WM_NCDESTROY before it returns, so the events have to
        // be cleared first.
        PrepareDestroy();
        DestroyWindow(window_);
        return 0;
    case WM_DESTROY:
        ClearAccessibleDescription(window_);
        // WM_NCDESTROY is still to come and uses this object, so the form has to outlive the
        // callback.
        if (onDestroyed) {
            onDestroyed();
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// Asking Owns() instead of comparing handles lets both windows of a SpinEdit lead back to it. The
// result is null for a window that no control owns.
Control* Form::ControlOf(HWND window) const {
    for (const auto& control : controls_) {
        if (control->Owns(window)) {
            return control.get();
        }
    }
    return nullptr;
}

// The first activation gives the focus to the first control in tab order,
// which selects its text; every later one gives it back to the control that
// last held it, its selection as it was.
void Form::Activated() {
    if (lastFocus_ != nullptr && IsWindow(lastFocus_)) {
        // SetFocus delivers WM_SETFOCUS before it returns, so the flag is up exactly while the
        // control can ask RestoringFocus().
        restoringFocus_ = true;
        SetFocus(lastFocus_);
        restoringFocus_ = false;
        return;
    }
    if (HWND first = GetNextDlgTabItem(window_, nullptr, FALSE)) {
        SetFocus(first);
    }
}

// In the middle of the whole virtual desktop, each coordinate at least the
// desktop's own.
void Form::PlaceOnDesktop() {
    RECT frame;
    GetWindowRect(window_, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // The origin is negative when a monitor stands left of or above the primary one: from -1920, a
    // desktop 3840 wide puts a window 800 wide at -1920 + 1520 = -400.
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int x = CentredStart(left, GetSystemMetrics(SM_CXVIRTUALSCREEN), width);
    const int y = CentredStart(top, GetSystemMetrics(SM_CYVIRTUALSCREEN), height);
    SetWindowPos(window_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetIcon(const std::wstring& name) {
    if (name.empty()) {
        return;
    }
    bigIcon_ = LoadIconSized(name, SM_CXICON, placement_.dpi);
    smallIcon_ = LoadIconSized(name, SM_CXSMICON, placement_.dpi);
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
}

// The order matters: a label measures its caption in SetFont, UpdateScrollBars needs those sizes
// for the extent, and Layout then places everything with the scroll offset that results.
void Form::ApplyDpi(int dpi) {
    placement_.dpi = dpi;
    font_ = MakeFont(fontName_, fontHeight_, dpi);
    for (const auto& control : controls_) {
        control->SetFont(font_.get(), dpi);
    }
    UpdateScrollBars();
    Layout();
}

void Form::Layout() {
    for (const auto& control : controls_) {
        control->Place(placement_);
    }
}

SIZE Form::ControlsExtent() const {
    // Measured as if not scrolled, since the range of the bars must not change with their
    // position. A form without controls gives 0 by 0.
    const Placement unscrolled{placement_.dpi, {}};
    SIZE extent{};
    for (const auto& control : controls_) {
        const RECT place = control->Extent(unscrolled);
        extent.cx = std::max(extent.cx, place.right);
        extent.cy = std::max(extent.cy, place.bottom);
    }
    return extent;
}

// The bars of ScrollBarsFor, over the client area as it would be without
// bars. Each bar's page is the client area that remains, so the system shows
// it exactly then.
void Form::UpdateScrollBars() {
    const SIZE extent = ControlsExtent();
    const auto dpi = static_cast<UINT>(placement_.dpi);
    const int barWidth = GetSystemMetricsForDpi(SM_CXVSCROLL, dpi);
    const int barHeight = GetSystemMetricsForDpi(SM_CYHSCROLL, dpi);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
    RECT client;
    GetClientRect(window_, &client);
    // Bars now showing are added back: a client width of 383 beside a 17-pixel bar counts as 400.
    // Showing or hiding a bar can send WM_SIZE and so re-enter this method; sizes that don't
    // depend on the present bars keep it from switching them back and forth.
    const int width = client.right + ((style & WS_VSCROLL) != 0 ? barWidth : 0);
    const int height = client.bottom + ((style & WS_HSCROLL) != 0 ? barHeight : 0);
    const auto [horizontal, vertical] =
        ScrollBarsFor({extent.cx, extent.cy}, {width, height}, {barWidth, barHeight});
    SetScrollBar(SB_HORZ, extent.cx, width - (vertical ? barWidth : 0));
    SetScrollBar(SB_VERT, extent.cy, height - (horizontal ? barHeight : 0));
    // A larger page can pull the position back. With an extent of 500 scrolled to 100, a page
    // growing from 400 to 450 leaves 50 as the last position, and the controls must follow.
    const POINT scrolled{GetScrollPos(window_, SB_HORZ), GetScrollPos(window_, SB_VERT)};
    if (scrolled.x != placement_.scrolled.x || scrolled.y != placement_.scrolled.y) {
        placement_.scrolled = scrolled;
        Layout();
    }
}

// The range 0 to extent - 1 is inclusive, so the last position is extent - page: 100 for an extent
// of 500 and a page of 400. At a page of 500 nothing is left to scroll and the system hides the
// bar. The position is not passed, so it is kept, within the new limits.
void Form::SetScrollBar(int bar, int extent, int page) {
    SCROLLINFO info{sizeof(SCROLLINFO),
                    SIF_RANGE | SIF_PAGE,
                    0,
                    extent - 1,
                    static_cast<UINT>(std::max(page, 0)),
                    0,
                    0};
    SetScrollInfo(window_, bar, &info, TRUE);
}

void Form::Scroll(int bar, WORD request) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(window_, bar, &info);
    const int line = Scaled(kScrollLine, placement_.dpi);
    const auto page = static_cast<int>(info.nPage);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= line;
        break;
    case SB_LINEDOWN:
        position += line;
        break;
    case SB_PAGEUP:
        position -= page;
        break;
    case SB_PAGEDOWN:
        position += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // Taken from SCROLLINFO because the message itself carries just 16 bits of the thumb's
        // position.
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        // Beyond the last reachable position, as a step past either end may be; ScrollTo brings it
        // back into range.
        position = info.nMax;
        break;
    default:
        return;
    }
    POINT offset = placement_.scrolled;
    (bar == SB_HORZ ? offset.x : offset.y) = position;
    ScrollTo(offset);
}

void Form::ScrollTo(POINT offset) {
    SetScrollPos(window_, SB_HORZ, offset.x, TRUE);
    SetScrollPos(window_, SB_VERT, offset.y, TRUE);
    // Read back because the system limits what was set: with an extent of 500 and a page of 400,
    // 499 becomes 100. Placing the controls by the requested offset would part them from the bars.
    placement_.scrolled = {GetScrollPos(window_, SB_HORZ), GetScrollPos(window_, SB_VERT)};
    Layout();
}

void Form::ScrollIntoView(HWND window) {
    const Control* control = ControlOf(window);
    if (control == nullptr) {
        return;
    }
    // The place without scrolling is in the same coordinates as the offset, so the two can be
    // combined directly. If the offset comes out unchanged, the controls are not laid out again.
    const RECT place = control->Extent({placement_.dpi, {}});
    RECT client;
    GetClientRect(window_, &client);
    POINT offset = placement_.scrolled;
    offset.x = OffsetShowing(offset.x, place.left, place.right, client.right);
    offset.y = OffsetShowing(offset.y, place.top, place.bottom, client.bottom);
    if (offset.x != placement_.scrolled.x || offset.y != placement_.scrolled.y) {
        ScrollTo(offset);
    }
}

} // namespace native
