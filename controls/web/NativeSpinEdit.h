#pragma once
// The base field behind TSpinEdit (TSpinEdit.h), which tells what it does: a
// text input with role spinbutton and two small buttons at its right edge,
// which the field steps by its own rhythm (internal/SpinRepeat.h) while the
// pointer holds one, the pointer captured.

#include "NativeEdit.h"
#include "internal/SpinRepeat.h"
#include "internal/SpinValue.h"

#include <cstdint>

namespace native {

class SpinEdit : public Edit {
public:
    SpinEdit(Form& form, const char* name, const TBounds& bounds);
    ~SpinEdit() override;

    std::int32_t Value() const;
    void SetValue(std::int64_t value);

    std::int32_t MinValue() const { return range_.min; }
    void SetMinValue(std::int32_t value);
    std::int32_t MaxValue() const { return range_.max; }
    void SetMaxValue(std::int32_t value);
    std::int32_t Increment() const { return increment_; }
    void SetIncrement(std::int32_t increment) { increment_ = increment; }

    // Writes an out-of-range value anew.
    void FocusPassedOn() override;

protected:
    bool Refuses(std::u16string_view typed) const override;
    bool KeyDown(const std::string& key) override;
    void TextChanged() override;

private:
    // One of the two buttons, +1 for up and -1 for down.
    struct SpinButton {
        val element;
        int direction;
    };

    void AddButton(const val& box, const SpinButton* button);
    void StepBy(int direction);
    void Press(const SpinButton& button, const val& event);
    void Release();
    void ScheduleRepeat(double msSincePress);
    static void Repeat(void* spinEdit);

    SpinRange range_;
    std::int32_t increment_ = 1;
    std::u16string decimalSeparator_;

    const SpinButton* pressed_ = nullptr;
    SpinButton up_;
    SpinButton down_;
    bool pointerOnPressed_ = false;
    double pressedAt_ = 0;
    HeldRepeat repeat_;
    long timer_ = 0;
};

} // namespace native
