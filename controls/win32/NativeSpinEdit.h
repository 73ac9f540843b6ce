#pragma once
// The base field behind TSpinEdit (TSpinEdit.h), which tells what it does: an
// EDIT control with an up-down control at its right edge. The up-down's own
// stepping is not used: the field takes its mouse input and steps by its own
// rhythm (internal/SpinRepeat.h), the control only drawing its buttons.

#include "NativeEdit.h"
#include "internal/SpinRepeat.h"
#include "internal/SpinValue.h"

#include <cstdint>

namespace native {

class SpinEdit : public Edit {
public:
    SpinEdit(Form& form, const char* name, const TBounds& bounds);

    std::int32_t Value() const;
    void SetValue(std::int64_t value);

    std::int32_t MinValue() const { return range_.min; }
    void SetMinValue(std::int32_t value) { range_.min = value; }
    std::int32_t MaxValue() const { return range_.max; }
    void SetMaxValue(std::int32_t value) { range_.max = value; }
    std::int32_t Increment() const { return increment_; }
    void SetIncrement(std::int32_t increment) { increment_ = increment; }

    // Writes an out-of-range value anew; the form calls it once the focus has
    // moved on within the window.
    void CorrectValue();

    bool Owns(HWND window) const override;
    void AppendWindows(std::vector<HWND>& windows) const override;
    void Place(const Placement& placement) override;

protected:
    LRESULT Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    bool Refuses(wchar_t typed) const override;
    bool KeyDown(WPARAM key) override;
    void FocusLeft(HWND next) override;
    LRESULT DialogCode(HWND window, WPARAM wParam, LPARAM lParam) override;

private:
    enum class Button { None, Up, Down };

    LRESULT UpDownMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    Button ButtonAt(LPARAM position) const;
    void StepBy(int steps);
    void Step(Button button);
    void Press(Button button);
    void Repeat();
    void Release();

    SpinRange range_;
    std::int32_t increment_ = 1;
    HWND upDown_ = nullptr;

    Button pressed_ = Button::None;
    bool pointerOnPressed_ = false;
    ULONGLONG pressedAt_ = 0;
    HeldRepeat heldRepeat_;
};

} // namespace native
