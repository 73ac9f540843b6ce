#pragma once
// The program's icon, the resource MAINICON built into the program: every form
// that has no icon of its own shows it in its frame and task bar button.

void UseProgramIcon();
