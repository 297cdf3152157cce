#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

// A handler of a battle event, identified by the object it belongs to and the
// operation it calls, so that it can be unsubscribed by naming them again.
template <class... Args>
class EventHandler {
public:
    using Function = std::function<void(Args...)>;

    // A member operation of an object: Bind(buff, &Buff::OnBeforeDamage).
    template <class C, class R, class... Params>
    static EventHandler Bind(C* object, R (C::*operation)(Params...))
    {
        static_assert(sizeof(operation) <= sizeof(Key), "member pointer does not fit the handler key");
        EventHandler handler;
        handler.target_ = object;
        std::memcpy(handler.key_.data(), &operation, sizeof(operation));
        handler.keySize_ = sizeof(operation);
        handler.call_ = [object, operation](Args... args) { (object->*operation)(std::forward<Args>(args)...); };
        return handler;
    }

    // Any callable, named by its owner and a tag of the owner's choice.
    static EventHandler Of(const void* owner, int tag, Function call)
    {
        EventHandler handler;
        handler.target_ = owner;
        std::memcpy(handler.key_.data(), &tag, sizeof(tag));
        handler.keySize_ = sizeof(tag);
        handler.call_ = std::move(call);
        return handler;
    }

    // Same object and same operation.
    bool SameAs(const EventHandler& other) const
    {
        return target_ == other.target_ && keySize_ == other.keySize_ &&
               std::memcmp(key_.data(), other.key_.data(), keySize_) == 0;
    }

    void operator()(Args... args) const { call_(std::forward<Args>(args)...); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    const void* target_ = nullptr;
    Key key_{};
    std::size_t keySize_ = 0;
    Function call_;
};

// An ordered list of handlers raised synchronously. A raise calls the
// handlers subscribed when it starts, in subscription order; handlers added or
// removed meanwhile (a buff that dies inside the raise, a buff created by a
// handler) take effect from the next raise. The list is replaced, never
// changed in place, so a raise keeps its snapshot without copying it.
template <class... Args>
class BattleEvent {
public:
    using Handler = EventHandler<Args...>;

    void Subscribe(Handler handler)
    {
        auto next = std::make_shared<List>(handlers_ ? *handlers_ : List{});
        next->push_back(std::move(handler));
        handlers_ = std::move(next);
    }

    // Removes the last handler equal to the given one; nothing when none is.
    void Unsubscribe(const Handler& handler)
    {
        if (!handlers_) {
            return;
        }
        for (auto it = handlers_->rbegin(); it != handlers_->rend(); ++it) {
            if (it->SameAs(handler)) {
                auto next = std::make_shared<List>(*handlers_);
                next->erase(next->begin() + (std::distance(it, handlers_->rend()) - 1));
                handlers_ = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }

    template <class... CallArgs>
    void Raise(CallArgs&&... args) const
    {
        const std::shared_ptr<const List> snapshot = handlers_;
        if (!snapshot) {
            return;
        }
        for (const Handler& handler : *snapshot) {
            handler(args...);
        }
    }

    bool Empty() const { return !handlers_ || handlers_->empty(); }
    std::size_t Count() const { return handlers_ ? handlers_->size() : 0; }
    void Clear() { handlers_.reset(); }

private:
    using List = std::vector<Handler>;
    std::shared_ptr<const List> handlers_;
};

} // namespace game
