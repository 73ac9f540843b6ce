#pragma once
// The real program, started as a process of its own, with its visible window
// as the X server shows it.

#include <QProcess>
#include <QString>
#include <qwindowdefs.h>

class RunningProgram {
public:
    // Starts the program from the given file and waits for its window.
    explicit RunningProgram(const QString& executable = QStringLiteral(UMRECHNEN_EXECUTABLE));
    // Kills a program that still runs and waits until the window manager has
    // let go of its window.
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // 0 when no window came.
    WId Window() const { return window_; }
    QProcess& Process() { return process_; }

    // Waits until the window manager has framed the window and the program
    // has brought it to its outer size.
    bool WaitUntilFramed();
    // Waits until the window manager has given the window the focus.
    bool WaitUntilActive();

private:
    WId WaitForWindow();

    QProcess process_;
    WId window_ = 0;
};
