/*
 * Plays show, hide, expand and fold animations on a list of UI elements and counts numbers up or
 * down in a label. Start gathers each element's widgets and timings, after which direct calls act
 * at once and queued calls run as coroutines on a worker of the enclosing panel. Both end in an
 * element's Show, Hide, Expand or Fold, which turns its animation settings into a tween sequence
 * or writes the final values immediately. The state flags change as an animation begins, not as it
 * ends. Callbacks find their element by list and index, so BindElements must run first.
 */
#include "panels/AnimateList.h"

#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEase.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "panels/PanelBase.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game {

namespace {

using Animation = AnimateList::ElementAnimation;
using Type = Animation::AnimationType;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The angle from `from` to `to` the short way round, per axis.
glm::vec3 ShortestEnd(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 end = to;
    for (int i = 0; i < 3; ++i) {
        // fmod keeps the sign, so the difference lies between -360 and 360 and one correction
        // brings it within half a turn. From 350 to 10 it is -340, which becomes 20, and the end
        // is 370 rather than 10.
        float delta = std::fmod(to[i] - from[i], 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        if (delta < -180.0f) delta += 360.0f;
        end[i] = from[i] + delta;
    }
    return end;
}

glm::vec3 ReadProperty(Type type, const engine::Transform& t, const engine::UIWidget* widget) {
    switch (type) {
    case Type::Translate:
    case Type::TranslateOffset: return t.LocalPosition();
    case Type::Rotation: return t.LocalEulerAngles();
    case Type::Scale: return t.LocalScale();
    case Type::UIWidgetSize:
        return widget ? glm::vec3(float(widget->Width()), float(widget->Height()), 0.0f) : glm::vec3(0.0f);
    default: return glm::vec3(0.0f);
    }
}

void WriteProperty(Type type, engine::Transform& t, engine::UIWidget* widget, const glm::vec3& v) {
    switch (type) {
    case Type::Translate:
    case Type::TranslateOffset: t.SetLocalPosition(v); break;
    case Type::Rotation: t.SetLocalEulerAngles(v); break;
    case Type::Scale: t.SetLocalScale(v); break;
    case Type::UIWidgetSize:
        if (widget) widget->SetDimensions(int(std::lround(v.x)), int(std::lround(v.y)));
        break;
    default: break;
    }
}

void SetCollider(const engine::Ref<engine::UIWidget>& collider, bool on) {
    if (engine::UIWidget* c = collider.Get()) c->SetCollider(on);
}

Task CallOnce(AnimateList::AnimateCallbackFunc callback) {
    if (callback) callback();
    co_return;
}

} // namespace

// ---- ElementAnimation ------------------------------------------------------

Animation::ElementAnimation(const ElementAnimation& other) { *this = other; }

// The collider and the initial value are left out. InitAnimations looks them up afresh for the
// element that receives the copy.
Animation& Animation::operator=(const ElementAnimation& other) {
    if (this == &other) return *this;
    type = other.type;
    time = other.time;
    delay = other.delay;
    value = other.value;
    useBeginToEndValue = other.useBeginToEndValue;
    beginValue = other.beginValue;
    endValue = other.endValue;
    transform = other.transform;
    widget = other.widget;
    // A curve of its own with the same keys and wrap modes.
    curve = engine::AnimationCurve(other.curve);
    return *this;
}

// ---- Element ---------------------------------------------------------------

AnimateList::Element::Element(const Element& other) { *this = other; }

// Copies settings only. The transform, the show and expand state, the running sequences and the
// list binding stay as they are in the target, while the transforms named in the animations do
// come along.
AnimateList::Element& AnimateList::Element::operator=(const Element& other) {
    if (this == &other) return *this;
    group = other.group;
    subGroup = other.subGroup;
    showOnStart = other.showOnStart;
    excludedName = other.excludedName;
    showHideAnim = other.showHideAnim;
    expandFoldAnim = other.expandFoldAnim;
    return *this;
}

std::string AnimateList::Element::ToString() const {
    const engine::Transform* t = trans.Get();
    std::string text = t ? t->GetGameObject().Name() : "NULL";
    text += ", Group=" + std::to_string(group);
    if (subGroup >= 0) text += ", SubGroup=" + std::to_string(subGroup);
    if (showOnStart) text += ", ShowOnStart";
    if (!showHideAnim.empty()) text += ", showHideAnim=" + std::to_string(showHideAnim.size());
    if (!expandFoldAnim.empty()) text += ", expandFoldAnim=" + std::to_string(expandFoldAnim.size());
    return text;
}

// Tells whether the name contains one of the comma-separated fragments, ignoring case. The first
// call lowers and splits the setting and keeps the result: "Bg,Icon" becomes "bg" and "icon", and
// an object named ICON_1 is excluded.
bool AnimateList::Element::IsExclude(const std::string& name) {
    if (excludedName.empty()) return false;
    if (!excludedNameSplitMade) {
        excludedName = Lower(excludedName);
        excludedNameSplit.clear();
        std::size_t start = 0;
        while (start <= excludedName.size()) {
            const std::size_t comma = std::min(excludedName.find(',', start), excludedName.size());
            excludedNameSplit.push_back(excludedName.substr(start, comma - start));
            start = comma + 1;
        }
        excludedNameSplitMade = true;
    }
    const std::string lower = Lower(name);
    // An empty fragment, as from a doubled comma, would be found in every name and exclude
    // everything.
    for (const std::string& fragment : excludedNameSplit)
        if (!fragment.empty() && lower.find(fragment) != std::string::npos) return true;
    return false;
}

void AnimateList::Element::InitAnimations(std::vector<ElementAnimation>& animations) {
    for (ElementAnimation& a : animations) {
        if (!a.transform) a.transform = trans;
        engine::Transform* t = a.transform.Get();
        if (!t) continue;
        if (!a.collider) {
            // Found on the animated object itself, so that a fade of this one widget can switch
            // its collider on and off.
            if (auto* own = t->GetGameObject().GetComponent<engine::UIWidget>(); own && own->HasCollider()) a.collider = own;
        }
        if (a.type == Type::UIWidgetSize && !a.widget) continue;
        // Taken anew by Show and Expand, but not by Hide and Fold, which work with the values read
        // before.
        a.initialValue = ReadProperty(a.type, *t, a.widget.Get());
    }
}

void AnimateList::Element::Init() {
    engine::Transform* t = trans.Get();
    if (!t) return;
    engine::GameObject& object = t->GetGameObject();
    // Kept on while components are collected and starting values are read, then switched off at
    // the end, so that the element stays unseen until Show.
    if (!object.ActiveSelf()) object.SetActive(true);
    widgets.clear();
    particles.clear();
    colliders.clear();
    for (engine::UIWidget* w : object.GetComponentsInChildren<engine::UIWidget>(false)) {
        widgets.emplace_back(w);
        if (w->HasCollider()) colliders.emplace_back(w);
    }
    for (auto* p : object.GetComponentsInChildren<engine::ParticleSystemRenderer>(false)) particles.emplace_back(p);
    InitAnimations(showHideAnim);
    InitAnimations(expandFoldAnim);
    auto largest = [](const std::vector<ElementAnimation>& list, bool withTime) {
        float most = 0.0f;
        for (const ElementAnimation& a : list) most = std::max(most, a.delay + (withTime ? a.time : 0.0f));
        return most;
    };
    // The delay value is when the last animation starts, the duration when the last one ends. With
    // delays 0 and 0.2 and times 0.3 and 0.25, they are 0.2 and 0.45.
    showDelayDuration = largest(showHideAnim, false);
    expandDelayDuration = largest(expandFoldAnim, false);
    showDuration = largest(showHideAnim, true);
    expandDuration = largest(expandFoldAnim, true);
    object.SetActive(false);
}

void AnimateList::Element::EnableColliders() {
    for (auto& c : colliders) SetCollider(c, true);
}

void AnimateList::Element::DisableColliders() {
    for (auto& c : colliders) SetCollider(c, false);
}

void AnimateList::Element::WidgetsAlpha(float a) {
    // Colliders are on only above this opacity, so a half-faded element has them switched off.
    // Excluded names are spared from the alpha below but not from this switch.
    if (a > 0.99f) EnableColliders();
    else DisableColliders();
    for (auto& ref : widgets) {
        engine::UIWidget* w = ref.Get();
        if (w && !IsExclude(w->GetGameObject().Name())) w->SetAlpha(a);
    }
    for (auto& ref : particles) {
        engine::ParticleSystemRenderer* p = ref.Get();
        if (!p || IsExclude(p->GetGameObject().Name())) continue;
        engine::Material* material = p->GetMaterial();
        if (!material) continue;
        if (material->HasProperty("_TintColor")) {
            // Full visibility is 0.5 per channel here, and the tint is overwritten rather than
            // scaled, so repeated calls do not add up.
            material->SetColor("_TintColor", engine::Color{0.5f * a, 0.5f * a, 0.5f * a, 0.5f * a});
        } else if (material->HasProperty("_Color")) {
            engine::Color c = material->GetColor("_Color");
            c.a = a;
            material->SetColor("_Color", c);
        }
    }
}

void AnimateList::Element::ReadTargetValues(std::vector<ElementAnimation>& animations, bool backward) {
    for (ElementAnimation& a : animations) {
        if (a.type == Type::Fade) {
            const float alpha = backward ? 0.0f : 1.0f;
            if (engine::UIWidget* w = a.widget.Get()) {
                w->SetAlpha(alpha);
                SetCollider(a.collider, alpha > 0.99f);
            } else {
                WidgetsAlpha(alpha);
            }
            continue;
        }
        engine::Transform* t = (a.transform ? a.transform : trans).Get();
        if (!t || a.type == Type::none) continue;
        glm::vec3 v = backward ? a.BeginValue() : a.EndValue();
        // The end value of an offset counts from the begin value: begin 100 and end 20 lead to
        // 120. Backward, the target is the begin value itself.
        if (a.type == Type::TranslateOffset && !backward) v = a.BeginValue() + a.EndValue();
        WriteProperty(a.type, *t, a.widget.Get(), v);
    }
}

std::shared_ptr<engine::Sequence> AnimateList::Element::PrepareSequence(std::vector<ElementAnimation>& animations,
                                                                        bool backward, float delayDuration) {
    engine::TweenManager& manager = engine::TweenManager::Default();
    std::shared_ptr<engine::Sequence> sequence = manager.NewSequence();
    for (ElementAnimation& a : animations) {
        if (a.type == Type::none || static_cast<int>(a.type) > 6) continue;
        engine::Ref<engine::Transform> target = a.transform ? a.transform : trans;
        if (!target) continue;
        // Running backward mirrors the delays: with delays 0 and 0.2 and a delay duration of 0.2,
        // they become 0.2 and 0, so what appeared last leaves first.
        const float at = backward ? delayDuration - a.delay : a.delay;
        std::shared_ptr<engine::ValueTween<float>> tween;
        if (a.type == Type::Fade) {
            const float from = backward ? 1.0f : 0.0f, to = backward ? 0.0f : 1.0f;
            engine::Ref<engine::UIWidget> widget = a.widget, collider = a.collider;
            std::function<void(float)> apply;
            if (widget) {
                apply = [widget, collider](float alpha) {
                    if (engine::UIWidget* w = widget.Get()) w->SetAlpha(alpha);
                    SetCollider(collider, alpha > 0.99f);
                };
            } else {
                // A fade without a widget covers the whole element, which is looked up by index at
                // each step because the list's storage may have moved. If the list is gone, a
                // bound element is left alone; one with a negative index was not bound and is used
                // directly.
                engine::Ref<AnimateList> owner = owner_;
                const int index = index_;
                apply = [this, owner, index](float alpha) {
                    if (AnimateList* list = owner.Get()) {
                        if (Element* e = list->GetElement(index)) e->WidgetsAlpha(alpha);
                    } else if (index < 0) {
                        WidgetsAlpha(alpha);
                    }
                };
            }
            // Applied at once, since a delayed tween would otherwise leave the old alpha on screen
            // until its turn.
            apply(from);
            tween = manager.To(from, to, a.time, [apply, from, to](const float& e) { apply(from + (to - from) * e); });
        } else {
            const Type type = a.type;
            engine::Ref<engine::UIWidget> widget = a.widget;
            glm::vec3 end = backward ? a.BeginValue() : a.EndValue();
            if (type == Type::TranslateOffset && !backward) end = a.BeginValue() + a.EndValue();
            // Puts the property at the first value now. Without this setting it moves from
            // wherever it is when the tween begins.
            if (a.useBeginToEndValue) {
                glm::vec3 first = backward ? a.EndValue() : a.BeginValue();
                if (type == Type::TranslateOffset && backward) first = a.BeginValue() + a.EndValue();
                WriteProperty(type, *target, widget.Get(), first);
            }
            // The start is read when the timeline first reaches the tween.
            auto start = std::make_shared<std::optional<glm::vec3>>();
            // Runs from 0 to 1 as a share of the way. The start sits behind a shared pointer, so
            // copies of this callback agree on one value, and a later tween on the same property
            // carries on from where the earlier one left it.
            tween = manager.To(0.0f, 1.0f, a.time, [target, widget, type, end, start](const float& e) {
                engine::Transform* t = target.Get();
                if (!t) return;
                if (!*start) *start = ReadProperty(type, *t, widget.Get());
                const glm::vec3 from = **start;
                const glm::vec3 to = type == Type::Rotation ? ShortestEnd(from, end) : end;
                WriteProperty(type, *t, widget.Get(), from + (to - from) * e);
            });
        }
        tween->SetEase(engine::TweenEase::FromCurve(a.curve));
        tween->SetGuard([target] { return target.IsAlive(); });
        sequence->Insert(at, tween);
    }
    return sequence;
}

// Wraps an action so that it looks its element up when it runs. A stored pointer would dangle
// after the elements vector grows, and a destroyed list makes the call do nothing.
engine::Tween::Callback AnimateList::Element::OnSelf(std::function<void(Element&)> action) const {
    return [owner = owner_, index = index_, action = std::move(action)] {
        if (AnimateList* list = owner.Get())
            if (Element* e = list->GetElement(index)) action(*e);
    };
}

bool AnimateList::Element::IsPlaying() const {
    return (showSequence_ && showSequence_->IsPlaying()) || (expandSequence_ && expandSequence_->IsPlaying());
}

void AnimateList::Element::Play(std::shared_ptr<engine::Sequence>& slot, std::shared_ptr<engine::Sequence> sequence) {
    // A new show or hide replaces the running one, so that a late end of
    // the old one (a hide's deactivation) cannot undo the new state.
    if (slot && slot->IsActive()) slot->Kill();
    slot = std::move(sequence);
    playingSequence = slot;
}

// Does nothing when already shown. Otherwise the object is activated first, then its values are
// read, and an animated show keeps the colliders off until it completes. showAction runs as the
// animation starts, not after it.
void AnimateList::Element::Show(bool immediate) {
    if (shown) return;
    engine::Transform* t = trans.Get();
    if (t) t->GetGameObject().SetActive(true);
    InitAnimations(showHideAnim);
    if (immediate) {
        if (showSequence_ && showSequence_->IsActive()) showSequence_->Kill();
        ReadTargetValues(showHideAnim, false);
        EnableColliders();
    } else {
        auto sequence = PrepareSequence(showHideAnim, false, 0.0f);
        sequence->OnStart(OnSelf([](Element& e) { e.DisableColliders(); }));
        sequence->OnComplete(OnSelf([](Element& e) { e.EnableColliders(); }));
        Play(showSequence_, std::move(sequence));
    }
    if (showAction) showAction();
    shown = true;
}

// The object is deactivated when the sequence completes, so it stays active for the length of the
// animation while shown is already false. A Show in between kills the sequence and with it that
// deactivation.
void AnimateList::Element::Hide(bool immediate) {
    if (!shown) return;
    engine::Ref<engine::Transform> t = trans;
    if (immediate) {
        if (showSequence_ && showSequence_->IsActive()) showSequence_->Kill();
        ReadTargetValues(showHideAnim, true);
        DisableColliders();
        if (t) t->GetGameObject().SetActive(false);
    } else {
        // Start raised showDelayDuration to the group's largest, so members of a group hide in the
        // reverse order of their delays.
        auto sequence = PrepareSequence(showHideAnim, true, showDelayDuration);
        sequence->OnStart(OnSelf([](Element& e) { e.DisableColliders(); }));
        sequence->OnComplete([t] {
            if (t) t->GetGameObject().SetActive(false);
        });
        Play(showSequence_, std::move(sequence));
    }
    if (hideAction) hideAction();
    shown = false;
}

void AnimateList::Element::Expand(bool immediate) {
    if (expanded) return;
    InitAnimations(expandFoldAnim);
    if (immediate) {
        if (expandSequence_ && expandSequence_->IsActive()) expandSequence_->Kill();
        ReadTargetValues(expandFoldAnim, false);
    } else {
        Play(expandSequence_, PrepareSequence(expandFoldAnim, false, 0.0f));
    }
    if (expandAction) expandAction();
    expanded = true;
}

// Works backward from the values that Expand read last, so it does not call InitAnimations; doing
// so would take the expanded state as the starting one.
void AnimateList::Element::Fold(bool immediate) {
    if (!expanded) return;
    if (immediate) {
        if (expandSequence_ && expandSequence_->IsActive()) expandSequence_->Kill();
        ReadTargetValues(expandFoldAnim, true);
    } else {
        Play(expandSequence_, PrepareSequence(expandFoldAnim, true, expandDelayDuration));
    }
    if (foldAction) foldAction();
    expanded = false;
}

// ---- AnimateList: queries --------------------------------------------------

bool AnimateList::Locked() const { return locked || IsAnyElementPlaying(); }

bool AnimateList::IsAnyElementPlaying() const {
    return std::any_of(elements.begin(), elements.end(), [](const Element& e) { return e.IsPlaying(); });
}

bool AnimateList::IsAnyElementExpanded() const {
    return std::any_of(elements.begin(), elements.end(), [](const Element& e) { return e.expanded; });
}

int AnimateList::GetIndex(const Element* element) const {
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (&elements[i] == element) return static_cast<int>(i);
    return -1;
}

AnimateList::Element* AnimateList::GetElement(const engine::Transform* transform) {
    for (Element& e : elements)
        if (transform && e.trans.Get() == transform) return &e;
    return nullptr;
}

AnimateList::Element* AnimateList::GetElement(int id) {
    if (id < 0 || id >= static_cast<int>(elements.size())) return nullptr;
    return &elements[static_cast<std::size_t>(id)];
}

std::vector<int> AnimateList::GetGroupIndices() const {
    std::vector<int> groups;
    for (const Element& e : elements)
        if (std::find(groups.begin(), groups.end(), e.group) == groups.end()) groups.push_back(e.group);
    return groups;
}

std::vector<AnimateList::Element*> AnimateList::GetGroupElements(const Element& element) {
    std::vector<Element*> found;
    for (Element& e : elements)
        if (&e != &element && e.group == element.group) found.push_back(&e);
    return found;
}

std::vector<AnimateList::Element*> AnimateList::GetGroupElements(int group) {
    std::vector<Element*> found;
    for (Element& e : elements)
        if (e.group == group) found.push_back(&e);
    return found;
}

std::vector<AnimateList::Element*> AnimateList::GetSubElements(const Element& element) {
    // An element that names its own group has no sub-elements; otherwise its group mates would be
    // shown or hidden as if they were.
    if (element.subGroup == element.group) return {};
    return GetGroupElements(element.subGroup);
}

float AnimateList::GetShowDelayDuration(const std::vector<Element*>& list) {
    float most = 0.0f;
    for (const Element* e : list) most = std::max(most, e->showDelayDuration);
    return most;
}

float AnimateList::GetShowDuration(const std::vector<Element*>& list) { return GetShowDelayDuration(list); }

// ---- AnimateList: direct operations ----------------------------------------

void AnimateList::BindElements() {
    // Repeated at the start of the direct and queued operations, since adding or removing elements
    // shifts the indices that callbacks use.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        elements[i].owner_ = this;
        elements[i].index_ = static_cast<int>(i);
    }
}

