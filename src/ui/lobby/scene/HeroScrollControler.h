#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Component;
}

namespace game {

class IHeroScroll;
class SingleHero;

// The null-safe facade over the lobby's hero carousel, one for the whole
// lobby (SubSceneHome::LobbyHeroScroller): every page reads the centred hero
// and slides the ring through it without caring whether the home page (which
// owns the carousel) exists. Unlinked, each forwarding call warns "LinkHeroScroll
// is null" and does nothing or gives 0; IsSwipeing is silently false.
class HeroScrollControler {
public:
    // While set the carousel takes no input and fades its side cards; work
    // that depends on the carousel's hero sets it and clears it on every failure.
    bool isLockHero = false;

    // The carousel links itself (HeroScroll::SetControler); the link lasts
    // while its component lives.
    void Link(IHeroScroll& carousel);
    void Unlink();
    // The linked carousel, or null (never linked, or its component destroyed).
    IHeroScroll* LinkHeroScroll() const;

    void EnableFree(bool show);
    void SetHeroList(const std::vector<SingleHero*>& list);
    void SetRank(int rank);
    void SlideTo(int heroID, std::function<bool()> condition);
    void SlideTo(int heroID, float showtime, bool isShowFullTime);
    int GetCurHeroID() const;
    int GetCurSkinIndex() const;
    // False, without a warning, when no carousel is linked or its object is inactive.
    bool IsSwipeing() const;

private:
    // The linked carousel when there is one, else the warning and null.
    IHeroScroll* Linked() const;

    engine::Ref<engine::Component> component_;
    IHeroScroll* carousel_ = nullptr;
};

} // namespace game
