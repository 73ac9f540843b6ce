/*
 * Rebuilds a spin box's style option with both steps enabled and asks the style for the button's
 * rectangle, so the centre follows the style in use rather than fixed pixel offsets.
 */
#include "SpinButtons.h"

#include <QAbstractSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>

QPoint SpinButtonCentre(const QAbstractSpinBox* spin, bool up) {
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.rect = spin->rect();
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const auto part = up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, part, spin).center();
}
