#include "client/PressScript.h"

#include "engine/ui/UIEventListener.h"

#ifdef TACTICS_DEVELOPMENT

#include "battle/SceneBattle.h"
#include "client/ShowPanelAutoStart.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UITap.h"
#include "engine/ui/UIWidget.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"

#include <fmt/format.h>

#include <charconv>
#include "ui/battle/hud/PanelBattle.h"
#include "ui/battle/result/PanelBattleSub.h"
#include "panels/PanelManager.h"

namespace game {

namespace {

// Every object below `root` (not `root` itself), inactive ones too, that
// carries the name, depth-first in sibling order.
void CollectNamed(engine::GameObject& root, std::string_view name, std::vector<engine::GameObject*>& found) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::GameObject* child = root.ChildAt(i);
        if (child->IsDestroying()) continue;
        if (child->Name() == name) found.push_back(child);
        CollectNamed(*child, name, found);
    }
}

// Whether a camera hands touches to the object's layer now (a scene that
// waits for a panel or a switch locks its input).
bool LayerTakesTouches(const engine::GameObject& object) {
    for (const engine::UICamera* camera : engine::UICamera::All())
        if ((camera->eventReceiverMask >> object.Layer()) & 1u) return true;
    return false;
}

// An object as the log names it: its panel and the path below it.
std::string LogName(const engine::GameObject& object) {
    return engine::UITap::Path(object, [](const engine::GameObject& at) { return at.GetComponent<PanelBase>() != nullptr; });
}

// Whether the object is one of the battle screen's touch areas over the
// board (the whole board, the towers' areas), which hand touches to the board.
bool IsBoardArea(const PanelBattle& hud, const engine::GameObject& object) {
    if (hud.MapAll.Get() == &object) return true;
    for (const engine::Ref<engine::GameObject>& tower : hud.colliderTower)
        if (tower.Get() == &object) return true;
    return false;
}

// Whether the battle takes the player's touches on the board now: its input
// is open and the hero it shows is the player's own, alive, with nothing of
// its last action still playing.
bool HeroMayAct(const SceneBattle& battle) {
    const CharObject* hero = battle.CurrentPlayer();
    return battle.IsInputOpen() && hero && hero->isMyPlayerControl() && !hero->isDead() && hero->IsActionDone();
}

// "X,Y" of a board cell, each a number without a sign.
std::optional<MapVector> ParseCell(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    MapVector cell;
    const std::string_view x = text.substr(0, comma), y = text.substr(comma + 1);
    const auto readX = std::from_chars(x.data(), x.data() + x.size(), cell.x);
    const auto readY = std::from_chars(y.data(), y.data() + y.size(), cell.y);
    if (x.empty() || y.empty() || readX.ec != std::errc() || readX.ptr != x.data() + x.size() ||
        readY.ec != std::errc() || readY.ptr != y.data() + y.size() || x.front() == '-' || y.front() == '-' ||
        !cell.isValid())
        return std::nullopt;
    return cell;
}

} // namespace