void AnimateList::OnDestroy() {
    for (Element& e : elements) {
        if (e.showSequence_) e.showSequence_->Kill();
        if (e.expandSequence_) e.expandSequence_->Kill();
    }
}

void AnimateList::Start() {
    BindElements();
    for (Element& e : elements) e.Init();
    // Needs the delays of the whole group, hence a second pass after Init. Delays of 0.1 and 0.3
    // in one group both become 0.3, and a hide then starts the first element at 0.2 and the second
    // at 0.
    for (Element& e : elements) {
        for (const Element& other : elements)
            if (other.group == e.group) e.showDelayDuration = std::max(e.showDelayDuration, other.showDelayDuration);
    }
    for (Element& e : elements)
        if (e.showOnStart) e.Show(immediateShowOnStart);
}

void AnimateList::ShowGroupOnly(int group) {
    BindElements();
    for (Element& e : elements) {
        if (e.group == group) e.Show(false);
        else e.Hide(false);
        e.Fold(false);
    }
}

void AnimateList::ShowSubGroupOnly(int subGroup) {
    BindElements();
    for (Element& e : elements) {
        if (e.subGroup == subGroup) e.Show(false);
        else e.Hide(false);
        e.Fold(false);
    }
}

void AnimateList::ShowGroup(int group) {
    BindElements();
    for (Element& e : elements) {
        if (e.group != group) continue;
        e.Show(false);
        e.Fold(false);
    }
}

