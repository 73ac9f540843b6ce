/*
 * A second thread sleeps until the current event's deadline and aborts the process with a report
 * if End has not cleared it by then. Begin and End share the event's name and deadline with that
 * thread under one mutex, and a terminate handler prints the same kind of report. An End has to
 * follow each Begin, or idle time counts against the last event.
 */
#include "Watchdog.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace soak {

namespace {

Watchdog* watched = nullptr; // the one watchdog that OnTerminate reports for

} // namespace

// thread_ is the last member, so the mutex and the rest exist before Watch runs.
Watchdog::Watchdog(std::string header, std::chrono::milliseconds bound)
    : header_(std::move(header)), bound_(bound), thread_([this] { Watch(); }) {
    watched = this;
    std::set_terminate(&Watchdog::OnTerminate);
}

Watchdog::~Watchdog() {
    {
        // The lock is let go before the join, since the thread needs it to see stopping_ and
        // leave.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    watched = nullptr;
}

void Watchdog::Begin(std::string event, std::chrono::milliseconds intended) {
    {
        const std::lock_guard lock(mutex_);
        event_ = std::move(event);
        deadline_ = Clock::now() + bound_ + intended;
    }
    wake_.notify_one();
}

// Needs no wake-up: the thread wakes at the old deadline, finds none and sleeps on.
void Watchdog::End() {
    const std::lock_guard lock(mutex_);
    deadline_.reset();
}

void Watchdog::Watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!deadline_) {
            wake_.wait(lock);
        } else if (wake_.wait_until(lock, *deadline_) == std::cv_status::timeout && deadline_ &&
                   Clock::now() >= *deadline_) {
            Abort("was not processed within its bound: the event loop stalled");
        }
    }
}

void Watchdog::Abort(const char* why) {
    std::fprintf(stderr, "%s\nEvent %s %s\n", header_.c_str(), event_.c_str(), why);
    std::fflush(stderr);
    std::abort();
}

void Watchdog::OnTerminate() {
    if (watched != nullptr) {
        watched->Abort("ended the program: an exception escaped or std::terminate was called");
    }
    std::abort();
}

} // namespace soak
