#pragma once

#include "core/QxCoroutine.h"
#include "core/Task.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/lobby/scene/IHeroScroll.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Input;
class Transform;
class UICamera;
class UIPanel;
class UISprite;
} // namespace engine

namespace game {

class HeroBigHandler;
class HeroScrollControler;
class QXUIPlaysound;

// The lobby's ring of hero cards. The cards stand along designer curves of
// one value, the slide value: card i sits at fmod(slideValue + i * step,
// ring length) and shows while that lies in 0..1, 0.5 being the centre. The
// player drags, flicks, scrolls or taps the ring; the card that comes to
// rest in the centre is reported as the chosen hero. Placement runs after
// every update of the frame, motion and input in the update.
//
// A ring of fewer than nine cards is padded to nine places, so that every
// roster reaches the centre and snaps by whole cards; every movement's
// target passes the empty places on to a card, so the ring never rests with
// nothing in the centre. From nine cards the ring is exactly the cards.
class HeroScroll final : public engine::Component, public IHeroScroll {
public:
    static constexpr int visibleCount = 9;
    static constexpr float swipeTestSec = 0.2f;
    static constexpr float swipeTestDelta = 0.05f;
    static constexpr float firstSwipeSpeed = 3.0f;
    static constexpr float maxLerpSpeed = 5.0f;
    static constexpr float stepValue = 0.125f;

    struct HeroIconData_T {
        int Index = 0;
        SingleHero* Hero = nullptr;
    };

    using HeroChooseCallbackFunc = std::function<void(int heroID, int skinIndex)>;
    using HeroClickCallbackFunc = std::function<void(int heroID)>;
    using HeroPressCallbackFunc = std::function<void(int heroID)>;

    // Set by the object template.
    std::string heroPrefab;
    engine::Ref<engine::UIPanel> uiPanel;
    engine::Ref<engine::UISprite> AniRolling;
    engine::AnimationCurve curveX = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve curveY = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve curveZ = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve curveAlpha = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve curveScale = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve curveStepOffset = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve slideSpeedCorrection{{0.0f, 1.0f}, {0.5f, 0.1f}, {1.0f, 1.0f}};
    engine::Ref<QXUIPlaysound> slideSound;
    glm::vec3 minScale{0.25f, 0.25f, 1.0f};
    glm::vec3 maxScale{1.125f, 1.125f, 1.0f};
    glm::vec3 offset{0.0f, 0.2f, 0.0f};
    glm::vec3 size{1.0f, 1.0f, 0.0f};

    HeroScroll();

    void SetControler(HeroScrollControler* controler);
    bool isLockHero() const;
    void isLockHero(bool value);
    void SetHeroChooseCallback(HeroChooseCallbackFunc callback) { choose_ = std::move(callback); }
    void SetHeroClickCallback(HeroClickCallbackFunc callback) { click_ = std::move(callback); }
    void SetHeroPressCallback(HeroPressCallbackFunc callback) { press_ = std::move(callback); }

    // IHeroScroll
    engine::Component& ScrollComponent() override { return *this; }
    void SetHeroList(const std::vector<SingleHero*>& list) override;
    void SetRank(int rank) override;
    void EnableFree(bool show) override;
    void SlideTo(int HeroID, std::function<bool()> condition) override;
    void SlideTo(int HeroID, float showtime, bool isShowFullTime) override;
    int GetCurHeroID() const override;
    int GetCurSkinIndex() const override;
    bool IsSwipeing() const override;

    void ReloadHero(int HeroID);
    void SetAutoSwipe(int HeroID) { AutoSwipeHeroID = HeroID; }
    void SetSlide(int distance);
    HeroBigHandler* GetCurHeroHandler() const;
    // Wrapped by the card count in both directions.
    HeroBigHandler* GetHeroHandler(int index) const;
    int distanceToHero(int HeroID, bool abs) const;
    void ResetExtraOpacity();
    bool IsSpriteLoaded() const;
    void HideCenter();
    void HideHalfUp(bool ishide);
    void HideHalfDown(bool ishide);
    void SetAsNoNeedUpdatePos() { ++stopUpdatePosition; }
    glm::vec3 RootPosition() const;
    bool empty() const { return heroesTrans.empty(); }
    float GetStepCorrection(float val) const;
    static float GetAroundCurveTimeFromValue(const engine::AnimationCurve& curve, float val, int halfPrecision);
    float FromEvaluatePosition(float pointX) const;

    // Taps on cards (the cards' listeners call these).
    void onHero(int index);
    void onPressHero(int index);

