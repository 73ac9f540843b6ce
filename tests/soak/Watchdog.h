#pragma once
// Ends the soak with a report when one event is not processed within its
// bound: a handler that loops forever never returns to the soak's own checks.
// It also prints the report when an exception reaches std::terminate.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace soak {

class Watchdog {
public:
    // `header` leads every report, for instance the seed and how to replay it.
    Watchdog(std::string header, std::chrono::milliseconds bound);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // An event begins; it may wait `intended` on purpose beyond the bound.
    void Begin(std::string event, std::chrono::milliseconds intended);
    void End();

private:
    using Clock = std::chrono::steady_clock;

    void Watch();
    [[noreturn]] void Abort(const char* why);
    static void OnTerminate();

    std::string header_;
    std::chrono::milliseconds bound_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string event_;
    std::optional<Clock::time_point> deadline_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace soak
