/*
 * Runs a ring of hero cards from two numbers: slideValue, where the ring stands, and fixedValue,
 * where it is heading. Swipes, keys, the wheel, card taps and SlideTo calls set the target;
 * UpdateMotion moves the ring towards it, and UpdatePositions turns the result into card places
 * and reports the hero once the ring rests. Slide shows run as worker tasks behind a rolling
 * sprite, and a shared count of pending shows holds that report back. SetHeroList must have filled
 * the ring before there is anything to move or choose.
 */
#include "ui/lobby/home/HeroScroll.h"

#include "ui/items/HeroBigHandler.h"
#include "core/QxWaitForSeconds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Screen.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/core/TransformExtension.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "player/equip/ManagerHero.h"
#include "ui/lobby/scene/HeroScrollControler.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/PanelBase.h"
#include "panels/UIEffectTriggers.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {

// The clamp on t means a long frame lands on b and does not shoot past it.
float Blend(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Halves to the even neighbour, as the snap grid rounds.
float RoundHalfEven(float value) { return std::nearbyint(value); }

// Pads to two digits: hero 7 becomes "Hero07", while 123 stays "Hero123".
std::string CardName(int heroID) {
    std::string digits = std::to_string(heroID);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return "Hero" + digits;
}

} // namespace

// Counts one slide show as pending for as long as this token holds the counter. The counter is
// shared, so a token that outlives the scroll still has a valid number to lower.
HeroScroll::PendingShow::PendingShow(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }

HeroScroll::PendingShow::~PendingShow() { Done(); }

// Dropping the pointer makes a second call do nothing, so an explicit Done followed by the
// destructor lowers the count only once.
void HeroScroll::PendingShow::Done() {
    if (count_) --*count_;
    count_.reset();
}

HeroScroll::HeroScroll() = default;

void HeroScroll::Awake() {
    if (engine::UIPanel* panel = uiPanel.Get())
        cam = panel->GetGameObject().GetComponentInParent<engine::UICamera>();
    if (!cam) cam = GetGameObject().GetComponentInParent<engine::UICamera>();
    mPanel = GetGameObject().GetComponent<engine::UIPanel>();
    engine::GameObject* root = nullptr;
    for (std::size_t i = 0; i < GetGameObject().ChildCount(); ++i) {
        if (GetGameObject().ChildAt(i)->Name() == "Root") root = GetGameObject().ChildAt(i);
    }
    if (!root) root = engine::GameObject::Create("Root", &GetGameObject().GetTransform());
    root->SetLayer(GetGameObject().Layer());
    root->GetTransform().SetLocalPose({0.0f, 0.0f, 200.0f}, glm::quat(1, 0, 0, 0), glm::vec3(1.0f));
    rootTrans = &root->GetTransform();
}

// A touch cut off by hiding the page gets no release here, so the gesture flags are cleared for
// the next showing.
void HeroScroll::OnDisable() {
    anyTouchOtherUI = false;
    isSlideTo = false;
    isPressing = false;
    isSwipe = false;
    isSwipeDamping = false;
    isSwipeDamped = false;
}

void HeroScroll::SetControler(HeroScrollControler* controler) {
    if (!controler) return;
    _Controler = controler;
    controler->Link(*this);
}

// Without a controler the ring counts as unlocked, and setting the lock has no effect.
bool HeroScroll::isLockHero() const { return _Controler && _Controler->isLockHero; }

void HeroScroll::isLockHero(bool value) {
    if (_Controler) _Controler->isLockHero = value;
}

// The ring has at least visibleCount places. With nine visible and a roster of five, four places
// stay empty, and OntoCard keeps the ring from stopping on them.
int HeroScroll::RingCount() const { return std::max(int(heroesTrans.size()), visibleCount); }

