#pragma once
// The application's name as the task bar shows it, from the program file's
// name: the name up to its first ".", every letter after the first in lower
// case by Qt's Unicode rules ("UMRECHNEN.EXE" gives "Umrechnen", "ÄNDERN"
// gives "Ändern").

#include <QString>

QString ApplicationTitleOf(const QString& programFileName);