void AnimateList::HideGroup(int group) {
    BindElements();
    for (Element& e : elements) {
        // Group 0 stands for the whole list here, unlike in ShowGroup, where it is an ordinary
        // number.
        if (group != 0 && e.group != group) continue;
        e.Hide(false);
        e.Fold(false);
    }
}

void AnimateList::HideAllImmediate(bool fold) {
    BindElements();
    for (Element& e : elements) {
        if (fold) e.Fold(true);
        e.Hide(true);
    }
}

void AnimateList::Init() {
    BindElements();
    for (Element& e : elements) {
        if (e.showOnStart) e.Show(true);
        else e.Hide(true);
        e.Fold(true);
    }
}

// ---- AnimateList: queued operations ----------------------------------------

bool AnimateList::Queue(RoutinePtr task, AnimateCallbackFunc callback) {
    BindElements();
    // While something plays the request is refused, not kept for later, and its callback is
    // dropped with it. The task passed in must not have started, because its body sets locked and
    // would be refused here.
    if (Locked()) return false;
    if (!_coWorker) {
        PanelBase* panel = GetGameObject().GetComponentInParent<PanelBase>();
        if (!panel) {
            Log::Warn("AnimateList {0} lies below no panel: its animation is dropped", GetGameObject().Name());
            return false;
        }
        _coWorker = panel->CreateWorker();
    }
    _coWorker.AddOrderedTask(std::move(task));
    // Added as a task of its own behind the animation, so it runs after the last wait.
    if (callback) _coWorker.AddOrderedTask(CallOnce(std::move(callback)));
    return true;
}