// Rebuilds the ring; an empty list keeps the old one. Null heroes are skipped, and data_ and
// heroesTrans grow together, so one index serves both.
void HeroScroll::SetHeroList(const std::vector<SingleHero*>& list) {
    if (list.empty()) return;
    heroesTrans.clear();
    data_.clear();
    if (engine::Transform* root = rootTrans.Get()) {
        // Counts down so that the remaining indices stay valid whether or not a destroyed child
        // leaves the list at once.
        for (std::size_t i = root->ChildCount(); i-- > 0;) engine::Object::Destroy(&root->GetChild(i)->GetGameObject());
    }
    for (SingleHero* hero : list) {
        if (!hero) continue;
        engine::GameObject* object =
            heroPrefab.empty() ? nullptr : engine::TemplateLibrary::Shared().Instantiate(heroPrefab, rootTrans.Get());
        if (!object) object = engine::GameObject::Create("card", rootTrans.Get());
        // Made after the page was loaded, a card is made on the default
        // layer: joined to the ring, it takes the ring's layer, so that the UI
        // camera hands it a finger's touches (a tap on a side card slides to it).
        if (engine::Transform* root = rootTrans.Get()) engine::TransformExtension::AddChild(*root, object->GetTransform());
        object->SetName(CardName(hero->ID()));
        HeroBigHandler* card = object->GetComponent<HeroBigHandler>();
        if (!card) card = object->AddComponent<HeroBigHandler>();
        card->SetHero(hero->ID(), hero->UseSkinIndex);
        const int index = int(data_.size());
        data_.push_back({index, hero});
        engine::UIEventListener* listener = engine::UIEventListener::Get(*object);
        // The listeners hold a Ref and test it, so an event that arrives after the scroll is gone
        // does nothing.
        engine::Ref<HeroScroll> self(this);
        listener->onClick.Add([self, index](engine::GameObject&) {
            if (HeroScroll* scroll = self.Get()) scroll->onHero(index);
        });
        listener->onLongPress.Add([self, index](engine::GameObject&) {
            if (HeroScroll* scroll = self.Get()) scroll->onPressHero(index);
        });
        heroesTrans.emplace_back(card);
        // Cards start hidden; UpdatePositions switches on those that fall in the visible range.
        object->SetActive(false);
    }
    if (heroesTrans.empty()) return;
    const int count = int(heroesTrans.size());
    _visibleCount = std::min(visibleCount, count);
    f_VisibleCount = float(_visibleCount);
    // The snap grid is the card step whatever the roster: 1 / (n - 1) would
    // be coarser than a card below nine, and divide by zero for one card.
    f_VisibleCount_width = 1.0f / stepValue;
    // The length of one full turn: with a step of 0.125 and nine places it is 1.125. Adding it to
    // slideValue leaves every card where it was.
    maxPos = float(RingCount()) * stepValue;
    // Card 4 is the centre when there is one; a smaller roster starts on its
    // last card, so that the ring can settle and report its choice.
    currentHeroIndex = std::min(4, count - 1);
    // A hundred turns up, the values stay positive while the ring moves either way, which the fmod
    // in UpdatePositions relies on. A roster of three starts on card 2, and the two extra steps
    // put it where card 4 would stand.
    fixedValue = slideValue = 100.0f * maxPos + float(4 - currentHeroIndex) * stepValue;
    // Keeps IsSwipeing true and holds AutoSwipeHeroID back until UpdatePositions clears it.
    isFirstUpdate = true;
}

void HeroScroll::SetRank(int rank) {
    for (const auto& card : heroesTrans)
        if (HeroBigHandler* found = card.Get()) found->SetRank(rank);
}

// With show, the lock follows isEnable and the free-use mark is passed on; without it, only bought
// heroes are unlocked and no mark is shown.
void HeroScroll::EnableFree(bool show) {
    for (std::size_t i = 0; i < heroesTrans.size(); ++i) {
        HeroBigHandler* card = heroesTrans[i].Get();
        const SingleHero* hero = data_[i].Hero;
        if (!card || !hero) continue;
        if (show) {
            card->isFreeUse(hero->isFreeUse);
            card->isLock(!hero->isEnable());
        } else {
            card->isFreeUse(0);
            card->isLock(!hero->isBought);
        }
    }
}

void HeroScroll::ReloadHero(int HeroID) {
    for (std::size_t i = 0; i < data_.size(); ++i) {
        if (!data_[i].Hero || data_[i].Hero->ID() != HeroID) continue;
        SingleHero* hero = ManagerHero::Instance().GetItem(HeroID);
        if (!hero) return;
        // The stored pointer is replaced too, so that later reads of the skin or the lock use the
        // record the manager holds now.
        data_[i].Hero = hero;
        if (HeroBigHandler* card = heroesTrans[i].Get()) card->SetHero(HeroID, hero->UseSkinIndex);
        return;
    }
}

int HeroScroll::GetCurHeroID() const {
    if (data_.empty() || currentHeroIndex < 0 || currentHeroIndex >= int(data_.size())) return 0;
    return data_[std::size_t(currentHeroIndex)].Hero ? data_[std::size_t(currentHeroIndex)].Hero->ID() : 0;
}

int HeroScroll::GetCurSkinIndex() const {
    if (data_.empty() || currentHeroIndex < 0 || currentHeroIndex >= int(data_.size())) return 0;
    return data_[std::size_t(currentHeroIndex)].Hero ? data_[std::size_t(currentHeroIndex)].Hero->UseSkinIndex : 0;
}

HeroBigHandler* HeroScroll::GetCurHeroHandler() const {
    if (currentHeroIndex < 0 || currentHeroIndex >= int(heroesTrans.size())) return nullptr;
    return heroesTrans[std::size_t(currentHeroIndex)].Get();
}

// Takes any index on a filled roster: with ten cards, -1 gives card 9 and 12 gives card 2.
HeroBigHandler* HeroScroll::GetHeroHandler(int index) const {
    if (heroesTrans.empty()) return nullptr;
    const int count = int(heroesTrans.size());
    // A true modulo: adding the count once left indices below -count negative.
    const int wrapped = ((index % count) + count) % count;
    return heroesTrans[std::size_t(wrapped)].Get();
}

