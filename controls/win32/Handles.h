#pragma once
// Owners of the system's handles that the native classes hold, each freeing
// its handle as it goes, and the end of a program whose window cannot be
// made.

#include <memory>
#include <objbase.h>
#include <string>
#include <type_traits>
#include <windows.h>

namespace native {

struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};
using Font = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

struct IconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using Icon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// A window's device context, released as it goes.
class WindowDC {
public:
    explicit WindowDC(HWND window) : window_(window), context_(GetDC(window)) {}
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    ~WindowDC() {
        if (context_ != nullptr) {
            ReleaseDC(window_, context_);
        }
    }

    HDC Get() const { return context_; }

private:
    HWND window_;
    HDC context_;
};

// An object selected into a device context, the one before it selected back
// as it goes.
class SelectedObject {
public:
    SelectedObject(HDC context, HGDIOBJ object)
        : context_(context), previous_(SelectObject(context, object)) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() {
        if (previous_ != nullptr) {
            SelectObject(context_, previous_);
        }
    }

private:
    HDC context_;
    HGDIOBJ previous_;
};

// COM on the calling thread for as long as it lives, where it could start.
class ComApartment {
public:
    ComApartment() : started_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() {
        if (started_) {
            CoUninitialize();
        }
    }

private:
    bool started_;
};

// Shows what failed, with the system's words for `error`, and ends the
// program with a failing status: a program whose window cannot be made has
// nothing to show.
[[noreturn]] void EndForFailure(DWORD error, const std::wstring& what);

// The window class registered (its atom), or the end of the program.
ATOM CheckedClass(ATOM atom, const wchar_t* windowClass);
// The window made, or the end of the program.
HWND CheckedWindow(HWND window, const wchar_t* windowClass);

} // namespace native
