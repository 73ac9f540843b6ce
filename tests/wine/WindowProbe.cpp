// Reads the program's window through the Win32 API for the tests under Wine,
// from a process of its own beside the program, as any other program could.
// It answers commands on standard input, one line each, so that a test pays
// for one Wine start only:
//   state   one line of JSON: the top-level window captioned "Umrechnen" (or
//           null), its process, places and styles, the focused window,
//           whether a popup menu is open, which scroll bars it shows, the
//           window that owns it (the one the task bar shows) with its
//           caption, and every child window with its class,
//           place, text, visibility and selection
//   close   asks that window to close (WM_CLOSE), as its frame's close does;
//           answers "closing" or "none"
//   accessible
//           one line of JSON: what assistive technology reads of that
//           window and of each child window, in z-order, through the
//           system's accessible objects (oleacc): name, role, description,
//           state; null where the system gives no object
//   dpichanged DPI LEFT TOP RIGHT BOTTOM
//           sends that window WM_DPICHANGED for DPI pixels per inch with the
//           suggested outer rectangle, as Windows does when the window moves
//           to a monitor of another density (Wine never does); answers
//           "changed" or "none"
//   textsize HEIGHT FACEHEX TEXTHEX
//           the size [width, height] of the text in the font of that face at
//           that height in pixels (negative: the character height), as the
//           probe itself measures it; face and text spelled as for clipboard
//   watch   keeps a handle to that window's process, so that its exit status
//           can be read after it ends; answers "watching" or "none"
//   exitcode
//           the exit status of the watched process once it has ended, or
//           "running" while it runs on after a short wait; "none" without one
//   resize W H
//           gives that window the outer size W x H, as dragging its frame
//           would; answers "resized" or "none"
//   clipboard HEX
//           puts the text whose UTF-16LE bytes HEX spells on the clipboard
//           (CF_UNICODETEXT), so that a paste meets exactly that text;
//           answers "ok" or "failed"
// It ends at the end of its input. It knows nothing of the program's layout:
// the tests tell the controls apart by their class and place.

#include <cstring>
#include <iostream>
#include <oleacc.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace {

// A message to another process's window gets this long to be answered, so a
// hung program makes the probe report, never hang with it.
constexpr UINT kAnswerMs = 2000;

constexpr std::string_view kClipboard = "clipboard ";
constexpr std::string_view kResize = "resize ";
constexpr std::string_view kDpiChanged = "dpichanged ";
constexpr std::string_view kTextSize = "textsize ";

// A BSTR that frees itself.
class Bstr {
public:
    Bstr() = default;
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(text_); }
    BSTR* Out() { return &text_; }
    std::wstring Text() const { return text_ != nullptr ? std::wstring(text_) : std::wstring(); }

private:
    BSTR text_ = nullptr;
};

std::string Utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

std::string JsonString(const std::string& utf8) {
    std::ostringstream json;
    json << '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json << '\\' << c;
        } else if (byte < 0x20) {
            json << "\\u00"
                 << "0123456789abcdef"[byte >> 4] << "0123456789abcdef"[byte & 0xF];
        } else {
            json << c;
        }
    }
    json << '"';
    return json.str();
}

const char* JsonBool(bool value) {
    return value ? "true" : "false";
}

std::string Handle(HWND window) {
    return std::to_string(reinterpret_cast<ULONG_PTR>(window));
}

LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerMs, &answer);
    return static_cast<LRESULT>(answer);
}

// The text as the window itself holds it: WM_GETTEXT, which reaches into
// another process, where GetWindowTextW would read only a caption that an
// edit control does not keep up to date.
std::wstring Text(HWND window) {
    const auto length = static_cast<size_t>(Ask(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    const auto copied = static_cast<size_t>(
        Ask(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data())));
    text.resize(copied < length ? copied : length);
    return text;
}

std::wstring ClassName(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::wstring ImagePath(DWORD process) {
    std::wstring path;
    if (HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process)) {
        wchar_t buffer[MAX_PATH] = {};
        DWORD size = MAX_PATH;
        if (QueryFullProcessImageNameW(handle, 0, buffer, &size)) {
            path.assign(buffer, size);
        }
        CloseHandle(handle);
    }
    return path;
}

std::string Rect(const RECT& rect) {
    std::ostringstream json;
    json << "[" << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom << "]";
    return json.str();
}

// One child window, its place relative to the main window's client area.
std::string ChildState(HWND main, HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, main, reinterpret_cast<POINT*>(&rect), 2);
    // EM_GETSEL answers start and end in one value; windows that are no
    // edit controls answer 0.
    const auto selection = static_cast<DWORD>(Ask(child, EM_GETSEL, 0, 0));
    std::ostringstream json;
    json << "{\"hwnd\":" << Handle(child) << ",\"class\":" << JsonString(Utf8(ClassName(child)))
         << ",\"rect\":" << Rect(rect) << ",\"text\":" << JsonString(Utf8(Text(child)))
         << ",\"visible\":" << JsonBool(IsWindowVisible(child) != FALSE) << ",\"selection\":["
         << LOWORD(selection) << "," << HIWORD(selection) << "]}";
    return json.str();
}