// Finds the place that a slide value brings to the centre, 0.5, by solving rest + place *
// stepValue = 0.5 around the ring. With a step of 0.125 and nine places, a rest of 0.25 gives
// place 2, and 0.75 gives -2, which wraps to 7.
int HeroScroll::PlaceAt(float value) const {
    const int places = RingCount();
    float rest = std::fmod(value, maxPos);
    if (rest < 0.0f) rest += maxPos;
    const int place = int(std::lround((0.5f - rest) / stepValue));
    return ((place % places) + places) % places;
}

// Moves a target that would centre an empty place on to a card, in the direction of travel. With
// five cards on nine places and place 6 at the centre, a falling value goes three steps further to
// card 0, and a rising one two steps to card 4.
float HeroScroll::OntoCard(float target, int direction) const {
    const int count = CardCount();
    const int places = RingCount();
    if (count == 0 || count >= places) return target;
    const int place = PlaceAt(target);
    if (place < count) return target;
    // Falling values bring the following places to the centre: on to the
    // first card; rising ones back to the last.
    if (direction < 0) return target - float(places - place) * stepValue;
    return target + float(place - (count - 1)) * stepValue;
}

// Reads lastSlideDirection, so a caller that changes direction must set it before calling.
void HeroScroll::Aim(float target) { fixedValue = OntoCard(target, lastSlideDirection); }

// Positive means a higher index. With abs the result is the way forward round the ring, not the
// absolute value: from 7 to 2 on ten places is -5, or 5 with abs. Zero means either that the hero
// is centred or that it is not in the roster.
int HeroScroll::distanceToHero(int HeroID, bool abs) const {
    // Measured from the place the ring stands nearest, as SetSlide moves
    // from there: the centred card's index when a card is centred, and
    // right too while a ring under nine cards passes an empty place.
    const int centre = heroesTrans.empty() ? currentHeroIndex : PlaceAt(Nearest(slideValue));
    for (const HeroIconData_T& data : data_) {
        if (!data.Hero || data.Hero->ID() != HeroID) continue;
        int distance = data.Index - centre;
        if (abs && distance < 0) distance += RingCount();
        return distance;
    }
    return 0;
}

bool HeroScroll::IsSwipeing() const {
    // The exact comparison of floats works because UpdateMotion makes the two values equal once
    // they are within 0.001.
    return slideValue != fixedValue || isPressing || isFirstUpdate || SwipeHero || *showsPending_ > 0;
}

void HeroScroll::ResetExtraOpacity() {
    for (const auto& card : heroesTrans)
        if (HeroBigHandler* found = card.Get()) found->SetExtraOpacity(1.0f);
}

bool HeroScroll::IsSpriteLoaded() const {
    bool anyActive = false;
    for (const auto& card : heroesTrans) {
        HeroBigHandler* found = card.Get();
        if (!found || !found->GetGameObject().ActiveSelf()) continue;
        anyActive = true;
        if (!found->isSpriteLoaded()) return false;
    }
    // With no active card this is false, so a ring not yet placed does not count as loaded.
    return anyActive;
}

void HeroScroll::HideCenter() {
    if (HeroBigHandler* card = GetHeroHandler(currentMostTopHero)) card->GetGameObject().SetActive(false);
    // Above 30, UpdatePositions leaves a resting ring alone and so does not switch the card back
    // on. The next real movement resets the counter and the card returns.
    stopUpdatePosition = 31;
}

// Turns the centre card and the three after it edge-on, which hides them without deactivating
// them; false turns them back. HideHalfDown does the same for the three before, so the centre card
// belongs to both halves.
void HeroScroll::HideHalfUp(bool ishide) {
    if (heroesTrans.empty()) return;
    for (int k = 0; k <= 3; ++k)
        if (HeroBigHandler* card = GetHeroHandler(currentMostTopHero + k))
            card->GetGameObject().GetTransform().SetLocalEulerAngles({0.0f, ishide ? 90.0f : 0.0f, 0.0f});
    if (ishide) stopUpdatePosition = 31;
}

void HeroScroll::HideHalfDown(bool ishide) {
    if (heroesTrans.empty()) return;
    for (int k = 0; k <= 3; ++k)
        if (HeroBigHandler* card = GetHeroHandler(currentMostTopHero - k))
            card->GetGameObject().GetTransform().SetLocalEulerAngles({0.0f, ishide ? 90.0f : 0.0f, 0.0f});
    if (ishide) stopUpdatePosition = 31;
}

glm::vec3 HeroScroll::RootPosition() const {
    const engine::Transform* root = rootTrans.Get();
    return (root ? root->Position() : GetGameObject().GetTransform().Position()) + offset;
}

// Divides by val, so it must not be zero.
float HeroScroll::GetStepCorrection(float val) const { return curveStepOffset.Evaluate(val) / val; }

