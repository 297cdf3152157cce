/*
 * Passes calls on to whichever carousel is linked, through one guarded lookup. Link keeps the same
 * object twice, as a raw interface pointer for the calls and as a handle that notices its
 * destruction. Pages may therefore call before a link, after Unlink or after the carousel's end.
 */
#include "ui/lobby/scene/HeroScrollControler.h"

#include "core/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "ui/lobby/scene/IHeroScroll.h"

namespace game {

// Sets both members together, since LinkHeroScroll tests one and returns the other; a second call
// simply replaces the earlier carousel.
void HeroScrollControler::Link(IHeroScroll& carousel) {
    carousel_ = &carousel;
    component_ = &carousel.ScrollComponent();
}

void HeroScrollControler::Unlink() {
    carousel_ = nullptr;
    component_.Reset();
}

IHeroScroll* HeroScrollControler::LinkHeroScroll() const {
    // The component's handle tells when the carousel is gone; the interface
    // pointer is only read while it lives.
    return component_.Get() ? carousel_ : nullptr;
}

IHeroScroll* HeroScrollControler::Linked() const {
    IHeroScroll* carousel = LinkHeroScroll();
    if (!carousel) Log::Warn("LinkHeroScroll is null");
    return carousel;
}

void HeroScrollControler::EnableFree(bool show) {
    if (IHeroScroll* carousel = Linked()) carousel->EnableFree(show);
}

void HeroScrollControler::SetHeroList(const std::vector<SingleHero*>& list) {
    if (IHeroScroll* carousel = Linked()) carousel->SetHeroList(list);
}

void HeroScrollControler::SetRank(int rank) {
    if (IHeroScroll* carousel = Linked()) carousel->SetRank(rank);
}

// Without a carousel the condition is dropped uncalled, so no caller may wait for it.
void HeroScrollControler::SlideTo(int heroID, std::function<bool()> condition) {
    if (IHeroScroll* carousel = Linked()) carousel->SlideTo(heroID, std::move(condition));
}

void HeroScrollControler::SlideTo(int heroID, float showtime, bool isShowFullTime) {
    if (IHeroScroll* carousel = Linked()) carousel->SlideTo(heroID, showtime, isShowFullTime);
}

int HeroScrollControler::GetCurHeroID() const {
    IHeroScroll* carousel = Linked();
    return carousel ? carousel->GetCurHeroID() : 0;
}

int HeroScrollControler::GetCurSkinIndex() const {
    IHeroScroll* carousel = Linked();
    return carousel ? carousel->GetCurSkinIndex() : 0;
}

bool HeroScrollControler::IsSwipeing() const {
    IHeroScroll* carousel = LinkHeroScroll();
    if (!carousel) return false;
    const engine::Component* component = component_.Get();
    // An inactive object answers false before the carousel is asked, so a swipe cut off by hiding
    // it does not count as running.
    if (!component->GetGameObject().ActiveInHierarchy()) return false;
    return carousel->IsSwipeing();
}

} // namespace game
