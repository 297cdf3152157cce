/*
 * Fills a small portrait from a hero ID, a skin ID or a picture address, writing to the parts the
 * template bound and skipping absent ones. The public setters, SetRank aside, first run Resolve,
 * because a list copy starts with references that still have to be found under its own transform.
 * A web picture takes two steps: SetWebSkin stores the address and raises _webSkinPending, then
 * StartDownload runs at once if the portrait is active in the hierarchy, or later from OnEnable.
 * The download runs on a worker made by the enclosing PanelBase, so the portrait must lie under a
 * panel.
 */
#include "ui/items/HeroHandler.h"

#include "core/Log.h"
#include "design/IconDefineDataPacket.h"
#include "design/SkinDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "player/equip/ManagerHero.h"
#include "scenes/VyrGlobal.h"
#include "panels/PanelBase.h"

#include <string>

namespace game {

namespace {

// The marks' atlas.
constexpr const char* MarkAtlas = "art/atlas/lobby.json#";

void Activate(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

bool ChineseMarks() { return VyrGlobal::Instance().languageMode() == VyrGlobal::eLanguageMode::CHS; }

} // namespace

// Copy receives this portrait's root and part, and the copy's own parts are looked up later by its
// Resolve. A part added to the class must be added here too, or row copies come up without it.
engine::Component* HeroHandler::CloneOnto(engine::GameObject& object) const {
    auto* copy = object.AddComponent<HeroHandler>();
    const engine::Transform& root = GetTransform();
    RowRefs& refs = copy->clonedRefs_;
    refs.Copy(root, Sprite_heroicon, copy->Sprite_heroicon);
    refs.Copy(root, Sprite_frame, copy->Sprite_frame);
    refs.Copy(root, Name, copy->Name);
    refs.Copy(root, FreePVP, copy->FreePVP);
    refs.Copy(root, FreePVE, copy->FreePVE);
    refs.Copy(root, FreeALL, copy->FreeALL);
    refs.Copy(root, ComingSoonMark, copy->ComingSoonMark);
    refs.Copy(root, texture_playericon, copy->texture_playericon);
    copy->parameter = parameter;
    copy->_heroID = _heroID;
    copy->_heroSort = _heroSort;
    // The copy fetches its own picture.
    copy->_wwwPlayerIcon = _wwwPlayerIcon;
    // Taken from the address instead of this portrait's flag, which is already false once its own
    // download has begun.
    copy->_webSkinPending = !_wwwPlayerIcon.empty();
    return copy;
}

void HeroHandler::Resolve() { clonedRefs_.Resolve(GetTransform()); }

void HeroHandler::OnAwake() {
    Resolve();
    if (engine::UITexture* picture = texture_playericon.Get(); picture && !_webSkinPending)
        picture->SetMainTexture(nullptr);
}

void HeroHandler::OnEnable() {
    BaseHandler::OnEnable();
    Resolve();
    if (_webSkinPending) StartDownload();
}

void HeroHandler::OnDestroy() {
    BaseHandler::OnDestroy();
    if (_download) _download.ClearTask();
    if (engine::UITexture* picture = texture_playericon.Get()) picture->SetMainTexture(nullptr);
}

void HeroHandler::SetHero(int heroID) {
    Resolve();
    _heroID = heroID;
    if (engine::UISprite* icon = Sprite_heroicon.Get()) {
        icon->SetEnabled(heroID > 0);
        PanelBase::SetRewardIcon(icon, 2, heroID);
    }
    SetRank(0);
    const SkinDataPacket* skins = SkinDataPacket::Instance();
    if (const SkinGameData* skin = skins ? skins->GetHeroSkin(heroID, 0) : nullptr)
        if (engine::UILabel* name = Name.Get()) name->SetText(std::string(skin->SkinName));
}

// The picture name joins atlas, mark and language: "coming" gives art/atlas/lobby.json#coming_cn
// in Chinese and art/atlas/lobby.json#coming otherwise. The search includes inactive children, as
// SetHero sets the sprite before it switches the mark on.
void HeroHandler::SetMarkSprite(const char* name) {
    engine::GameObject* mark = FreePVP.Get();
    engine::UISprite* sprite = mark ? mark->GetComponentInChildren<engine::UISprite>(true) : nullptr;
    if (sprite) sprite->SetSprite(std::string(MarkAtlas) + name + (ChineseMarks() ? "_cn" : ""));
}

void HeroHandler::SetHero(int heroID, int heroSort) {
    SetHero(heroID);
    if (engine::UISprite* icon = Sprite_heroicon.Get()) icon->GetGameObject().SetActive(true);
    // Sort 41 shows the mark and is stored; sort 40 or less stores 0, so GetHeroSort does not
    // return it. The lower branch changes only the sprite and leaves the mark's visibility to
    // SetFreeUse.
    if (heroSort > ComingSort) {
        SetMarkSprite("coming");
        Activate(FreePVP.Get(), true);
        _heroSort = heroSort;
    } else {
        SetMarkSprite("PVP-FREE-s");
        _heroSort = 0;
    }
}

void HeroHandler::SetSkin(int skinID) {
    Resolve();
    engine::UISprite* icon = Sprite_heroicon.Get();
    if (icon) icon->GetGameObject().SetActive(true);
    engine::UILabel* name = Name.Get();
    const SingleSkin* skin = ManagerHero::Instance().GetSkin(skinID);
    // An unknown skin returns before parameter, picture and frame change, so those keep the
    // previous entry's values.
    if (!skin) {
        if (name) name->SetText("");
        return;
    }
    parameter = skinID;
    if (icon) PanelBase::SetUIIcon(icon, IconDefineGameData::ICON_DEF_HERO_SKIN, skin->Icon());
    SetRank(0);
    if (name) name->SetText(skin->name());
}

void HeroHandler::SetName(const std::string& name) {
    Resolve();
    if (engine::UILabel* label = Name.Get()) {
        label->SetText(name);
        label->GetGameObject().SetActive(true);
    }
}

void HeroHandler::SetRank(int rank) {
    engine::UISprite* frame = Sprite_frame.Get();
    // An out-of-range rank leaves the frame as it was, neither hidden nor reset.
    if (rank < 0 || rank > 5 || !frame) return;
    frame->GetGameObject().SetActive(true);
    PanelBase::SetUIIcon(frame, IconDefineGameData::ICON_DEF_SMALL_HERO_FRAME, rank + 1);
}

// FreePVP doubles as the "coming" mark, so a call with a state other than 1 after SetHero(id, 41)
// hides that mark again.
void HeroHandler::SetFreeUse(int state) {
    Resolve();
    Activate(FreePVP.Get(), state == 1);
    Activate(FreePVE.Get(), state == 2);
    Activate(FreeALL.Get(), state == 3);
}

void HeroHandler::SetCoomingSoon(bool value) {
    Resolve();
    engine::GameObject* mark = ComingSoonMark.Get();
    if (!mark) return;
    mark->SetActive(value);
    if (engine::UISprite* sprite = mark->GetComponentInChildren<engine::UISprite>(true)) sprite->SetAlpha(ComingSoonAlpha);
}

void HeroHandler::SetWebSkin(const std::string& url) {
    Resolve();
    if (engine::UITexture* picture = texture_playericon.Get()) picture->GetGameObject().SetActive(!url.empty());
    // Setting the same address again refreshes only the visibility, so redrawing a row does not
    // restart its download.
    if (url == _wwwPlayerIcon) return;
    _wwwPlayerIcon = url;
    if (_download) _download.ClearTask();
    _webSkinPending = !url.empty();
    if (GetGameObject().ActiveInHierarchy()) StartDownload();
}

void HeroHandler::StartDownload() {
    // Lowered before the checks, so a portrait with no texture part or no panel does not try again
    // at each OnEnable.
    _webSkinPending = false;
    engine::UITexture* picture = texture_playericon.Get();
    if (!picture || _wwwPlayerIcon.empty()) return;
    if (!_download) {
        PanelBase* panel = GetGameObject().GetComponentInParent<PanelBase>();
        if (!panel) {
            Log::Warn("the portrait {0} lies on no screen: its picture is not fetched", GetGameObject().Name());
            return;
        }
        _download = panel->CreateWorker();
    }
    _download.ClearTask();
    _download.AddOrderedTask(RoutinePtr(PanelBase::loadWebTexture(_wwwPlayerIcon, engine::Ref<engine::UITexture>(picture))));
}

void HeroHandler::SetColor(const engine::Color& color) {
    Resolve();
    if (engine::UISprite* icon = Sprite_heroicon.Get()) icon->SetColor(color);
    if (engine::UISprite* frame = Sprite_frame.Get()) frame->SetColor(color);
    if (engine::UILabel* name = Name.Get()) name->SetColor(color);
    // Runs last and covers inactive sprites as well: the tint's alpha is replaced by 1 on sprites,
    // as is the ComingSoonAlpha that SetCoomingSoon gave a mark below this object.
    for (engine::UISprite* sprite : GetGameObject().GetComponentsInChildren<engine::UISprite>(true)) sprite->SetAlpha(1.0f);
}

void HeroHandler::HideHero() {
    Resolve();
    if (engine::UISprite* icon = Sprite_heroicon.Get()) icon->GetGameObject().SetActive(false);
}

void HeroHandler::HideName() {
    Resolve();
    if (engine::UILabel* name = Name.Get()) name->GetGameObject().SetActive(false);
}

void HeroHandler::HideRank() {
    Resolve();
    if (engine::UISprite* frame = Sprite_frame.Get()) frame->GetGameObject().SetActive(false);
}

} // namespace game