float HeroScroll::GetAroundCurveTimeFromValue(const engine::AnimationCurve& curve, float val, int halfPrecision) {
    // Brings values from outside back into 0 to 1: -0.25 becomes 0.75, and 1.25 becomes 0.25.
    if (val < 0.0f) val += std::ceil(-val);
    if (val > 1.0f) val -= std::floor(val);
    const int h = halfPrecision;
    const int n = 2 * h;
    if (val == curve.Evaluate(0.5f)) return 0.5f;
    if (val > curve.Evaluate(0.5f)) {
        for (int k = n; k >= h + 1; --k)
            if (val > curve.Evaluate(float(k) / float(n))) return float(k) / float(n);
    } else {
        for (int k = 0; k <= h - 1; ++k)
            if (val < curve.Evaluate(float(k) / float(n))) return float(k) / float(n);
    }
    return 0.0f;
}

float HeroScroll::FromEvaluatePosition(float pointX) const {
    // CardLocalPosition applies curveStepOffset first and curveX second, so they are undone in the
    // opposite order. A zero width is read as position 0.
    const float time = GetAroundCurveTimeFromValue(curveX, size.x != 0.0f ? pointX / size.x : 0.0f, 100);
    return GetAroundCurveTimeFromValue(curveStepOffset, time, 100);
}

// Where a card at parameter `val` stands below "Root": the curves span the
// carousel's `size` in the root's own units, so the ring keeps its shape on
// every screen the UI root scales to.
glm::vec3 HeroScroll::CardLocalPosition(float val) const {
    // Only x and y pass through the step curve; depth reads val directly, as scale and alpha do in
    // UpdatePositions.
    const float t = curveStepOffset.Evaluate(val);
    return offset + glm::vec3(curveX.Evaluate(t) * size.x, curveY.Evaluate(t) * size.y, curveZ.Evaluate(val) * -0.1f) -
           0.5f * size;
}

void HeroScroll::LateUpdate() { UpdatePositions(); }

void HeroScroll::UpdatePositions() {
    const float gap = std::abs(fixedValue - slideValue);
    // A resting ring is still placed every frame unless the counter is above 30, where the hide
    // methods put it at once.
    if (!isBouncing && gap <= 0.0005f && stopUpdatePosition > 30) return;
    if (gap > 0.0005f) stopUpdatePosition = 0;
    bool chose = false;
    for (std::size_t i = 0; i < heroesTrans.size(); ++i) {
        HeroBigHandler* card = heroesTrans[i].Get();
        if (!card) continue;
        engine::GameObject& object = card->GetGameObject();
        // The card's parameter along the visible arc: 0 and 1 are the ends and 0.5 is the centre.
        // In a ring of twelve with a step of 0.125, at slideValue 100 * maxPos, card 4 stands at
        // 0.5 while card 9 is at 1.125 and hidden.
        const float val = std::fmod(slideValue + float(i) * stepValue, maxPos);
        if (val < 0.0f || val > 1.0f) {
            if (object.ActiveSelf()) object.SetActive(false);
            continue;
        }
        if (!object.ActiveSelf()) object.SetActive(true);
        const float a = curveAlpha.Evaluate(val);
        engine::Transform& transform = object.GetTransform();
        transform.SetLocalPosition(CardLocalPosition(val));
        const float s = curveScale.Evaluate(val);
        transform.SetLocalScale(
            {Blend(minScale.x, maxScale.x, s), Blend(minScale.y, maxScale.y, s), Blend(minScale.z, maxScale.z, s)});
        const float g = Blend(0.25f, 1.0f, a);
        // The first colour reaches full opacity at a third of the curve, ahead of the second: at a
        // = 0.2 the alphas are 0.6 and 0.2, with grey at 0.4.
        card->SetColor(engine::Color(g, g, g, std::clamp(3.0f * a, 0.0f, 1.0f)),
                       engine::Color(g, g, g, std::clamp(a, 0.0f, 1.0f)));
        card->SetDepth(int(Blend(0.0f, float(_visibleCount * 10), curveZ.Evaluate(val))));
        card->SetNameAlpha(std::clamp(3.0f * a, 0.0f, 1.0f));
        // The strict comparison lets at most one card be selected. Exactly between two cards none
        // is, and currentHeroIndex keeps its last value.
        const bool selected = std::abs(0.5f - val) < stepValue / 2.0f;
        card->isSelect(selected);
        if (!selected) {
            card->ShowName(false);
            card->SetExtraOpacity(extraOpacity);
            continue;
        }
        card->ShowName(true);
        const int index = int(i);
        // A new card at the centre blocks taps until UpdateMotion finds the ring close to its
        // target with no finger down.
        if (index != currentHeroIndex) SwipeHero = true;
        currentHeroIndex = index;
        if (index != SoundHeroIndex) {
            SoundHeroIndex = index;
            if (QXUIPlaysound* sound = slideSound.Get()) sound->Play();
        }
        // Nothing to report when this hero was the last one reported, or while the target is still
        // nine steps or more away. Otherwise the choice waits until the card is centred, the
        // motion has ended and no slide show is pending.
        if (currentMostTopHero == currentHeroIndex || std::abs(fixedValue - slideValue) >= 9.0f * stepValue) {
            isFirstUpdate = false;
        } else if (std::abs(val - 0.5f) < 0.01f && slideValue == fixedValue && *showsPending_ == 0) {
            // A ring that comes to rest behind a slide show's rolling sprite
            // has not chosen: the show goes on to its hero first.
            currentMostTopHero = index;
            isSlideTo = false;
            chose = true;
            if (choose_ && data_[i].Hero) choose_(data_[i].Hero->ID(), data_[i].Hero->UseSkinIndex);
        }
        card->SetExtraOpacity(1.0f);
    }
    if (chose) stopUpdatePosition += 1;
}