BOOL CALLBACK CollectChild(HWND child, LPARAM children) {
    reinterpret_cast<std::vector<HWND>*>(children)->push_back(child);
    return TRUE;
}

// Whether a popup menu is open, such as an edit control's context menu.
bool MenuShown() {
    const HWND menu = FindWindowW(L"#32768", nullptr);
    return menu != nullptr && IsWindowVisible(menu);
}

// The window that owns main, or null.
std::string OwnerState(HWND main) {
    const HWND owner = GetWindow(main, GW_OWNER);
    if (owner == nullptr) {
        return "null";
    }
    return "{\"hwnd\":" + Handle(owner) + ",\"title\":" + JsonString(Utf8(Text(owner))) +
           ",\"visible\":" + JsonBool(IsWindowVisible(owner) != FALSE) + "}";
}

std::string WindowState(HWND main) {
    DWORD process = 0;
    const DWORD thread = GetWindowThreadProcessId(main, &process);
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    GetGUIThreadInfo(thread, &gui);
    RECT outer{};
    GetWindowRect(main, &outer);
    RECT client{};
    GetClientRect(main, &client);
    MapWindowPoints(main, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    const auto extended = static_cast<DWORD>(GetWindowLongPtrW(main, GWL_EXSTYLE));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(main, GWL_STYLE));
    std::vector<HWND> children;
    EnumChildWindows(main, CollectChild, reinterpret_cast<LPARAM>(&children));

    std::ostringstream json;
    json << "{\"hwnd\":" << Handle(main) << ",\"process\":" << process
         << ",\"image\":" << JsonString(Utf8(ImagePath(process)))
         << ",\"title\":" << JsonString(Utf8(Text(main))) << ",\"outer\":" << Rect(outer)
         << ",\"client\":" << Rect(client)
         << ",\"visible\":" << JsonBool(IsWindowVisible(main) != FALSE)
         << ",\"topmost\":" << JsonBool((extended & WS_EX_TOPMOST) != 0)
         << ",\"menu\":" << JsonBool(MenuShown())
         << ",\"scrollbars\":{\"horizontal\":" << JsonBool((style & WS_HSCROLL) != 0)
         << ",\"vertical\":" << JsonBool((style & WS_VSCROLL) != 0) << "}"
         << ",\"owner\":" << OwnerState(main) << ",\"active\":" << Handle(gui.hwndActive)
         << ",\"focus\":" << Handle(gui.hwndFocus) << ",\"controls\":[";
    for (size_t i = 0; i < children.size(); ++i) {
        json << (i ? "," : "") << ChildState(main, children[i]);
    }
    json << "]}";
    return json.str();
}

// The top-level window captioned "Umrechnen" that holds controls: a program
// may keep other windows of that caption, hidden, for itself.
HWND ProgramWindow() {
    HWND found = nullptr;
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, nullptr, L"Umrechnen")) != nullptr) {
        if (GetWindow(window, GW_CHILD) != nullptr) {
            return window;
        }
        found = found ? found : window;
    }
    return found;
}

std::wstring TextOfHex(const std::string& hex) {
    std::wstring text;
    for (size_t i = 0; i + 4 <= hex.size(); i += 4) {
        const unsigned long low = std::stoul(hex.substr(i, 2), nullptr, 16);
        const unsigned long high = std::stoul(hex.substr(i + 2, 2), nullptr, 16);
        text += static_cast<wchar_t>(low | high << 8);
    }
    return text;
}

// The clipboard's new owner: a window of the probe's own, for as long as
// the probe runs, since a clipboard opened for no window cannot be written.
HWND ClipboardOwner() {
    static const HWND owner =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    return owner;
}

bool PutOnClipboard(const std::wstring& text) {
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) {
        return false;
    }
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(ClipboardOwner())) {
        GlobalFree(memory);
        return false;
    }
    const bool put = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!put) {
        GlobalFree(memory);
    }
    CloseClipboard();
    return put;
}

std::string AccessibleState(HWND window) {
    IAccessible* accessible = nullptr;
    // __uuidof: the import library's IID_IAccessible is a thunk, not the IID.
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible)))) {
        return "null";
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    Bstr name;
    Bstr description;
    const bool named = accessible->get_accName(self, name.Out()) == S_OK;
    accessible->get_accDescription(self, description.Out());
    VARIANT role{};
    VARIANT state{};
    accessible->get_accRole(self, &role);
    accessible->get_accState(self, &state);
    accessible->Release();
    std::ostringstream json;
    json << "{\"hwnd\":" << Handle(window) << ",\"class\":" << JsonString(Utf8(ClassName(window)))
         << ",\"name\":" << (named ? JsonString(Utf8(name.Text())) : "null")
         << ",\"description\":" << JsonString(Utf8(description.Text()))
         << ",\"role\":" << (role.vt == VT_I4 ? role.lVal : -1)
         << ",\"state\":" << (state.vt == VT_I4 ? state.lVal : -1) << "}";
    VariantClear(&role);
    VariantClear(&state);
    return json.str();
}

