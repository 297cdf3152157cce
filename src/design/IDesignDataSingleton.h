#pragma once

namespace game {

// What the registry does with every loaded table: install it as its class's
// instance, then index it.
class IDesignDataSingleton {
public:
    virtual ~IDesignDataSingleton() = default;
    virtual void Touch() = 0;
    virtual void Init() = 0;
};

} // namespace game
