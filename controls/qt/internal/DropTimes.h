#pragma once
// The X server's time of the latest drop delivered to the application. The
// drop message carries the time of the user's release in the source program;
// the toolkit keeps it to itself, so it is read on its way in.

#include <QAbstractNativeEventFilter>
#include <cstdint>

class DropTimes : public QAbstractNativeEventFilter {
public:
    // Installs itself as the application's native event filter and so starts
    // noting the drops at once; on other window systems, or without an
    // application object, it notes none. The destructor removes it again.
    DropTimes();
    ~DropTimes() override;
    DropTimes(const DropTimes&) = delete;
    DropTimes& operator=(const DropTimes&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // 0 when none has arrived since the start (or not on X).
    std::uint32_t Latest() const { return latest_; }

private:
    bool watching_ = false;
    std::uint32_t drop_ = 0; // the drop message's atom
    std::uint32_t latest_ = 0;
};