void AnimateList::ShowAndExpandElement(int id, AnimateCallbackFunc callback) {
    if (!Locked()) Queue(ShowAndExpandElementCo(id), std::move(callback));
}

void AnimateList::HideAndFoldElement(int id, AnimateCallbackFunc callback) {
    if (!Locked()) Queue(HideAndFoldElementCo(id), std::move(callback));
}

void AnimateList::HideAndFoldGroup(int group, AnimateCallbackFunc callback) {
    if (!Locked()) Queue(HideAndFoldGroupCo(group), std::move(callback));
}

void AnimateList::ExpandFoldElement(const engine::Transform* transform, AnimateCallbackFunc callback) {
    Element* element = GetElement(transform);
    if (element && !Locked()) Queue(ExpandFoldElementCo(GetIndex(element)), std::move(callback));
}

void AnimateList::ExpandFoldElement(const engine::GameObject* object, AnimateCallbackFunc callback) {
    if (object) ExpandFoldElement(&object->GetTransform(), std::move(callback));
}

void AnimateList::ExpandFoldElementById(int index, AnimateCallbackFunc callback) {
    if (GetElement(index) && !Locked()) Queue(ExpandFoldElementCo(index), std::move(callback));
}

namespace {

float LargestShowDuration(const std::vector<AnimateList::Element*>& list, float start) {
    for (const AnimateList::Element* e : list) start = std::max(start, e->showDuration);
    return start;
}

} // namespace

