#pragma once

#include "core/QxCoroutine.h"
#include "core/Task.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIWidget.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ParticleSystemRenderer;
class Sequence;
class UILabel;
} // namespace engine

namespace game {

// Animates screen parts in and out in a declared choreography. Every part
// (an element) belongs to a group and may own a sub-group that opens when it
// expands; each carries one list of small animations played forward to show
// it and backward to hide it, and one played forward to expand and backward
// to fold it. The multi-step operations queue on the worker of the panel
// that holds the list, one after another; while one runs, or while any
// element's animation plays, the list is `Locked` and refuses new ones.
//
// An element's touch areas ("colliders") are the kit's widgets that take
// touches below its object.
class AnimateList : public engine::Component {
public:
    using AnimateCallbackFunc = std::function<void()>;

    struct ElementAnimation {
        enum class AnimationType { none = 0, Fade = 1, Translate = 2, TranslateOffset = 3, Rotation = 4, Scale = 5, UIWidgetSize = 6 };

        std::string editor_transform_path, editor_widget_path;
        AnimationType type = AnimationType::none;
        float time = 1.0f;
        float delay = 0.0f;
        glm::vec3 value{0.0f};
        bool useBeginToEndValue = false;
        glm::vec3 beginValue{0.0f}, endValue{0.0f};
        engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        engine::Ref<engine::Transform> transform;
        engine::Ref<engine::UIWidget> widget;
        // Takes touches only while this animation's widget is opaque.
        engine::Ref<engine::UIWidget> collider;
        glm::vec3 initialValue{0.0f};

        ElementAnimation() = default;
        ElementAnimation(const ElementAnimation& other);
        ElementAnimation& operator=(const ElementAnimation& other);
        ElementAnimation GetClone() const { return ElementAnimation(*this); }

        glm::vec3 BeginValue() const { return useBeginToEndValue ? beginValue : initialValue; }
        glm::vec3 EndValue() const { return useBeginToEndValue ? endValue : value; }
    };

    struct Element {
        std::string editor_string, editor_transform_path;
        int group = 0;
        int subGroup = -1;
        engine::Ref<engine::Transform> trans;
        std::vector<ElementAnimation> showHideAnim;
        std::vector<ElementAnimation> expandFoldAnim;
        bool showOnStart = false;
        std::string excludedName;
        std::vector<std::string> excludedNameSplit;
        bool excludedNameSplitMade = false;

        std::vector<engine::Ref<engine::UIWidget>> widgets;
        std::vector<engine::Ref<engine::ParticleSystemRenderer>> particles;
        std::vector<engine::Ref<engine::UIWidget>> colliders;
        bool shown = false, expanded = false;
        std::shared_ptr<engine::Sequence> playingSequence;
        float showDelayDuration = 0.0f, expandDelayDuration = 0.0f;
        float showDuration = 0.0f, expandDuration = 0.0f;
        AnimateCallbackFunc showAction, hideAction, expandAction, foldAction;

        Element() = default;
        // Copies the settings (group, sub-group, show on start, excluded
        // names and deep copies of both animation lists), not the state.
        Element(const Element& other);
        Element& operator=(const Element& other);
        Element(Element&&) = default;
        Element& operator=(Element&&) = default;

        std::string ToString() const;
        void Init();
        void Show(bool immediate);
        void Hide(bool immediate);
        void Expand(bool immediate);
        void Fold(bool immediate);
        void EnableColliders();
        void DisableColliders();
        void WidgetsAlpha(float a);
        // Applies the end (forward) or begin (backward) state at once.
        void ReadTargetValues(std::vector<ElementAnimation>& animations, bool backward);
        std::shared_ptr<engine::Sequence> PrepareSequence(std::vector<ElementAnimation>& animations, bool backward,
                                                          float delayDuration);
        bool IsPlaying() const;
        bool IsExclude(const std::string& name);

    private:
        void InitAnimations(std::vector<ElementAnimation>& animations);
        void Play(std::shared_ptr<engine::Sequence>& slot, std::shared_ptr<engine::Sequence> sequence);
        // A callback that reaches this element through its list, so that it
        // stays safe when the list is gone or its elements moved.
        engine::Tween::Callback OnSelf(std::function<void(Element&)> action) const;
        std::shared_ptr<engine::Sequence> showSequence_, expandSequence_;
        engine::Ref<AnimateList> owner_;
        int index_ = -1;
        friend class AnimateList;
    };

    bool immediateShowOnStart = false;
    std::vector<Element> elements;
    bool locked = false;
    AnimateCallbackFunc onExpand, onFold;

    bool Locked() const;
    bool IsAnyElementPlaying() const;
    bool IsAnyElementExpanded() const;
    int GetIndex(const Element* element) const;
    Element* GetElement(const engine::Transform* transform);
    Element* GetElement(int id);
    std::vector<int> GetGroupIndices() const;
    std::vector<Element*> GetGroupElements(const Element& element);
    std::vector<Element*> GetGroupElements(int group);
    std::vector<Element*> GetSubElements(const Element& element);
    static float GetShowDelayDuration(const std::vector<Element*>& list);
    // As the name does not say: the largest show delay of the elements (not
    // delay plus time), which is what the expand step waits half of.
    static float GetShowDuration(const std::vector<Element*>& list);

    void ShowGroupOnly(int group);
    void ShowSubGroupOnly(int subGroup);
    void ShowGroup(int group);
    void HideGroup(int group);
    void HideAllImmediate(bool fold);
    void Init();

    void ShowAndExpandElement(int id, AnimateCallbackFunc callback = {});
    void HideAndFoldElement(int id, AnimateCallbackFunc callback = {});
    void HideAndFoldGroup(int group, AnimateCallbackFunc callback = {});
    void ExpandFoldElement(const engine::Transform* transform, AnimateCallbackFunc callback = {});
    void ExpandFoldElement(const engine::GameObject* object, AnimateCallbackFunc callback = {});
    void ExpandFoldElementById(int index, AnimateCallbackFunc callback = {});

    static std::string GetTransformPath(const engine::Transform* root, const engine::Transform* object);
    static engine::Transform* GetObjectFromTransformPath(engine::Transform* root, const std::string& path);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BindElements();
    // Queues `task` and the callback behind it; false when the list is busy
    // or lies below no panel.
    bool Queue(RoutinePtr task, AnimateCallbackFunc callback);
    Task ShowAndExpandElementCo(int id);
    Task HideAndFoldElementCo(int id);
    Task HideAndFoldGroupCo(int group);
    Task ExpandFoldElementCo(int id);

    QxCoroutine _coWorker;
};

// A label that counts its number toward `targetValue` over time.
class AnimNumber : public engine::Component {
public:
    std::string formatString;
    int targetValue = 0;
    float m_value = 0.0f;
    engine::Ref<engine::UILabel> m_label;
    float m_durationPerNum = 0.01f;

    void SetBeginValue(int value);
    // Counting from the shown value to the target takes `seconds`.
    void SetDuration(float seconds);
    // One frame of counting (Update steps it with the frame time).
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void Update() override;
};

} // namespace game
