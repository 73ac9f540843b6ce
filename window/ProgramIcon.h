#pragma once
// The program's icon, the resource MAINICON that this folder builds into the
// program (stored as IconPixels.h describes, so that loading it probes no
// image format).

#include <QIcon>

// The icon; a null icon when the resource is missing or holds no picture.
QIcon ProgramIcon();