// Shows the element, waits for that to end, then expands it together with showing its
// sub-elements. The lock covers the whole run, so further queued calls are refused in the gaps
// between animations.
Task AnimateList::ShowAndExpandElementCo(int id) {
    engine::Ref<AnimateList> self(this);
    locked = true;
    if (Element* e = GetElement(id)) {
        e->Show(false);
        co_yield QxWaitForSeconds(e->showDuration);
        // The list may be destroyed during a wait, so members are touched again only after this
        // check.
        if (!self) co_return;
        // Fetched again because the vector may have moved during the wait; it must still contain
        // this index.
        e = GetElement(id);
        e->Expand(false);
        const auto subs = GetSubElements(*e);
        for (Element* s : subs) s->Show(false);
        // Waits for the slowest part: with an expand of 0.3 and sub-elements of 0.5 and 0.2, that
        // is 0.5.
        co_yield QxWaitForSeconds(LargestShowDuration(subs, e->expandDuration));
        if (!self) co_return;
    }
    locked = false;
}

// The reverse of ShowAndExpandElementCo: fold and hide the sub-elements first, then hide the
// element once they have finished.
Task AnimateList::HideAndFoldElementCo(int id) {
    engine::Ref<AnimateList> self(this);
    locked = true;
    if (Element* e = GetElement(id)) {
        e->Fold(false);
        const auto subs = GetSubElements(*e);
        for (Element* s : subs) s->Hide(false);
        co_yield QxWaitForSeconds(LargestShowDuration(subs, e->expandDuration));
        if (!self) co_return;
        e = GetElement(id);
        e->Hide(false);
        co_yield QxWaitForSeconds(e->showDuration);
        if (!self) co_return;
    }
    locked = false;
}

