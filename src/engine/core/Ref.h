#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <type_traits>

namespace engine {

// A non-owning handle to a scene object or component that knows when its
// target has been freed: `Get()` gives null from then on. Holding a Ref keeps
// only a small token alive, never the object.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) token_ = static_cast<const Object*>(object)->token_;
    }
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or null once it has been freed (or when the handle is empty).
    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs T to derive from engine::Object");
        if (!token_ || !*token_) return nullptr;
        return static_cast<T*>(*token_);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Alive and not marked for destruction at the end of this frame.
    bool IsAlive() const {
        T* object = Get();
        return object && !object->IsDestroying();
    }
    void Reset() { token_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    std::shared_ptr<Object*> token_;
};

} // namespace engine
