#pragma once
// The sender that every event of the control layer passes to its handler.

#include <QObject>

using TObject = QObject;