// Works in two rounds with one wait after each, so the group moves together. The first folds the
// expanded members and hides their sub-elements, the second hides the members themselves. Group 0
// takes in the whole list.
Task AnimateList::HideAndFoldGroupCo(int group) {
    engine::Ref<AnimateList> self(this);
    locked = true;
    float wait = 0.0f;
    for (Element& e : elements) {
        if ((group != 0 && e.group != group) || !e.expanded) continue;
        e.Fold(false);
        const auto subs = GetSubElements(e);
        for (Element* s : subs) s->Hide(false);
        wait = std::max(wait, LargestShowDuration(subs, e.expandDuration));
    }
    co_yield QxWaitForSeconds(wait);
    if (!self) co_return;
    wait = 0.0f;
    for (Element& e : elements) {
        if (group != 0 && e.group != group) continue;
        e.Hide(false);
        wait = std::max(wait, e.showDuration);
    }
    co_yield QxWaitForSeconds(wait);
    if (!self) co_return;
    locked = false;
}

// Toggles one element. Folding hides its sub-elements and then brings back the other members of
// its group; expanding hides those members first and shows the sub-elements last.
Task AnimateList::ExpandFoldElementCo(int id) {
    engine::Ref<AnimateList> self(this);
    locked = true;
    if (Element* e = GetElement(id)) {
        if (e->expanded) {
            if (onFold) onFold();
            for (Element* s : GetSubElements(*e)) s->Hide(false);
            e->Fold(false);
            co_yield QxWaitForSeconds(e->expandDuration);
            if (!self) co_return;
            e = GetElement(id);
            for (Element* other : GetGroupElements(*e)) other->Show(false);
        } else {
            if (onExpand) onExpand();
            const auto others = GetGroupElements(*e);
            for (Element* other : others) other->Hide(false);
            co_yield QxWaitForSeconds(GetShowDuration(others) * 0.5f);
            if (!self) co_return;
            e = GetElement(id);
            e->Expand(false);
            // Waiting half the time lets the sub-elements start appearing while the expansion is
            // still running.
            co_yield QxWaitForSeconds(e->expandDuration * 0.5f);
            if (!self) co_return;
            e = GetElement(id);
            for (Element* s : GetSubElements(*e)) s->Show(false);
        }
        // The waits above may end before their animations, so the lock is held until nothing
        // plays, checked about ten times a second.
        while (IsAnyElementPlaying()) {
            co_yield QxWaitForSeconds(0.1f);
            if (!self) co_return;
        }
    }
    locked = false;
}

