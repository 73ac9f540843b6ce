#pragma once
// The program's icon, by the name of its resource: the program carries it as
// the Qt resource ":/NAME", stored as IconPixels.h describes, so that loading
// it probes no image format.

#include <QIcon>

// The icon; a null icon when the resource is missing or holds no picture.
QIcon ProgramIcon(const char* resourceName);
