#pragma once
// The Qt spin box behind TSpinEdit (TSpinEdit.h), which tells what the field
// does; its buttons are drawn and hit by the style. OnChange is emitted for
// every real change of the text, with the field as its Sender.

#include "internal/FocusSelection.h"
#include "internal/RealChange.h"
#include "internal/SpinRepeat.h"
#include "internal/SpinValue.h"

#include <QAbstractSpinBox>
#include <QElapsedTimer>
#include <QStyle>
#include <QTimer>
#include <cstdint>
#include <string>

namespace native {

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // The names by which Qt's accessibility reads a spin box's value and range.
    Q_PROPERTY(int value READ Value WRITE SetValue)
    Q_PROPERTY(int minimum READ MinValue)
    Q_PROPERTY(int maximum READ MaxValue)
    Q_PROPERTY(int stepSize READ Increment)

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    std::int32_t Value() const;
    void SetValue(std::int64_t value);
    std::string Text() const;

    std::int32_t MinValue() const { return range_.min; }
    void SetMinValue(std::int32_t value) { range_.min = value; }
    std::int32_t MaxValue() const { return range_.max; }
    void SetMaxValue(std::int32_t value) { range_.max = value; }
    std::int32_t Increment() const { return increment_; }
    void SetIncrement(std::int32_t increment) { increment_ = increment; }

    void stepBy(int steps) override;

signals:
    void OnChange(QObject* Sender);

protected:
    StepEnabled stepEnabled() const override;
    void initStyleOption(QStyleOptionSpinBox* option) const override;

    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void TextChanged(const QString& text);
    bool Refuses(const QString& typed) const;

    QStyle::SubControl ButtonAt(const QPoint& position) const;
    void Step(QStyle::SubControl button);
    void PressButton(QStyle::SubControl button);
    void RepeatStep();
    void ReleaseButton();

    SpinRange range_;
    std::int32_t increment_ = 1;
    FocusSelection focusSelection_;
    RealChange<QString> realChange_;
    // Set while a left click that brought the focus is still being delivered.
    bool focusCameWithClick_ = false;

    QStyle::SubControl pressed_ = QStyle::SC_None;
    bool pointerOnPressed_ = false;
    QElapsedTimer pressedAt_;
    HeldRepeat heldRepeat_;
    QTimer repeatTimer_; // single shot, set anew for each step by the schedule
};

} // namespace native