void HeroScroll::Update() { UpdateMotion(); }

// Input comes first, so that the gap and the motion below already work with this frame's target.
void HeroScroll::UpdateMotion() {
    const float dt = engine::Time::DeltaTime();
    const bool locked = isLockHero();
    if (!locked) ProcessInput(engine::Input::Current());
    // The side cards fade out while the ring is locked and at rest.
    if (locked && !IsSwipeing())
        extraOpacity = std::max(0.0f, extraOpacity - 5.0f * dt);
    else
        extraOpacity = std::min(1.0f, extraOpacity + 5.0f * dt);

    const float gap = std::abs(fixedValue - slideValue);
    // Joins the two values exactly, cutting them to four decimals; the choice in UpdatePositions
    // and IsSwipeing both test for equality.
    if (gap < 0.001f) fixedValue = slideValue = std::floor(fixedValue * 10000.0f) / 10000.0f;
    // A short remaining gap is closed with a bounce instead of a plain approach. With a step of
    // 0.125 that is a gap between 0.01 and 0.05.
    if (gap > 0.01f && gap < 0.4f * stepValue && !isPressing && !isBouncing) {
        isBouncing = true;
        startBounceTime = engine::Time::GameTime();
        startBounceValue = slideValue;
    }
    if (isSwipeDamping) {
        // For frames shorter than a second this is dt * dampingSpeed. The fast spin ends within
        // half a step of the target, which leaves the rest to the bounce or the plain approach.
        const float k = std::clamp(dampingSpeed, 0.0f, dt * dampingSpeed);
        swipeDampingValue = k;
        slideValue = Blend(slideValue, fixedValue, k);
        if (gap < 0.5f * stepValue) isSwipeDamping = false;
    } else if (isBouncing) {
        // Runs from 0 to 1 in 3 / dampingSpeed seconds, so a speed of 5 gives a bounce of 0.6
        // seconds.
        const float tau = float(engine::Time::GameTime() - startBounceTime) * dampingSpeed / 3.0f;
        // The sine is zero at both ends and 1 in the middle, so the ring leans a tenth of a step
        // past the target in the last direction and still finishes on it.
        const float b = std::sin(std::clamp(tau, 0.0f, 1.0f) * std::numbers::pi_v<float>);
        slideValue = Blend(Blend(startBounceValue, fixedValue, tau),
                           fixedValue + 0.1f * stepValue * float(lastSlideDirection), b);
        if (tau > 1.0f) {
            isBouncing = false;
            slideValue = fixedValue;
        }
    } else {
        slideValue = Blend(slideValue, fixedValue, dt * dampingSpeed);
    }
    // Shifts by a hundred whole turns, which moves no card but keeps the values positive and from
    // growing without limit.
    auto wrap = [this](float& value) {
        if (value < 1.0f - maxPos) value += 100.0f * maxPos;
        else if (value > 200.0f * maxPos) value -= 100.0f * maxPos;
    };
    wrap(slideValue);
    wrap(fixedValue);
    if (gap < 0.01f && !isPressing) SwipeHero = false;
    // A requested hero waits until the first choice has been made; clearing the ID makes the slide
    // happen once.
    if (AutoSwipeHeroID != 0 && !isFirstUpdate) {
        SlideTo(AutoSwipeHeroID, 0.0f, false);
        AutoSwipeHeroID = 0;
    }
}

// Gives centimetres when the screen reports its DPI and plain pixels when it does not. The swipe
// limit in ProcessInput switches units by the same test.
glm::vec2 HeroScroll::RealTouchPosition(glm::vec2 screen) const {
    const float dpi = engine::Screen::Dpi();
    return dpi > 0.0f ? screen / dpi * 2.54f : screen;
}

glm::vec3 HeroScroll::ToRootSpace(glm::vec2 screen) const {
    const engine::UICamera* camera = cam.Get();
    const glm::vec3 world = camera ? camera->ScreenToWorld(screen) : glm::vec3(screen, 0.0f);
    const engine::Transform* root = rootTrans.Get();
    return root ? root->InverseTransformPoint(world) : world;
}

