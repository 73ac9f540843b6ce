#pragma once
// A field for a whole number with a pair of small up and down buttons.
//
// - Value() reads the text by the decimal reading rule, MinValue when the text
//   breaks it; reading never corrects the text, so while the user types the
//   value may lie outside MinValue..MaxValue.
// - SetValue() writes the nearest value within MinValue..MaxValue (no
//   correction when the two are equal) as decimal text; writing the text the
//   field already holds does nothing.
// - The buttons and the Up/Down keys step by Increment through SetValue(). A
//   button steps once when released over it; held, it steps 400 ms after the
//   press and then every 100 ms while the pointer is on it. The rhythm keeps
//   running while the pointer is off the button, so coming back resumes it.
//   A press first moves the focus into the field with its text selected.
// - When the focus moves on to another control of the same window, an
//   out-of-range value is corrected; the new control already holds the focus
//   then. Deactivating the window corrects nothing.
// - Typed characters are limited to "+", "-", "0".."9", the locale's decimal
//   separator and control characters other than Enter; anything else is
//   refused with a beep. Pasted text is taken as it is.
// - OnChange is raised at once for every change of the text.

#include "TObject.h"
#include "internal/FocusSelection.h"
#include "internal/RealChange.h"
#include "internal/SpinValue.h"

#include <QAbstractSpinBox>
#include <QStyle>
#include <QTimer>
#include <cstdint>
#include <string>

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(int Increment READ Increment WRITE SetIncrement)
    Q_PROPERTY(int Value READ Value WRITE SetValue)
    // The names by which Qt's accessibility reads a spin box's value and range.
    Q_PROPERTY(int value READ Value WRITE SetValue)
    Q_PROPERTY(int minimum READ MinValue)
    Q_PROPERTY(int maximum READ MaxValue)
    Q_PROPERTY(int stepSize READ Increment)

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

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

    // The first pause of a held button, and the pause between its later steps.
    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatIntervalMs = 100;

signals:
    void OnChange(TObject* Sender);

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
    void CorrectValue();

    QStyle::SubControl ButtonAt(const QPoint& position) const;
    void Step(QStyle::SubControl button);
    void PressButton(QStyle::SubControl button);
    void RepeatStep();
    void ReleaseButton();

    SpinRange range_;
    std::int32_t increment_ = 1;
    FocusSelection focusSelection_;
    RealChange realChange_;
    // Set while a left click that brought the focus is still being delivered.
    bool focusCameWithClick_ = false;

    QStyle::SubControl pressed_ = QStyle::SC_None;
    bool pointerOnPressed_ = false;
    QTimer repeat_;
};
