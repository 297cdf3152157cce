#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace game {

// Lets one task of a kind run at a time (a purchase asked in a box: two
// boxes answered Yes would buy twice). A task takes the latch for as long as
// it runs; one started while it is held gives up. The flag is shared, so a
// task that ends after its owner (a screen closed under an open box) still
// lets go of it.
class TaskLatch {
public:
    class Hold {
    public:
        explicit Hold(std::shared_ptr<bool> busy) : busy_(std::move(busy)) { *busy_ = true; }
        Hold(Hold&& other) noexcept : busy_(std::move(other.busy_)) {}
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        Hold& operator=(Hold&&) = delete;
        ~Hold() {
            if (busy_) *busy_ = false;
        }

    private:
        std::shared_ptr<bool> busy_;
    };

    bool Busy() const { return *busy_; }
    // Empty while another task holds the latch.
    std::optional<Hold> TryHold() {
        if (*busy_) return std::nullopt;
        return std::optional<Hold>(std::in_place, busy_);
    }

private:
    std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
};

} // namespace game