// Maps the pointer to the slide scale, 0 at one end of the arc and 1 at the other. Dividing by the
// signed width keeps it right whichever end lies on the left.
float HeroScroll::PointerSlidePosition(glm::vec2 screen) const {
    const float x = ToRootSpace(screen).x;
    const float x0 = CardLocalPosition(0.0f).x;
    const float x1 = CardLocalPosition(1.0f).x;
    return x1 != x0 ? (x - x0) / (x1 - x0) : 0.0f;
}

float HeroScroll::SlideDelta(float position) {
    // -1 marks that no earlier position is known, so the first sample of a drag gives no movement
    // and the ring does not jump to the finger.
    if (lastSlidePos == -1.0f) {
        lastSlidePos = position;
        return 0.0f;
    }
    const float delta = position - lastSlidePos;
    lastSlidePos = position;
    // A still finger keeps the last delta and direction, so a release after a short stop still
    // knows which way it was going.
    if (delta != 0.0f) {
        lastSlideDelta = delta;
        lastSlideDirection = delta > 0.0f ? 1 : -1;
    }
    return delta;
}

bool HeroScroll::IsUnderCarousel(const engine::GameObject* object) const {
    for (const engine::GameObject* up = object; up; up = up->Parent())
        if (up == &GetGameObject()) return true;
    return false;
}

bool HeroScroll::IsCard(const engine::GameObject* object) const {
    for (const engine::GameObject* up = object; up && up != &GetGameObject(); up = up->Parent()) {
        for (const auto& card : heroesTrans)
            if (card.Get() && &card->GetGameObject() == up) return true;
    }
    return false;
}

void HeroScroll::ProcessInput(const engine::Input& input) {
    engine::UICamera* camera = cam.Get();
    if (!camera) return;
    const std::vector<engine::Touch>& touches = input.Touches();
    const glm::vec2 pointer = touches.empty() ? input.MousePosition() : touches.front().position;
    const bool wentDown = !touches.empty() && touches.front().phase == engine::TouchPhase::Began;
    // The hit test is skipped during a press, so a drag that began on the ring stays with it when
    // the finger passes over other UI.
    if (!isPressing && (wentDown || pointer != recentMousePos)) {
        anyTouchOtherUI = false;
        if (engine::GameObject* hit = camera->Raycast(pointer)) {
            if (IsUnderCarousel(hit)) {
                // Part of the carousel but not a card: input is ignored. recentMousePos is left as
                // it was, so the same spot is tested again next frame.
                if (!IsCard(hit)) return;
            } else {
                anyTouchOtherUI = true;
            }
        }
        recentMousePos = pointer;
    }
    if (anyTouchOtherUI) return;
    if (touches.size() <= 1) {
        const engine::Touch* touch = touches.empty() ? nullptr : &touches.front();
        if (touch && touch->phase == engine::TouchPhase::Began) {
            touchPosition = RealTouchPosition(touch->position);
            touchTime = engine::Time::RealtimeSinceStartup();
            isBouncing = false;
            // Remembers that the finger came down on a spinning ring; a release without a swipe
            // then settles on the nearest card instead of moving on.
            isSwipeDamped = isSwipeDamping;
        } else if (touch && (touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled)) {
            lastSlidePos = -1.0f;
            anyTouchOtherUI = false;
            // A slide to a chosen card is under way, so the release must not replace its target
            // with a snap.
            if (isSlideTo) {
                isSwipe = isSwipeDamping = isSwipeDamped = isSlideTo = false;
                dampingSpeed = 5.0f;
            } else {
                const float age = float(engine::Time::RealtimeSinceStartup() - touchTime);
                const glm::vec2 travel = RealTouchPosition(touch->position) - touchPosition;
                // The limit is compared with the squared distance: 0.01 is one millimetre of
                // travel, and without DPI the 1.0 is one pixel.
                const float limit = engine::Screen::Dpi() > 0.0f ? 0.01f : 1.0f;
                const bool swipe = age < swipeTestSec && travel.x * travel.x + travel.y * travel.y > limit &&
                                   std::abs(lastSlideDelta) > swipeTestDelta;
                if (swipe) {
                    const float dir = lastSlideDirection > 0 ? 1.0f : -1.0f;
                    // Half the visible cards and a little more: with nine visible and a step of
                    // 0.125 it is 0.625, five cards.
                    const float throwBy = (f_VisibleCount + 1.0f) * stepValue / 2.0f;
                    // A swipe during a spin adds to the target already set and raises the speed,
                    // up to maxLerpSpeed, so repeated swipes build up. A first swipe starts from
                    // where the ring stands.
                    if (isSwipeDamping) {
                        Aim(SnapUpDown(fixedValue + dir * throwBy));
                        dampingSpeed = std::clamp(dampingSpeed + 0.5f, 0.0f, maxLerpSpeed);
                    } else {
                        Aim(SnapUpDown(slideValue + dir * throwBy));
                        swipeDampingValue = 0.0f;
                        dampingSpeed = firstSwipeSpeed;
                    }
                    isSwipe = false;
                    isSwipeDamping = true;
                } else {
                    Aim(isSwipeDamped ? Nearest(slideValue) : SnapUpDown(slideValue));
                    dampingSpeed = 5.0f;
                    isSwipeDamped = false;
                }
            }
        } else if (touch && !isSlideTo) {
            isPressing = true;
            isBouncing = false;
            const float position = PointerSlidePosition(touch->position);
            const float d = SlideDelta(position) * slideSpeedCorrection.Evaluate(position);
            const float age = float(engine::Time::RealtimeSinceStartup() - touchTime);
            // A longer press carries ring and target along with the finger. Until then the ring
            // follows only in part, by half the delta at 0.1 seconds, and the target stays, since
            // the touch may still turn out to be a swipe.
            if (age >= swipeTestSec) {
                slideValue += d;
                fixedValue = slideValue;
            } else {
                slideValue += d * age * 5.0f;
            }
        } else if (!touch) {
            // The flag outlasts the release itself and falls on the first frame without a touch;
            // until then no bounce can start.
            isPressing = false;
        }
    }
    if (anyTouchOtherUI || isPressing) return;
    const float wheel = input.MouseScrollDelta().y;
    if (std::abs(wheel) < 0.5f) {
        if (input.GetKeyDown(engine::KeyCode::DownArrow)) {
            isBouncing = isSwipeDamping = isSwipeDamped = false;
            // A falling value brings the next higher index to the centre. The direction is set
            // first because Aim reads it.
            lastSlideDirection = -1;
            Aim(fixedValue - stepValue);
        } else if (input.GetKeyDown(engine::KeyCode::UpArrow)) {
            isBouncing = isSwipeDamping = isSwipeDamped = false;
            lastSlideDirection = 1;
            Aim(fixedValue + stepValue);
        }
    } else {
        const glm::vec3 point = ToRootSpace(pointer);
        const glm::vec3 centre = offset;
        // The wheel counts only while the pointer is within the carousel's own rectangle, whereas
        // the arrow keys do not depend on the pointer's place.
        if (std::abs(point.x - centre.x) <= size.x / 2.0f && std::abs(point.y - centre.y) <= size.y / 2.0f) {
            isBouncing = isSwipeDamping = isSwipeDamped = false;
            const int dir = wheel > 0.0f ? 1 : -1;
            lastSlideDirection = dir;
            Aim(fixedValue + float(dir) * stepValue);
        }
    }
}

