#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Timed calls in game time. Each wait holds its owner's alive token, never the owner: a wait whose owner
// is gone is dropped without running.
class WaitScheduler {
public:
    void Add(double dueTime, std::weak_ptr<void> owner, std::function<void()> fn);
    // Runs every wait that is due at `now`, in order of due time then of scheduling. Waits scheduled while
    // running wait for a later call, even when already due.
    void RunDue(double now);
    void CancelOwnedBy(const std::weak_ptr<void>& owner);
    size_t PendingCount() const;
    // The due time of the earliest wait, or infinity when none is pending.
    double NextDue() const;
    void Clear() { waits_.clear(); }

private:
    struct Entry {
        double due;
        uint64_t order;
        std::weak_ptr<void> owner;
        std::function<void()> fn;
    };
    std::vector<Entry> waits_;
    uint64_t nextOrder_ = 0;
};
