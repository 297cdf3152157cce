#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Callbacks registered by id. Invoking calls the listeners present when the
// call began, in the order they were added; a listener may add or remove
// listeners (itself included) while it runs: an added one is first called
// next time, a removed one is not called any more.
template <typename... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    // 0 is never handed out.
    Id Add(Listener listener) {
        const Id id = nextId_++;
        entries_.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }

    bool Remove(Id id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->id == id) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (Contains(entry.id)) (*entry.listener)(args...);
        }
    }

    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Listener> listener;
    };

    bool Contains(Id id) const {
        for (const Entry& entry : entries_) {
            if (entry.id == id) return true;
        }
        return false;
    }

    std::vector<Entry> entries_;
    Id nextId_ = 1;
};

} // namespace engine
