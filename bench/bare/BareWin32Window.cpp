// A bare Win32 window with the converter's nine controls at their places, with
// their first texts and its font, and nothing behind them: what the system's
// own controls cost to start and paint. The start-up benchmark measures the
// Windows program against it under Wine.

#include <windows.h>

// After windows.h, which it needs.
#include <commctrl.h>

namespace {

// Builds one top-level window, fills it with child controls and runs a message loop until that
// window is destroyed. main loads the control classes first, then makes the window hidden and adds
// the controls, so that showing it comes last. Each control passes through AddControl, which also
// gives it one of two fonts that main owns. Input reaches only the system's own control code,
// since WindowProc acts on nothing but the window's destruction.
constexpr wchar_t kWindowClass[] = L"BareWindow";

// Pixels in the parent's client area, in the order the braced lists in main rely on.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Closing the window ends in WM_DESTROY by way of DefWindowProcW. The quit message posted here
    // makes GetMessageW return 0, which ends the loop in main.
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND MakeWindow() {
    const WNDCLASSEXW windowClass{.cbSize = sizeof(WNDCLASSEXW),
                                  .style = 0,
                                  .lpfnWndProc = WindowProc,
                                  .cbClsExtra = 0,
                                  .cbWndExtra = 0,
                                  .hInstance = GetModuleHandleW(nullptr),
                                  .hIcon = nullptr,
                                  .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                  .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                  .lpszMenuName = nullptr,
                                  .lpszClassName = kWindowClass,
                                  .hIconSm = nullptr};
    RegisterClassExW(&windowClass);
    // 326 by 144 is the outer size, frame and title bar included. Without WS_VISIBLE the window
    // stays hidden until ShowWindow.
    return CreateWindowExW(WS_EX_TOPMOST, kWindowClass, L"Umrechnen", WS_OVERLAPPEDWINDOW,
                           CW_USEDEFAULT, CW_USEDEFAULT, 326, 144, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

// A negative height asks for the character height without internal leading: -11 gives 11 pixels,
// about 8 points at 96 dpi.
HFONT MakeFont(int height) {
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
}

HWND AddControl(HWND window, HFONT font, const wchar_t* windowClass, const wchar_t* text,
                DWORD style, DWORD exStyle, Place place) {
    const HWND control = CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style,
                                         place.left, place.top, place.width, place.height, window,
                                         nullptr, GetModuleHandleW(nullptr), nullptr);
    // The control only borrows the font, so the caller must keep it alive as long as the control.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

void AddLabel(HWND window, HFONT font, const wchar_t* caption, Place place) {
    AddControl(window, font, L"STATIC", caption, SS_LEFT | SS_NOPREFIX, 0, place);
}

HWND AddEdit(HWND window, HFONT font, const wchar_t* text, Place place) {
    return AddControl(window, font, L"EDIT", text, WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT,
                      WS_EX_CLIENTEDGE, place);
}

} // namespace

int main() {
    // The up-down class must be registered before AddControl can create one.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    const HWND window = MakeWindow();
    const HFONT font = MakeFont(-11);
    const HFONT dollarFont = MakeFont(-13);

    AddLabel(window, font, L"Dezimal", {16, 40, 37, 13});
    AddLabel(window, font, L"Basis 16", {184, 40, 40, 13});
    AddLabel(window, font, L"Basis", {24, 8, 25, 13});
    AddLabel(window, font, L"\u00C4ndern Sie rechts oder links die Werte", {64, 96, 181, 13});
    AddLabel(window, dollarFont, L"$", {172, 62, 7, 16});
    AddEdit(window, font, L"23218", {16, 62, 121, 21});
    AddEdit(window, font, L"5AB2", {184, 62, 121, 21});
    const HWND spin = AddEdit(window, font, L"16", {80, 8, 57, 22});
    // The empty place is enough, because UDS_ALIGNRIGHT fits the arrows to the right edge of the
    // buddy set below.
    const HWND upDown = AddControl(window, font, UPDOWN_CLASSW, L"",
                                   UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS, 0, {});
    SendMessageW(upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(spin), 0);
    SendMessageW(upDown, UDM_SETRANGE32, 2, 16);
    // Comes after the buddy and the range: UDS_SETBUDDYINT writes the position into the buddy's
    // text, and positions are held within 2 to 16.
    SendMessageW(upDown, UDM_SETPOS32, 0, 16);
    AddControl(window, font, L"BUTTON", L"Schlie\u00DFen", WS_TABSTOP | BS_PUSHBUTTON, 0,
               {184, 8, 75, 25});

    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Handles Tab and the like between controls. A message it takes is already dealt with and
        // must not be dispatched again.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    DeleteObject(dollarFont);
    DeleteObject(font);
    return 0;
}