float HeroScroll::SnapUpDown(float p) const {
    const float w = f_VisibleCount_width;
    if (lastSlideDirection > 0) return std::ceil(p * w) / w;
    if (lastSlideDirection < 0) return std::floor(p * w) / w;
    return RoundHalfEven(p * w) / w;
}

// Ignores the direction: with a step of 0.125, 1.30 goes to 1.25 and 1.33 to 1.375.
float HeroScroll::Nearest(float p) const {
    const float w = f_VisibleCount_width;
    const float a = std::floor(w * p) / w;
    if (a - stepValue / 2.0f < p && p < a + stepValue / 2.0f) return a;
    if (p > a + stepValue / 2.0f) return a + stepValue;
    return a - stepValue;
}

bool HeroScroll::TapsIgnored() const { return SwipeHero || isSwipe || isSwipeDamping || isLockHero(); }

// A tap on a side card only brings it to the centre; a tap on the centre card is what reaches the
// click callback.
void HeroScroll::onHero(int index) {
    if (TapsIgnored() || index < 0 || index >= int(data_.size())) return;
    isBouncing = false;
    anyTouchOtherUI = false;
    if (index != currentHeroIndex) {
        // The short way round the ring.
        const int n = RingCount();
        // With ten places, going from 1 to 9 is 8 forward, more than half the ring, so it becomes
        // 2 back.
        int d = index - currentHeroIndex;
        if (d > n / 2) d -= n;
        else if (d < -(n / 2)) d += n;
        SetSlide(d);
        return;
    }
    if (click_ && data_[std::size_t(index)].Hero) click_(data_[std::size_t(index)].Hero->ID());
}

void HeroScroll::onPressHero(int index) {
    if (TapsIgnored() || index < 0 || index >= int(data_.size())) return;
    isBouncing = false;
    anyTouchOtherUI = false;
    if (index == currentHeroIndex && press_ && data_[std::size_t(index)].Hero) press_(data_[std::size_t(index)].Hero->ID());
}

// Moves the ring by whole cards from the nearest one, not from the old target. A positive distance
// centres a higher index, which means falling values, hence the reversed sign of the direction.
void HeroScroll::SetSlide(int distance) {
    if (distance == 0) return;
    lastSlideDirection = distance < 0 ? 1 : -1;
    Aim(Nearest(slideValue) - float(distance) * stepValue);
    isSlideTo = true;
}

