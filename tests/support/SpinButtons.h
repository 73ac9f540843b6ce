#pragma once
// Where a spin box draws its step buttons, so tests can press them with real
// mouse events.

#include <QPoint>

class QAbstractSpinBox;

// The centre of the up (`up` true) or down button of `spin`, in its own
// coordinates, as its style lays the buttons out.
QPoint SpinButtonCentre(const QAbstractSpinBox* spin, bool up);