    // The state, for the screens and tests that look at it.
    float SlideValue() const { return slideValue; }
    float FixedValue() const { return fixedValue; }
    float DampingSpeed() const { return dampingSpeed; }
    int CurrentHeroIndex() const { return currentHeroIndex; }
    int CurrentMostTopHero() const { return currentMostTopHero; }
    bool IsFirstUpdate() const { return isFirstUpdate; }
    bool IsSwipeDamping() const { return isSwipeDamping; }
    bool IsBouncing() const { return isBouncing; }
    bool IsPressing() const { return isPressing; }
    float ExtraOpacity() const { return extraOpacity; }
    int CardCount() const { return int(heroesTrans.size()); }
    // The places of the ring: the cards, at least nine.
    int RingCount() const;
    const std::vector<HeroIconData_T>& Data() const { return data_; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void UpdatePositions();
    void UpdateMotion();
    void ProcessInput(const engine::Input& input);
    void Release();
    // The ring place (0 .. RingCount() - 1) in the centre when the ring stands at `value`, a whole card.
    int PlaceAt(float value) const;
    // A target of a ring under nine cards moved on, in the slide's direction,
    // past the empty places to the next card, so that every rest has a card in
    // the centre to report; the target itself from nine cards.
    float OntoCard(float target, int direction) const;
    void Aim(float target);
    // The last step of a slide show: on to the hero's card from where the ring is.
    void SlideOnto(int HeroID);
    float SnapUpDown(float p) const;
    float Nearest(float p) const;
    float SlideDelta(float position);
    float PointerSlidePosition(glm::vec2 screen) const;
    glm::vec2 RealTouchPosition(glm::vec2 screen) const;
    glm::vec3 CardLocalPosition(float val) const;
    glm::vec3 ToRootSpace(glm::vec2 screen) const;
    bool IsUnderCarousel(const engine::GameObject* object) const;
    bool IsCard(const engine::GameObject* object) const;
    bool TapsIgnored() const;
    void SetShowing(bool hidden);
    QxCoroutine& Worker();
    // A slide show queued or running: the ring counts as moving, and reports
    // no settle, until the show has sent it on to its hero.
    class PendingShow {
    public:
        explicit PendingShow(std::shared_ptr<int> count);
        PendingShow(PendingShow&&) noexcept = default;
        PendingShow& operator=(PendingShow&&) = delete;
        ~PendingShow();
        void Done();

    private:
        std::shared_ptr<int> count_;
    };
    Task coTimedSlideShow(int HeroID, float showtime, PendingShow pending);
    Task coConditionalSlideShow(int HeroID, std::function<bool()> condition, PendingShow pending);

    engine::Ref<engine::UICamera> cam;
    engine::Ref<engine::UIPanel> mPanel;
    engine::Ref<engine::Transform> rootTrans;
    std::vector<engine::Ref<HeroBigHandler>> heroesTrans;
    std::vector<HeroIconData_T> data_;

    float maxPos = 0.0f;
    int _visibleCount = 0;
    float f_VisibleCount = 0.0f;
    float f_VisibleCount_width = 8.0f;
    float slideValue = 0.0f;
    float fixedValue = 0.0f;
    int currentHeroIndex = 0;
    // None at start, so that even a one-card roster reports its first settle.
    int currentMostTopHero = -1;
    int SoundHeroIndex = -1;

    float lastSlidePos = -1.0f;
    float lastSlideDelta = 0.0f;
    int lastSlideDirection = 1;
    double touchTime = 0.0;
    glm::vec2 touchPosition{0.0f};
    glm::vec2 recentMousePos{-1.0f};
    bool anyTouchOtherUI = false;

    bool isPressing = false;
    bool isSwipe = false;
    bool isSwipeDamping = false;
    bool isSwipeDamped = false;
    bool isSlideTo = false;
    bool isBouncing = false;
    double startBounceTime = 0.0;
    float startBounceValue = 0.0f;
    bool SwipeHero = false;
    bool isFirstUpdate = true;
    float dampingSpeed = 4.0f;
    float swipeDampingValue = 0.0f;
    int stopUpdatePosition = 0;
    int AutoSwipeHeroID = 0;
    float extraOpacity = 1.0f;

    HeroChooseCallbackFunc choose_;
    HeroClickCallbackFunc click_;
    HeroPressCallbackFunc press_;
    QxCoroutine _coWorker;
    std::shared_ptr<int> showsPending_ = std::make_shared<int>(0);
    HeroScrollControler* _Controler = nullptr;
};

} // namespace game