std::optional<PressScript::Press> PressScript::Parse(std::string_view text, std::string& error) {
    Press press;
    press.text = std::string(text);
    if (text.starts_with(std::string(BoardName) + "/")) {
        press.cell = ParseCell(text.substr(BoardName.size() + 1));
        if (!press.cell) {
            error = fmt::format("expected board/X,Y with a cell of the {0} by {1} board (X 0 to {2}, Y 0 to {3})",
                                MapVector::MAP_WIDTH, MapVector::MAP_HEIGHT, MapVector::MAP_WIDTH - 1,
                                MapVector::MAP_HEIGHT - 1);
            return std::nullopt;
        }
        return press;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = text.find('/', start);
        parts.emplace_back(text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (parts.size() < 2) {
        error = "expected PANEL/OBJECT";
        return std::nullopt;
    }
    for (const std::string& part : parts) {
        // The same letters as a template name: nothing of it reaches a path
        // of its own, and an empty part is a typing slip.
        if (!ShowPanelAutoStart::IsPanelName(part)) {
            error = "\"" + part + "\" is not a name of letters, digits, '_' and '-'";
            return std::nullopt;
        }
    }
    press.panel = parts.front();
    press.path.assign(parts.begin() + 1, parts.end());
    return press;
}

PressScript::PressScript(std::vector<Press> presses, std::function<bool()> still)
    : presses_(std::move(presses)), still_(std::move(still)) {}

std::vector<std::string> PressScript::Waiting() const {
    std::vector<std::string> waiting;
    for (std::size_t i = next_; i < presses_.size(); ++i) waiting.push_back(presses_[i].text);
    return waiting;
}

bool PressScript::PanelIdle(PanelBase& panel) {
    if (!panel.IsActive() || panel.IsDirty() || !panel.GetWorker().isDone()) return false;
    // The battle screen shows its buttons from the intro camera on, but
    // passes over their taps until the battle has begun; the result screen
    // passes over its Next while the button is locked (its first seconds).
    if (const auto* battle = dynamic_cast<const PanelBattle*>(&panel)) return battle->AnswersTaps();
    if (const auto* result = dynamic_cast<const PanelBattleSub*>(&panel)) return !result->NextLocked();
    return true;
}

bool PressScript::TakesTouches(const engine::GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    bool collider = false;
    for (const engine::UIWidget* widget : object.GetComponents<engine::UIWidget>()) {
        if (!widget->HasCollider()) continue;
        if (widget->Enabled()) return true;
        collider = true;
    }
    // A listener drops clicks while no collider of its object is on (a
    // group fading in keeps its buttons' colliders off until it is shown).
    if (object.GetComponent<engine::UIEventListener>()) return false;
    // An object without a collider widget (a handler on a plain object)
    // takes the events it is sent; one whose colliders are all off does not.
    return !collider;
}

bool PressScript::ColliderOn(const engine::GameObject& object) {
    for (const engine::UIWidget* widget : object.GetComponents<engine::UIWidget>())
        if (widget->HasCollider() && widget->Enabled()) return true;
    return false;
}

std::vector<engine::GameObject*> PressScript::Named(PanelBase& panel, const Press& press) {
    std::vector<engine::GameObject*> level{&panel.GetGameObject()};
    for (const std::string& name : press.path) {
        std::vector<engine::GameObject*> below;
        for (engine::GameObject* object : level) CollectNamed(*object, name, below);
        level = std::move(below);
    }
    return level;
}

engine::GameObject* PressScript::Target(const Press& press) {
    PanelBase* panel = PanelManager::Instance()->GetPanel(press.panel);
    if (!panel || !PanelIdle(*panel)) return nullptr;
    for (engine::GameObject* object : Named(*panel, press))
        if (TakesTouches(*object)) return object;
    return nullptr;
}

engine::GameObject* PressScript::Showing(const Press& press) {
    PanelBase* panel = PanelManager::Instance()->GetPanel(press.panel);
    if (!panel || !PanelIdle(*panel) || !press.expected) return nullptr;
    for (engine::GameObject* object : Named(*panel, press)) {
        if (!object->ActiveInHierarchy()) continue;
        const engine::UILabel* label = object->GetComponent<engine::UILabel>();
        // A picture without words (a lesson's bubble, a pointing hand)
        // shows something once any of it is drawn on the screen.
        if (!label) {
            if (*press.expected == AnyText && engine::UITap::DrawnCentre(*object)) return object;
            continue;
        }
        const std::string shown = engine::TextMarkup::Strip(label->Text());
        if (*press.expected == AnyText ? !shown.empty() : shown == *press.expected) return object;
    }
    return nullptr;
}

bool PressScript::AtRest(PanelBase& panel) {
    const engine::Transform& transform = panel.GetGameObject().GetTransform();
    const Pose pose{transform.Position(), transform.LossyScale()};
    restFrames_ = lastPose_ && *lastPose_ == pose ? restFrames_ + 1 : 0;
    lastPose_ = pose;
    return restFrames_ >= RestFrames;
}

bool PressScript::DrawnAtRest(const engine::GameObject& object) {
    // A move or a scale of the object or of one above it that waits out its
    // delay holds the drawing still where it is about to leave (a side menu
    // whose buttons slide in one after another): the tap waits for it.
    for (const engine::GameObject* at = &object; at; at = at->Parent()) {
        if (engine::TweenManager::Default().WaitingTargetCount(&at->GetTransform()) > 0) {
            StoodStill(std::nullopt);
            return false;
        }
    }
    const std::optional<glm::vec2> centre = engine::UITap::DrawnCentre(object);
    if (!centre) {
        // Nothing drawn: the tap says so and waits (StartTap).
        lastDrawn_.reset();
        drawnRestFrames_ = 0;
        return true;
    }
    return StoodStill(Pose{glm::vec3(*centre, 0.0f), object.GetTransform().LossyScale()});
}

bool PressScript::StoodStill(std::optional<Pose> pose) {
    drawnRestFrames_ = pose && lastDrawn_ && *lastDrawn_ == *pose ? drawnRestFrames_ + 1 : 0;
    lastDrawn_ = pose;
    return pose && drawnRestFrames_ >= RestFrames;
}

std::optional<glm::vec2> PressScript::CellOnScreen(MapVector cell) {
    const SceneBattle* battle = SceneBattle::Instance();
    const engine::Camera* camera = battle ? battle->FrontCamera() : nullptr;
    if (!camera) return std::nullopt;
    const glm::vec3 point = camera->WorldToScreenPoint(Map::MapToWorldPoint(cell, 1));
    if (!(point.z > 0.0f) || !camera->PixelRect().Contains(point.x, point.y)) return std::nullopt;
    return glm::vec2(point.x, point.y);
}

bool PressScript::StepBoardTap(const Press& press) {
    auto* hud = PanelManager::Instance()->GetPanel<PanelBattle>(PanelBattle::PanelName);
    if (!hud || !hud->IsActive()) {
        lastPose_.reset();
        return false;
    }
    engine::GameObject* board = hud->MapAll.Get();
    const SceneBattle* battle = SceneBattle::Instance();
    // The battle screen at rest and answering, the board's area shown to a
    // camera that takes touches, the own hero free to act.
    if (!AtRest(*hud) || (still_ && !still_()) || !PanelIdle(*hud) || !board || !board->ActiveInHierarchy() ||
        !LayerTakesTouches(*board) || !battle || !HeroMayAct(*battle)) {
        StoodStill(std::nullopt);
        return false;
    }
    const std::optional<glm::vec2> point = CellOnScreen(*press.cell);
    if (!point) {
        if (undrawnReported_ != next_) Log::Warn("{0}: waits: the cell is not on the screen", press.text);
        undrawnReported_ = next_;
        StoodStill(std::nullopt);
        return false;
    }
    if (!StoodStill(Pose{glm::vec3(*point, 0.0f), glm::vec3(1.0f)})) return false;
    std::string named = press.text.starts_with("--tap ") ? press.text.substr(6) : press.text;
    tapping_ = Tapping{"--tap: " + named, engine::Ref<engine::GameObject>(board), *point, false, *press.cell};
    engine::Input::Current().Push(engine::InputEvent::TouchDown(TapFingerId, engine::UITap::ToInput(*point)));
    return true;
}

bool PressScript::StartTap(const Press& press, engine::GameObject& object) {
    const std::optional<glm::vec2> centre = engine::UITap::DrawnCentre(object);
    if (!centre) {
        if (undrawnReported_ != next_) Log::Warn("{0}: waits: nothing of the object is drawn on the screen", press.text);
        undrawnReported_ = next_;
        return false;
    }
    // Logged as the presses are: "--tap: PANEL/OBJECT".
    std::string named = press.text.starts_with("--tap ") ? press.text.substr(6) : press.text;
    tapping_ = Tapping{"--tap: " + named, engine::Ref<engine::GameObject>(&object), *centre, false, std::nullopt};
    engine::Input::Current().Push(engine::InputEvent::TouchDown(TapFingerId, engine::UITap::ToInput(*centre)));
    return true;
}

void PressScript::StepTap() {
    Tapping& tap = *tapping_;
    if (tap.lifted) {
        // The frame that took the lift is over: the next step may look.
        tapping_.reset();
        return;
    }
    engine::GameObject* reached = engine::UITap::PressedBy(TapFingerId);
    engine::GameObject* target = tap.target.Get();
    const std::string at = fmt::format("{0:.0f},{1:.0f}", tap.at.x, tap.at.y);
    if (tap.cell) {
        StepBoardTapReport(tap, reached, at);
    } else if (reached && reached == target)
        Log::Info("{0}", tap.text);
    else if (reached)
        Log::Warn("{0}: the touch at {1} reached {2}, not {3}", tap.text, at, LogName(*reached),
                  target ? LogName(*target) : std::string("the object (gone)"));
    else
        Log::Warn("{0}: the touch at {1} reached nothing, not {2}", tap.text, at,
                  target ? LogName(*target) : std::string("the object (gone)"));
    engine::Input::Current().Push(engine::InputEvent::TouchUp(TapFingerId, engine::UITap::ToInput(tap.at)));
    tap.lifted = true;
}

void PressScript::StepBoardTapReport(const Tapping& tap, engine::GameObject* reached, const std::string& at) {
    const auto* hud = PanelManager::Instance()->GetPanel<PanelBattle>(PanelBattle::PanelName);
    const SceneBattle* battle = SceneBattle::Instance();
    const engine::Camera* camera = battle ? battle->FrontCamera() : nullptr;
    if (!reached) {
        Log::Warn("{0}: the touch at {1} reached nothing, not the board", tap.text, at);
        return;
    }
    if (!hud || !IsBoardArea(*hud, *reached)) {
        Log::Warn("{0}: the touch at {1} reached {2}, not the board", tap.text, at, LogName(*reached));
        return;
    }
    // The board takes the cell under the finger as the battle screen reads it.
    const std::optional<MapVector> cell =
        camera ? PanelBattle::CellAtScreenPoint(*camera, tap.at, BattleGlobal::Instance().IsUpsideDown())
               : std::nullopt;
    if (cell && *cell == *tap.cell)
        Log::Info("{0}", tap.text);
    else if (cell)
        Log::Warn("{0}: the touch at {1} reached the board at cell {2},{3}", tap.text, at, cell->x, cell->y);
    else
        Log::Warn("{0}: the touch at {1} reached the board off its cells", tap.text, at);
}

void PressScript::Step() {
    if (tapping_) {
        StepTap();
        return;
    }
    if (Done()) return;
    const Press& press = presses_[next_];
    if (press.cell) {
        if (!StepBoardTap(press)) return;
        ++next_;
        lastPose_.reset();
        lastDrawn_.reset();
        return;
    }
    PanelBase* panel = PanelManager::Instance()->GetPanel(press.panel);
    if (!panel || !panel->IsActive()) {
        lastPose_.reset();
        return;
    }
    // Looked at every frame, so that a pop-in is seen even while the
    // carousel still moves.
    const bool rest = AtRest(*panel);
    if (!rest || (still_ && !still_())) return;
    engine::GameObject* object = press.expected ? Showing(press) : Target(press);
    if (!object) return;
    if (press.tap) {
        if (!ColliderOn(*object) || !LayerTakesTouches(*object) || !DrawnAtRest(*object) || !StartTap(press, *object))
            return;
        ++next_;
        lastPose_.reset();
        lastDrawn_.reset();
        return;
    }
    ++next_;
    lastPose_.reset();
    if (press.expected) {
        Log::Info("{0}: shown", press.text);
        return;
    }
    if (press.typed) {
        engine::UIInput* input = object->GetComponent<engine::UIInput>();
        if (!input) {
            Log::Warn("{0}: the object has no text input", press.text);
            return;
        }
        Log::Info("{0}", press.text);
        input->SetValue(*press.typed);
        return;
    }
    Log::Info("--press: {0}", press.text);
    engine::Ref<engine::GameObject> target(object);
    engine::UICamera::Notify(target.Get(), [](engine::UIEventHandler& h) { h.OnPress(true); });
    engine::UICamera::Notify(target.Get(), [](engine::UIEventHandler& h) { h.OnPress(false); });
    engine::UICamera::Notify(target.Get(), [](engine::UIEventHandler& h) { h.OnClick(); });
}

} // namespace game

#endif // TACTICS_DEVELOPMENT
