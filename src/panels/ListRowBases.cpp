/*
 * Implements the shared parts of list rows, buttons, menu entries and tutorial entries.
 * BaseHandler connects an object's event listener to callbacks that a screen sets on the row.
 * TutorialHandler supports cloning in two steps: CloneOnto records where the template's parts lie
 * as relative paths, and the copy's first SetInfo turns those paths into references to its own
 * parts. Widgets are optional throughout: a Ref that is empty is skipped.
 */
#include "panels/ListRowBases.h"

#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/TextWidgets.h"

#include <charconv>

namespace game {

namespace {
const engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color InactiveBack{0.3f, 0.3f, 0.3f, 1.0f};
} // namespace

// Climbs from the target and puts each name in front: a target "Label" below "Box" gives "Label",
// then "Box/Label" when the root is reached. Running out of parents means that the target is not
// below the root.
std::optional<std::string> RelativePath(const engine::Transform& root, const engine::Transform& target) {
    std::string path;
    for (const engine::Transform* at = &target; at; at = at->Parent()) {
        if (at == &root) return path;
        path = path.empty() ? at->Name() : at->Name() + "/" + path;
    }
    return std::nullopt;
}

void BaseHandler::Awake() {
    OnAwake();
}

void BaseHandler::Start() {
    // Runs before the checks below, so a derived row can set its own button or listener handlers
    // here and have them kept.
    OnStart();
    if (!ButtonComponent) ButtonComponent = GetGameObject().GetComponent<engine::UIButton>();
    QxEventListener* listener = QxEventListener::Get(GetGameObject());
    engine::Ref<BaseHandler> self(this);
    // Either kind of handler, plain or routine, counts as taken. Click and long press are checked
    // separately, so a screen can replace one and leave the other to the row.
    if (!listener->onLongPress && !listener->runLongPress) {
        listener->onLongPress = [self](engine::GameObject& btn) {
            if (BaseHandler* row = self.Get()) row->OnUILongPress(btn);
        };
    }
    if (!listener->onClick && !listener->runClick) {
        listener->onClick = [self](engine::GameObject& btn) {
            if (BaseHandler* row = self.Get()) row->OnUIClick(btn);
        };
    }
}

void BaseHandler::OnUIClick(engine::GameObject&) {
    // The callback is read at the time of the click, so it may be set or replaced after Start. It
    // receives the row, not the clicked object.
    if (_ccb) _ccb(*this);
}

void BaseHandler::OnUILongPress(engine::GameObject&) {
    if (_pcb) _pcb(*this);
}

engine::UILabel* ButtonHandler::SetButtonText(const std::string& text) {
    engine::UILabel* target = label.Get();
    if (target) target->SetText(text);
    return target;
}

void ButtonHandler::setEnable(bool value) {
    _enable = value;
    if (engine::GameObject* effect = Effect.Get()) effect->SetActive(value);
    const engine::Color color = value ? engine::Color::White() : Grey;
    if (engine::UISprite* sprite = Sprite.Get()) sprite->SetColor(color);
    if (engine::UILabel* text = label.Get()) text->SetColor(color);
}

void ButtonHandler::SetAlpha(float val) {
    engine::GameObject* effect = Effect.Get();
    // The renderers are collected once, on the first call that finds the effect active in the
    // hierarchy. Until then the particles are not tinted, and renderers added afterwards are not
    // picked up.
    if (!renderersFound_ && effect && effect->ActiveInHierarchy()) {
        renderersFound_ = true;
        for (engine::ParticleSystemRenderer* renderer : effect->GetComponentsInChildren<engine::ParticleSystemRenderer>())
            particleRens.emplace_back(renderer);
    }
    // All four channels of the tint get half the value: 1 gives 0.5 and 0.5 gives 0.25.
    const float half = 0.5f * val;
    for (const auto& kept : particleRens) {
        if (engine::ParticleSystemRenderer* renderer = kept.Get())
            if (engine::Material* material = renderer->GetMaterial()) material->SetColor("_TintColor", {half, half, half, half});
    }
    if (engine::UILabel* text = label.Get()) text->SetAlpha(val);
    if (engine::UISprite* sprite = Sprite.Get()) sprite->SetAlpha(val);
}

void MenuHandler::setText(const std::string& text) {
    engine::UILabel* target = label.Get();
    if (!target) return;
    if (auto* bound = dynamic_cast<QXLabel*>(target)) bound->enableUIString = false;
    target->SetText(text);
}

// The text must be a number from its first to its last character. "12" is shown, and "0" or "-3"
// empties the badge silently; "12a", an empty text or a number too large for long long empties it
// with a warning.
void MenuHandler::setNoticeText(std::string_view value) {
    engine::UILabel* badge = lbShopNotice.Get();
    if (!badge) return;
    if (auto* bound = dynamic_cast<QXLabel*>(badge)) bound->enableUIString = false;
    long long count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    if (error != std::errc() || end != value.data() + value.size()) {
        Log::Warn("the menu badge '{0}' is no count: shown empty", std::string(value));
        badge->SetText({});
        return;
    }
    // The given text is shown rather than the parsed number, so "007" keeps its zeros.
    badge->SetText(count < 1 ? std::string() : std::string(value));
}

engine::Color MenuHandler::textColor() const {
    const engine::UILabel* target = label.Get();
    return target ? target->GetColor() : engine::Color::White();
}

void MenuHandler::setTextColor(const engine::Color& color) {
    if (engine::UILabel* target = label.Get()) target->SetColor(color);
}

void MenuHandler::setBackSpriteColor(bool isActive) {
    if (engine::UISprite* back = SpriteBack.Get()) back->SetColor(isActive ? engine::Color::White() : InactiveBack);
}

void MenuHandler::setEnable(bool value) {
    _enable = value;
    if (engine::GameObject* lock = Lock.Get()) lock->SetActive(!value);
    if (engine::GameObject* sprite = Sprite.Get()) sprite->SetActive(value);
}

bool MenuHandler::activeSelf() const {
    return GetGameObject().ActiveSelf();
}

void MenuHandler::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

// Does its work once on a copy and nothing on an entry whose paths are empty, such as a template
// with its references already set.
void TutorialHandler::FindParts() {
    const engine::Transform& root = GetTransform();
    auto find = [&root](std::string& path) -> engine::GameObject* {
        if (path.empty()) return nullptr;
        const engine::Transform* found = path == "." ? &root : root.Find(path);
        // Cleared even if nothing was found, so each path is tried a single time and later calls
        // do not overwrite references set since.
        path.clear();
        return found ? &found->GetGameObject() : nullptr;
    };
    if (engine::GameObject* o = find(titlePath_)) lbTitle = o->GetComponent<engine::UILabel>();
    if (engine::GameObject* o = find(commentPath_)) lbComment = o->GetComponent<engine::UILabel>();
    if (engine::GameObject* o = find(replayPath_)) btnReplay = o;
}

void TutorialHandler::SetInfo(int id, const std::string& title, const std::string& comment) {
    // Has to come first, because on a fresh copy the label references below are still empty.
    FindParts();
    if (id != 0) tutorialID = id;
    if (!title.empty())
        if (engine::UILabel* label = lbTitle.Get()) label->SetText(title);
    if (!comment.empty())
        if (engine::UILabel* label = lbComment.Get()) label->SetText(comment);
}

Task TutorialHandler::coReplayTutorial() {
    PanelManager* manager = PanelManager::Instance();
    manager->SetPanelActive("Panel_tutorial", true);
    // Null if the panel is missing or is no ITutorialPanel; the task then ends with nothing
    // played.
    auto* tutorial = dynamic_cast<ITutorialPanel*>(manager->GetPanel("Panel_tutorial"));
    if (!tutorial) co_return;
    co_yield tutorial->coPlayTutorial(tutorialID);
}

// The copy gets paths instead of the template's references, which would make it write into the
// template's own labels. The paths are only stored here, and FindParts resolves them below the
// copy later.
engine::Component* TutorialHandler::CloneOnto(engine::GameObject& object) const {
    auto* copy = object.AddComponent<TutorialHandler>();
    copy->tutorialID = tutorialID;
    const engine::Transform& root = GetTransform();
    // "." is the entry itself; a part outside the entry is not copied.
    auto pathOf = [&root](const engine::Transform& part) -> std::string {
        const std::optional<std::string> path = RelativePath(root, part);
        // An empty path makes FindParts skip the part, so the copy's reference stays empty. That
        // is why the entry itself needs "." to be told apart from a part that lies elsewhere.
        if (!path) return {};
        return path->empty() ? "." : *path;
    };
    if (const engine::UILabel* label = lbTitle.Get()) copy->titlePath_ = pathOf(label->GetTransform());
    if (const engine::UILabel* label = lbComment.Get()) copy->commentPath_ = pathOf(label->GetTransform());
    if (const engine::GameObject* button = btnReplay.Get()) copy->replayPath_ = pathOf(button->GetTransform());
    return copy;
}

} // namespace game