// ---- paths -----------------------------------------------------------------

std::string AnimateList::GetTransformPath(const engine::Transform* root, const engine::Transform* object) {
    if (!object) return {};
    std::vector<const engine::Transform*> chain;
    // Climbs from the object and stops below root, whose name is left out: a Label in Box under
    // root gives "Box/Label". If root is not an ancestor, the path starts at the topmost parent.
    for (const engine::Transform* t = object; t && t != root; t = t->Parent()) chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += "/";
        path += (*it)->GetGameObject().Name();
    }
    return path;
}

engine::Transform* AnimateList::GetObjectFromTransformPath(engine::Transform* root, const std::string& path) {
    if (!root) return nullptr;
    engine::Transform* level = root;
    engine::Transform* match = nullptr;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, slash - start);
        // Reset per segment, so the result depends on the last one: "Box/Missing" gives null
        // although Box was found.
        match = nullptr;
        const auto& children = level->Children();
        // Searched from the end, so among siblings of the same name the last one wins.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->GetGameObject().Name() == segment) {
                match = *it;
                break;
            }
        // A segment without a match is skipped at the same level.
        if (match) level = match;
        start = slash + 1;
    }
    return match;
}

// ---- AnimNumber ------------------------------------------------------------

void AnimNumber::SetBeginValue(int value) {
    // Sets both, so the number stands still until targetValue is changed.
    m_value = static_cast<float>(value);
    targetValue = value;
}