// The window, then its children in z-order, top first.
std::string AccessibleTree(HWND main) {
    std::ostringstream json;
    json << "{\"window\":" << AccessibleState(main) << ",\"controls\":[";
    const char* separator = "";
    for (HWND child = GetWindow(main, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        json << separator << AccessibleState(child);
        separator = ",";
    }
    json << "]}";
    return json.str();
}

bool Resize(HWND window, const std::string& size) {
    std::istringstream numbers(size);
    int width = 0;
    int height = 0;
    return window != nullptr && numbers >> width >> height &&
           SetWindowPos(window, nullptr, 0, 0, width, height,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
}

// WM_DPICHANGED carries a pointer to the rectangle, which the system takes
// to the window's process as it is: the rectangle is written into that
// process's memory first.
bool SendDpiChanged(HWND window, const std::string& numbers) {
    std::istringstream read(numbers);
    int dpi = 0;
    RECT suggested{};
    DWORD process = 0;
    if (window == nullptr ||
        !(read >> dpi >> suggested.left >> suggested.top >> suggested.right >> suggested.bottom) ||
        GetWindowThreadProcessId(window, &process) == 0) {
        return false;
    }
    const HANDLE handle = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, process);
    if (handle == nullptr) {
        return false;
    }
    void* remote = VirtualAllocEx(handle, nullptr, sizeof suggested, MEM_COMMIT, PAGE_READWRITE);
    DWORD_PTR answer = 0;
    const bool sent =
        remote != nullptr &&
        WriteProcessMemory(handle, remote, &suggested, sizeof suggested, nullptr) != FALSE &&
        SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                            reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG, kAnswerMs,
                            &answer) != 0;
    if (remote != nullptr) {
        VirtualFreeEx(handle, remote, 0, MEM_RELEASE);
    }
    CloseHandle(handle);
    return sent;
}

std::string TextSize(const std::string& arguments) {
    std::istringstream read(arguments);
    int height = 0;
    std::string face;
    std::string text;
    read >> height >> face >> text;
    const HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH | FF_DONTCARE, TextOfHex(face).c_str());
    const HDC context = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(context, font);
    const std::wstring wide = TextOfHex(text);
    SIZE size{};
    GetTextExtentPoint32W(context, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(context, previous);
    ReleaseDC(nullptr, context);
    DeleteObject(font);
    std::ostringstream json;
    json << "[" << size.cx << "," << size.cy << "]";
    return json.str();
}

// The process that "watch" took, open until the probe ends or watches another.
class Watched {
public:
    Watched() = default;
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched&) = delete;
    ~Watched() { Close(); }

    bool Watch(HWND window) {
        Close();
        DWORD process = 0;
        if (window != nullptr && GetWindowThreadProcessId(window, &process) != 0) {
            process_ = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
        }
        return process_ != nullptr;
    }

    std::string ExitCode() const {
        if (process_ == nullptr) {
            return "none";
        }
        DWORD code = 0;
        if (WaitForSingleObject(process_, kAnswerMs) != WAIT_OBJECT_0 ||
            !GetExitCodeProcess(process_, &code)) {
            return "running";
        }
        return std::to_string(code);
    }

private:
    void Close() {
        if (process_ != nullptr) {
            CloseHandle(process_);
            process_ = nullptr;
        }
    }

    HANDLE process_ = nullptr;
};

} // namespace

int main() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Watched watched;
    std::string command;
    while (std::getline(std::cin, command)) {
        HWND window = ProgramWindow();
        if (command == "state") {
            std::cout << "{\"window\":" << (window ? WindowState(window) : "null") << "}\n";
        } else if (command == "close") {
            std::cout << (window && PostMessageW(window, WM_CLOSE, 0, 0) ? "closing" : "none")
                      << "\n";
        } else if (command == "accessible") {
            std::cout << (window ? AccessibleTree(window) : "null") << "\n";
        } else if (command.starts_with(kDpiChanged)) {
            const bool changed = SendDpiChanged(window, command.substr(kDpiChanged.size()));
            std::cout << (changed ? "changed" : "none") << "\n";
        } else if (command.starts_with(kTextSize)) {
            std::cout << TextSize(command.substr(kTextSize.size())) << "\n";
        } else if (command == "watch") {
            std::cout << (watched.Watch(window) ? "watching" : "none") << "\n";
        } else if (command == "exitcode") {
            std::cout << watched.ExitCode() << "\n";
        } else if (command.starts_with(kResize)) {
            const bool resized = Resize(window, command.substr(kResize.size()));
            std::cout << (resized ? "resized" : "none") << "\n";
        } else if (command.starts_with(kClipboard)) {
            const bool put = PutOnClipboard(TextOfHex(command.substr(kClipboard.size())));
            std::cout << (put ? "ok" : "failed") << "\n";
        } else {
            std::cout << "unknown command: " << command << "\n";
        }
        std::cout.flush();
    }
    return 0;
}
