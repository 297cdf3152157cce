#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <utility>

namespace engine {

// A tween of one value of type T (float, glm vectors, colours: anything with
// +, - and * float) through a getter and a setter. The start value is read
// from the getter when the tween leaves its delay, unless `From` fixed it.
template <typename T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), endSetting_(end), start_(end),
          end_(end) {}

    // Starts from this value instead of the getter's.
    ValueTween& From(T start) {
        from_ = std::move(start);
        hasFrom_ = true;
        return *this;
    }
    // The end value is an offset from the start value.
    ValueTween& SetRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Startup() override {
        if (hasFrom_) start_ = from_;
        else if (getter_) start_ = getter_();
        else start_ = T{};
        end_ = relative_ ? T(start_ + endSetting_) : endSetting_;
    }

    void Apply(float eased, int loop, bool atEnd) override {
        if (!setter_) return;
        const T change = end_ - start_;
        if (loop == 0) {
            setter_(atEnd ? end_ : T(start_ + change * eased));
            return;
        }
        const T base = start_ + change * float(loop);
        setter_(T(base + change * (atEnd ? 1.0f : eased)));
    }

private:
    Getter getter_;
    Setter setter_;
    T endSetting_;
    T from_{};
    bool hasFrom_ = false;
    bool relative_ = false;
    T start_;
    T end_;
};

} // namespace engine