void AnimNumber::SetDuration(float seconds) {
    // Reads the distance to the present target, so targetValue must be set beforehand. From 0 to
    // 50 in 2 seconds gives 0.04 seconds per unit. With no distance, a fixed value avoids dividing
    // by zero.
    const float distance = std::abs(static_cast<float>(targetValue) - m_value);
    m_durationPerNum = distance == 0.0f ? 0.01f : seconds / distance;
}

void AnimNumber::OnEnable() {
    // A count that was cut short by disabling does not resume: it jumps to the target.
    m_value = static_cast<float>(targetValue);
    m_label = GetComponent<engine::UILabel>();
}

void AnimNumber::Update() { Advance(engine::Time::DeltaTime()); }

void AnimNumber::Advance(float seconds) {
    engine::UILabel* label = m_label.Get();
    if (!label) {
        SetEnabled(false);
        return;
    }
    const float target = static_cast<float>(targetValue);
    // Rates this fast skip the count: 5000 units in 2 seconds are 0.0004 seconds each, and the
    // target appears at once.
    if (m_durationPerNum <= 0.001f) {
        m_value = target;
    } else {
        // The direction is taken from the whole number on display. Counting down to 10, a value of
        // 10.4 shows 10 already, so the direction is 0 and the value snaps to the target.
        const int shown = static_cast<int>(m_value);
        const int direction = targetValue > shown ? 1 : (targetValue < shown ? -1 : 0);
        m_value += static_cast<float>(direction) * seconds / std::max(0.001f, m_durationPerNum);
        if (direction == 0 || (direction > 0 && m_value >= target) || (direction < 0 && m_value <= target)) m_value = target;
    }
    const std::string number = std::to_string(static_cast<int>(m_value));
    if (!formatString.empty() && formatString.find("{0}") != std::string::npos) {
        std::string text = formatString;
        // Replaces the marker wherever it occurs, going on behind the inserted digits: "{0}/{0}"
        // with 7 becomes "7/7".
        for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
            text.replace(at, 3, number);
        label->SetText(text);
    } else {
        label->SetText(number);
    }
}

} // namespace game
