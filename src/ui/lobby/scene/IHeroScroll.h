#pragma once

#include <functional>
#include <vector>

namespace engine {
class Component;
}

namespace game {

class SingleHero;

// What the lobby reads and drives of its hero carousel, which lives with the
// home page above this library; the carousel links itself to the lobby's
// facade (HeroScrollControler) through it.
class IHeroScroll {
public:
    virtual ~IHeroScroll() = default;

    // The carousel's component (its object's state decides whether it swipes).
    virtual engine::Component& ScrollComponent() = 0;
    virtual void EnableFree(bool show) = 0;
    virtual void SetHeroList(const std::vector<SingleHero*>& list) = 0;
    virtual void SetRank(int rank) = 0;
    virtual void SlideTo(int heroID, std::function<bool()> condition) = 0;
    virtual void SlideTo(int heroID, float showtime, bool isShowFullTime) = 0;
    virtual int GetCurHeroID() const = 0;
    virtual int GetCurSkinIndex() const = 0;
    virtual bool IsSwipeing() const = 0;
};

} // namespace game