void HeroScroll::SlideOnto(int HeroID) {
    // Measured forward, so the ring runs on in one direction. Zero does not tell a centred hero
    // from an unknown one; the search below does, and leaves the ring alone for an unknown one.
    if (const int distance = distanceToHero(HeroID, true); distance != 0) {
        SetSlide(distance);
        return;
    }
    // The hero's card passes the centre while the spin still runs on: stop
    // on it rather than on wherever the spin was going.
    for (const HeroIconData_T& data : data_) {
        if (!data.Hero || data.Hero->ID() != HeroID) continue;
        if (fixedValue != Nearest(slideValue)) {
            fixedValue = Nearest(slideValue);
            isSlideTo = true;
        }
        return;
    }
}

// Creates the worker on first use. Without a panel above the scroll it stays empty and is tried
// again on the next call, so callers must test the result.
QxCoroutine& HeroScroll::Worker() {
    if (!_coWorker) {
        if (PanelBase* panel = GetGameObject().GetComponentInParent<PanelBase>()) _coWorker = panel->CreateWorker();
    }
    return _coWorker;
}

void HeroScroll::SetShowing(bool hidden) {
    // The ring is made transparent, not inactive, so that it goes on moving behind the rolling
    // sprite.
    if (engine::UIPanel* panel = mPanel.Get()) panel->SetAlpha(hidden ? 0.0f : 1.0f);
    if (engine::UISprite* rolling = AniRolling.Get()) {
        if (hidden) rolling->GetGameObject().SetActive(true);
        rolling->SetAlpha(hidden ? 1.0f : 0.0f);
    }
}

void HeroScroll::SlideTo(int HeroID, float showtime, bool isShowFullTime) {
    const int d = distanceToHero(HeroID, false);
    if (showtime != 0.0f && AniRolling.Get()) {
        // A hero close by would leave the ring almost still during the show, so it is first sent
        // five places the other way. d stays right for the fallback below, as SetSlide does not
        // move slideValue itself.
        if (!isShowFullTime && std::abs(d) <= 4) SetSlide(-5);
        QxCoroutine& worker = Worker();
        if (worker) {
            // The token is taken when the task is queued, so no hero is reported while the show
            // waits behind earlier tasks.
            worker.AddOrderedTask(RoutinePtr(coTimedSlideShow(HeroID, showtime, PendingShow(showsPending_))));
            return;
        }
    }
    SetSlide(d);
}

Task HeroScroll::coTimedSlideShow(int HeroID, float showtime, PendingShow pending) {
    engine::Ref<HeroScroll> self(this);
    SetShowing(true);
    co_yield RoutinePtr(std::make_shared<QxWaitForSeconds>(showtime));
    // The scroll may have been destroyed during the wait. Returning here still lowers the count,
    // through the token's destructor.
    if (!self) co_return;
    SetShowing(false);
    // Measures the distance afresh, as the ring has moved since the call. The token is released
    // only afterwards, so the ring cannot report the hero it was passing.
    SlideOnto(HeroID);
    pending.Done();
}

void HeroScroll::SlideTo(int HeroID, std::function<bool()> condition) {
    QxCoroutine& worker = Worker();
    // Without the rolling sprite the ring slides in view once the condition
    // holds, without the hidden spin; without a condition it slides at once.
    if (!AniRolling.Get() || !worker) {
        // An empty condition is never called, and without a worker there is nothing to wait on, so
        // both slide at once.
        if (!condition || condition() || !worker) {
            SlideOnto(HeroID);
            return;
        }
        engine::Ref<HeroScroll> self(this);
        // Everything is passed as a parameter, not captured: parameters live in the coroutine's
        // own frame, while captures would go with the temporary lambda as soon as this statement
        // ends.
        worker.AddOrderedTask(RoutinePtr([](engine::Ref<HeroScroll> self, int HeroID, std::function<bool()> condition,
                                            PendingShow pending) -> Task {
            while (self && !condition()) co_yield nullptr;
            if (self) self->SlideOnto(HeroID);
            pending.Done();
        }(self, HeroID, std::move(condition), PendingShow(showsPending_))));
        return;
    }
    const int d = distanceToHero(HeroID, false);
    if (std::abs(d) < 6) SetSlide(-5);
    worker.AddOrderedTask(RoutinePtr(coConditionalSlideShow(HeroID, std::move(condition), PendingShow(showsPending_))));
}

Task HeroScroll::coConditionalSlideShow(int HeroID, std::function<bool()> condition, PendingShow pending) {
    engine::Ref<HeroScroll> self(this);
    SetShowing(true);
    // One full turn, which ends on the card it started from and keeps the hidden ring in motion
    // while the condition is awaited.
    SetSlide(RingCount());
    // An empty condition skips the wait. After each yield the scroll is tested before its members
    // are touched again.
    while (condition && !condition()) {
        co_yield nullptr;
        if (!self) co_return;
    }
    co_yield nullptr;
    if (!self) co_return;
    SetShowing(false);
    // Switches the sprite off altogether, where the timed show only leaves it transparent.
    if (engine::UISprite* rolling = AniRolling.Get()) rolling->GetGameObject().SetActive(false);
    SlideOnto(HeroID);
    // Released last, once the target is the wanted hero, so that the next choice reported is the
    // one the ring settles on.
    pending.Done();
}

} // namespace game
