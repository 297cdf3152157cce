/*
 * Fills and decorates one card from the skin tables. SetHero and SetSkin end in the same path:
 * picture, selection picture, first rank frame and name, then bones, effect layer and frame
 * effect, looked up by names built from the hero and skin numbers or from the frame's sprite. The
 * selection picture's state decides whether bones and effect show after a rebuild, and isSelect
 * switches the decorations together afterwards. Init has to run before pictures are set, because
 * it clears them, so the main setters call it themselves. Depth, tint and opacity calls work on
 * the sprites collected by Init and the widgets collected when an effect is built.
 */
#include "ui/items/HeroBigHandler.h"

#include "design/GameData.h"
#include "design/IconDefineDataPacket.h"
#include "design/PanelUiDefine.h"
#include "design/SkinDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "player/equip/ManagerHero.h"
#include "panels/PanelBase.h"
#include "panels/QXGridFillBones.h"
#include "ui/items/ItemEffects.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace game {

namespace {

constexpr const char* ResourceFolder = "gui/uifx/";

// "<prefix><hero as 4 digits>_<skin number as 2 digits>".
std::string SkinResource(const char* prefix, int heroID, int skinNumber) {
    // The widths are minimums: hero 7 with skin number 2 gives "0007_02", while hero 12345 keeps
    // its five digits. Two ints at their longest, signs and underscore included, take 23
    // characters, so 32 is enough.
    char digits[32];
    std::snprintf(digits, sizeof digits, "%04d_%02d", heroID, skinNumber);
    return std::string(prefix) + digits;
}

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

void Activate(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetLayerBelow(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) SetLayerBelow(*object.ChildAt(i), layer);
}

// The UI kit draws a sprite without a picture as a plain rectangle: a
// picture or frame that has none is not drawn at all.
void SetIcon(engine::UISprite* sprite, int kind, int icon) {
    if (!sprite) return;
    PanelBase::SetUIIcon(sprite, kind, icon);
    sprite->SetEnabled(!sprite->SpriteName().empty());
}

void SetPicture(engine::UISprite* sprite, int icon) { SetIcon(sprite, IconDefineGameData::ICON_DEF_HERO_SKIN, icon); }

// A resource of the built-in store, none (and nothing logged) when it is missing.
std::shared_ptr<const engine::ObjectTemplate> Decoration(const std::string& name) {
    engine::TemplateLibrary& library = engine::TemplateLibrary::Shared();
    return library.Exists(name) ? library.Load(name) : nullptr;
}

// Lets `bones` bend `sprite` as a grid.
void BendBy(engine::UISprite& sprite, QXGridFillBones& bones) {
    sprite.SetType(engine::SpriteType::Grid);
    // The sprite may keep this callback longer than the bones exist. Looking them up through the
    // Ref on each rebuild leaves the vertices undeformed once the group is gone.
    engine::Ref<QXGridFillBones> group(&bones);
    sprite.SetDeformation([group](std::vector<engine::UIVertex>& vertices) {
        if (QXGridFillBones* found = group.Get()) found->Deform(vertices);
    });
}

} // namespace

// Parts are recorded relative to this card's root and bound in the copy by Resolve in Init, so the
// copy points at its own children and not at the source's. Settings are copied directly. The hero
// id, the lock, selection and free-use flags and the decorations are not, so a copy starts with
// their defaults. A new part or setting needs a line here to reach list rows.
engine::Component* HeroBigHandler::CloneOnto(engine::GameObject& object) const {
    auto* copy = object.AddComponent<HeroBigHandler>();
    const engine::Transform& root = GetTransform();
    RowRefs& refs = copy->clonedRefs_;
    refs.Copy(root, _spHero2DIcon, copy->_spHero2DIcon);
    refs.Copy(root, _spHero2DIconSkinR, copy->_spHero2DIconSkinR);
    refs.Copy(root, _spHero2DIconSkinL, copy->_spHero2DIconSkinL);
    refs.Copy(root, _spFrame, copy->_spFrame);
    refs.Copy(root, _lbHeroName, copy->_lbHeroName);
    refs.Copy(root, _lbHeroType, copy->_lbHeroType);
    refs.Copy(root, _spSelect, copy->_spSelect);
    refs.Copy(root, _Lock, copy->_Lock);
    refs.Copy(root, _spFreeUse, copy->_spFreeUse);
    refs.Copy(root, ButtonComponent, copy->ButtonComponent);
    copy->parameter = parameter;
    copy->isShowType = isShowType;
    copy->isInnerCenter = isInnerCenter;
    copy->enabledHeroEffect = enabledHeroEffect;
    copy->extraOpacity = extraOpacity;
    return copy;
}

void HeroBigHandler::OnAwake() { Init(); }

QXGridFillBones* HeroBigHandler::BoneGroup() const { return _boneGroup.Get(); }
engine::GameObject* HeroBigHandler::Effect() const { return _effect.Get(); }
engine::GameObject* HeroBigHandler::FrameEffect() const { return _framefxGO.Get(); }
engine::UITexture* HeroBigHandler::FrameEffectTexture() const { return _fxFrame.Get(); }

void HeroBigHandler::Init() {
    if (_isInit) return;
    _isInit = true;
    // Must come before the loops below, which read the part fields that this call fills in on a
    // row copy.
    clonedRefs_.Resolve(GetTransform());
    sprites.clear();
    // Runs before a decoration can exist, since decorations are made only by SetSkin after its own
    // Init call. The list therefore holds just the card's own sprites, and SetDepth moves the
    // effects separately.
    for (engine::UISprite* sprite : GetGameObject().GetComponentsInChildren<engine::UISprite>(true))
        sprites.emplace_back(sprite);
    for (engine::UISprite* sprite : {_spHero2DIcon.Get(), _spFrame.Get(), _spSelect.Get()})
        if (sprite) sprite->SetSprite(nullptr, {}, {});
    // The picture and the frame stay undrawn until SetIcon gives them a sprite name.
    for (engine::UISprite* sprite : {_spHero2DIcon.Get(), _spFrame.Get()})
        if (sprite) sprite->SetEnabled(false);
    if (engine::UISprite* picture = _spHero2DIcon.Get()) {
        // The hook belongs to the picture, so it reaches the card through a Ref and does nothing
        // once the card is gone.
        engine::Ref<HeroBigHandler> self(this);
        picture->onPostFill = [self](engine::UIWidget& widget, engine::UIGeometry&) {
            HeroBigHandler* card = self.Get();
            if (!card || !card->isInnerCenter) return;
            // The card follows the centre of the picture's inner area.
            auto& sprite = static_cast<engine::UISprite&>(widget);
            const engine::SpriteFrame& frame = sprite.Frame();
            // Guards the division below; written as a negation, it rejects a NaN height as well as
            // zero.
            if (!(frame.height > 0.0f)) return;
            const float inner = frame.height - frame.borderBottom - frame.borderTop;
            const float ky = static_cast<float>(sprite.Height()) * sprite.GetTransform().LocalScale().y / frame.height;
            // The offset from the frame's middle to the middle of its inner area, in frame units;
            // ky turns it into drawn units. With height 200, bottom border 20 and top border 40,
            // inner is 140 and m is 70 + 20 - 100 = -10. Drawn 400 high at scale 1, ky is 2 and
            // the card moves to y = 20. The frame's half height is rounded down, so 201 counts as
            // 100. The whole local position is replaced, x and z included.
            const float m = inner * 0.5f + frame.borderBottom - static_cast<float>(static_cast<int>(frame.height) / 2);
            card->GetTransform().SetLocalPosition({0.0f, -ky * m, 0.0f});
        };
    }
}

void HeroBigHandler::SetHero(int heroID, int skinIndex) {
    const SkinDataPacket* skins = SkinDataPacket::Instance();
    if (const SkinGameData* row = skins ? skins->GetHeroSkin(heroID, skinIndex) : nullptr) SetSkin(row->id);
}

int HeroBigHandler::SkinID() const {
    // The pointer form of any_cast gives null for an empty value or another type, where the
    // reference form would throw.
    const int* id = std::any_cast<int>(&parameter);
    return id ? *id : 0;
}

void HeroBigHandler::SetSelectPicture(int selectIcon) {
    engine::UISprite* select = _spSelect.Get();
    if (!select) return;
    if (selectIcon >= 1) {
        PanelBase::SetUIIcon(select, IconDefineGameData::ICON_DEF_HERO_FX, selectIcon);
        select->SetEnabled(true);
    } else {
        // Only the sprite is disabled here; its object stays as isSelect left it. DecorationsShown
        // needs both to be on.
        select->SetEnabled(false);
    }
}

// An unknown skin empties the name and disables the selection picture, but the picture, the stored
// skin id, the hero id and the built bones and effect stay as they were.
void HeroBigHandler::SetSkin(int skinID) {
    Init();
    const SingleSkin* skin = ManagerHero::Instance().GetSkin(skinID);
    engine::UILabel* name = _lbHeroName.Get();
    if (skin) {
        parameter = skinID;
        _heroID = skin->heroID();
        SetPicture(_spHero2DIcon.Get(), skin->Icon());
        SetSelectPicture(skin->SelectIcon());
        // Each new skin goes back to the first frame, so a caller that wants another rank calls
        // SetRank after SetSkin.
        SetRank(0);
        if (name) {
            const SingleHero* hero = skin->Hero();
            name->SetText(isShowType && hero ? skin->name() + "\n" + GetTypeString(static_cast<int>(hero->TypeFlag))
                                             : skin->name());
        }
    } else {
        if (name) name->SetText("");
        if (engine::UISprite* select = _spSelect.Get()) select->SetEnabled(false);
    }
    if (!enabledHeroEffect) return;
    if (skin) {
        // Resource names count skins from 1: index 0 becomes "_01".
        const int skinNumber = skin->IndexInHero() + 1;
        // Bones come before the effect, because SetEffect ties its "bone" sprites to the group
        // found here.
        SetBones(skin->heroID(), skinNumber);
        SetEffect(skin->heroID(), skinNumber);
    }
    SetFrameEffect();
}

bool HeroBigHandler::DecorationsShown() const {
    const engine::UISprite* select = _spSelect.Get();
    return !select || (select->GetGameObject().ActiveSelf() && select->Enabled());
}

void HeroBigHandler::SetBones(int heroID, int skinNumber) {
    const std::string name = SkinResource("h2dbones_", heroID, skinNumber);
    engine::UISprite* picture = _spHero2DIcon.Get();
    engine::GameObject* kept = _boneObject.Get();
    if (picture && (!kept || kept->Name() != name)) {
        // Only the last missing name is remembered. Showing one skin repeatedly asks the store
        // once, but alternating between two skins without bones asks again at each change.
        auto resource = name == _missingBones ? nullptr : Decoration(ResourceFolder + name);
        if (!resource) _missingBones = name;
        if (resource) {
            engine::GameObject* made = ItemEffects::Keep(_boneObject, name, resource.get(), picture->GetTransform());
            SetLayerBelow(*made, GetGameObject().Layer());
            _boneGroup = made->GetComponent<QXGridFillBones>();
            if (QXGridFillBones* bones = _boneGroup.Get()) {
                bones->AttachTo(*picture);
                picture->SetType(engine::SpriteType::Grid);
                if (engine::UISprite* select = _spSelect.Get()) BendBy(*select, *bones);
            }
        } else if (kept) {
            // Another skin's bones must not bend this one.
            engine::Object::Destroy(kept);
            _boneObject = nullptr;
            _boneGroup = nullptr;
            picture->SetDeformation(nullptr);
            if (engine::UISprite* select = _spSelect.Get()) select->SetDeformation(nullptr);
        }
    }
    // Also runs when the bones were kept, since the selection picture may have changed since the
    // last call.
    Activate(_boneObject.Get(), DecorationsShown());
}

void HeroBigHandler::SetEffect(int heroID, int skinNumber) {
    const std::string name = SkinResource("h2dfx_", heroID, skinNumber);
    engine::GameObject* kept = _effect.Get();
    if (!kept || kept->Name() != name) {
        auto resource = name == _missingEffect ? nullptr : Decoration(ResourceFolder + name);
        if (!resource) _missingEffect = name;
        if (resource) {
            engine::GameObject* made = ItemEffects::Keep(_effect, name, resource.get(), GetTransform());
            SetLayerBelow(*made, GetGameObject().Layer());
            std::vector<engine::UIWidget*> widgets = made->GetComponentsInChildren<engine::UIWidget>(true);
            // Widgets are ordered by their template depth, and the stable sort keeps ties in the
            // order they were collected. They are then renumbered without gaps from the picture's
            // depth: depths 5, 9, 5 over a picture at 40 become 40, 42, 41.
            std::stable_sort(widgets.begin(), widgets.end(),
                             [](const engine::UIWidget* a, const engine::UIWidget* b) { return a->Depth() < b->Depth(); });
            _effectWidgets.clear();
            cachedStartsWithHero.clear();
            const engine::UISprite* picture = _spHero2DIcon.Get();
            const int base = picture ? picture->Depth() : 0;
            QXGridFillBones* bones = _boneGroup.Get();
            for (std::size_t k = 0; k < widgets.size(); ++k) {
                engine::UIWidget* widget = widgets[k];
                widget->SetDepth(base + static_cast<int>(k));
                const std::string& widgetName = widget->GetGameObject().Name();
                if (auto* sprite = dynamic_cast<engine::UISprite*>(widget); sprite && bones && StartsWith(widgetName, "bone"))
                    BendBy(*sprite, *bones);
                // These widgets are remembered because SetColor gives them the picture's tint.
                if (StartsWith(widgetName, "hero")) cachedStartsWithHero.emplace_back(widget);
                _effectWidgets.emplace_back(widget);
            }
        } else if (kept) {
            engine::Object::Destroy(kept);
            _effect = nullptr;
            _effectWidgets.clear();
            cachedStartsWithHero.clear();
        }
    }
    Activate(_effect.Get(), DecorationsShown());
}

void HeroBigHandler::SetFrameEffect() {
    engine::UISprite* frame = _spFrame.Get();
    if (!frame || !frame->GetGameObject().ActiveSelf() || !frame->Enabled()) return;
    const std::string& name = frame->SpriteName();
    if (engine::GameObject* kept = _framefxGO.Get(); kept && kept->Name() == name) return;
    // The old effect goes before the lookup, so a frame without an effect of its own does not keep
    // the previous frame's.
    if (engine::GameObject* old = _framefxGO.Get()) engine::Object::Destroy(old);
    _framefxGO = nullptr;
    _fxFrame = nullptr;
    char path[160];
    std::snprintf(path, sizeof path, "%suifx_%s", ResourceFolder, name.c_str());
    auto resource = name == _missingFrameEffect ? nullptr : Decoration(path);
    if (!resource) {
        _missingFrameEffect = name;
        return;
    }
    // The effect keeps the placement its template gives it under the frame.
    engine::GameObject* made = resource->Instantiate(&frame->GetTransform());
    if (!made) return;
    // The object carries the frame's sprite name, which the check at the top compares to tell
    // whether the effect still fits.
    made->SetName(name);
    SetLayerBelow(*made, frame->GetGameObject().Layer());
    _framefxGO = made;
    if (engine::UITexture* texture = made->GetComponentInChildren<engine::UITexture>(true)) {
        texture->SetDepth(0);
        _fxFrame = texture;
    }
    // A new frame effect starts hidden whatever the selection state; isSelect(true) shows it.
    made->SetActive(false);
}

void HeroBigHandler::SetRank(int rank) {
    // A card ranked before it woke must not lose its frame to the first clearing.
    Init();
    if (rank < 0 || rank > 5) return;
    SetIcon(_spFrame.Get(), IconDefineGameData::ICON_DEF_BIG_HERO_FRAME, rank + 1);
}

void HeroBigHandler::isLock(bool value) {
    _isLock = value;
    Activate(_Lock.Get(), value);
    SetNameColor(value ? LockedNameColour : engine::Color::White());
    SetSeletColor(value ? LockedSelectColour : SelectColour);
}

void HeroBigHandler::isFreeUse(std::uint8_t value) {
    _isFreeUse = value;
    engine::UISprite* mark = _spFreeUse.Get();
    if (!mark) return;
    static constexpr const char* Marks[] = {"", "PVP-FREE", "PVE FREE", "all free"};
    // Index 0 only fills the table, so that values 1 to 3 index it directly. A value above 3 shows
    // the mark with the picture it already had.
    if (value >= 1 && value <= 3) mark->SetSprite(std::string("art/atlas/lobby.json#") + Marks[value]);
    mark->GetGameObject().SetActive(value != 0);
}

void HeroBigHandler::isSelect(bool value) {
    _isSelect = value;
    if (engine::UISprite* select = _spSelect.Get()) select->GetGameObject().SetActive(value);
    Activate(_effect.Get(), value);
    Activate(_boneObject.Get(), value);
    Activate(_framefxGO.Get(), value);
}

// An atlas without a chosen sprite also counts as not loaded.
bool HeroBigHandler::isSpriteLoaded() const {
    const engine::UISprite* picture = _spHero2DIcon.Get();
    if (!picture) return true;
    if (!picture->GetTexture()) return false;
    return !picture->SpriteName().empty();
}

void HeroBigHandler::SetNameColor(const engine::Color& color) {
    if (engine::UILabel* name = _lbHeroName.Get()) name->SetColor(color);
}

void HeroBigHandler::SetSeletColor(const engine::Color& color) {
    if (engine::UISprite* select = _spSelect.Get()) select->SetColor(color);
}

void HeroBigHandler::SetColor(const engine::Color& hero, const engine::Color& frame) {
    auto faded = [this](engine::Color c) {
        c.a *= extraOpacity;
        return c;
    };
    if (engine::UISprite* picture = _spHero2DIcon.Get()) picture->SetColor(faded(hero));
    if (engine::UISprite* border = _spFrame.Get()) border->SetColor(faded(frame));
    // A hidden effect is skipped, so it keeps its old tint until SetColor is called while it
    // shows.
    if (engine::GameObject* effect = _effect.Get(); effect && effect->ActiveSelf()) {
        for (const auto& widget : _effectWidgets)
            if (engine::UIWidget* found = widget.Get()) found->SetAlpha(extraOpacity);
        for (const auto& widget : cachedStartsWithHero)
            if (engine::UIWidget* found = widget.Get()) found->SetColor(hero);
    }
    if (engine::UITexture* fx = _fxFrame.Get()) fx->SetAlpha(extraOpacity);
    if (engine::UISprite* mark = _spFreeUse.Get()) mark->SetColor(faded(frame));
}

void HeroBigHandler::SetNameAlpha(float alpha) {
    if (engine::UILabel* name = _lbHeroName.Get()) name->SetAlpha(extraOpacity * alpha);
    if (engine::UILabel* type = _lbHeroType.Get()) type->SetAlpha(extraOpacity * alpha);
}

void HeroBigHandler::ShowName(bool show) { Activate(_lbHeroName ? &_lbHeroName->GetGameObject() : nullptr, show); }

void HeroBigHandler::SetDepth(int depth) {
    engine::UISprite* picture = _spHero2DIcon.Get();
    // Read before the loop, because the picture is normally one of the moved sprites. With the
    // picture at 12, the frame at 14 and depth 10, each moves by 20 - 12 = 8, to 20 and 22, which
    // keeps their order.
    const int before = picture ? picture->Depth() : 0;
    for (const auto& sprite : sprites)
        if (engine::UISprite* found = sprite.Get()) found->SetDepth(found->Depth() + 2 * depth - before);
    if (engine::GameObject* effect = _effect.Get(); effect && effect->ActiveSelf()) {
        const int base = picture ? picture->Depth() : 2 * depth;
        // The effect's widgets are numbered again from the picture's new depth, in the sorted
        // order SetEffect stored.
        for (std::size_t k = 0; k < _effectWidgets.size(); ++k)
            if (engine::UIWidget* widget = _effectWidgets[k].Get()) widget->SetDepth(base + static_cast<int>(k));
    }
    if (engine::UITexture* fx = _fxFrame.Get())
        if (const engine::UISprite* frame = _spFrame.Get()) fx->SetDepth(frame->Depth() + 1);
}

// Neighbours are simply the ids one above and one below: 1203 puts 1204 on the right and 1202 on
// the left. The side pictures are filled while hidden, ready for heroEquipShowSkin. The stored
// skin id, the hero id and the decorations are not touched, so SkinID still reports the last
// SetSkin.
void HeroBigHandler::heroEquipSetSkin(int skinID) {
    Init();
    ManagerHero& heroes = ManagerHero::Instance();
    const SingleSkin* current = heroes.GetSkin(skinID);
    const SingleSkin* next = heroes.GetSkin(skinID + 1);
    const SingleSkin* previous = heroes.GetSkin(skinID - 1);
    if (engine::UISprite* right = _spHero2DIconSkinR.Get()) right->GetGameObject().SetActive(false);
    if (engine::UISprite* left = _spHero2DIconSkinL.Get()) left->GetGameObject().SetActive(false);
    if (engine::UISprite* picture = _spHero2DIcon.Get()) picture->GetGameObject().SetActive(true);
    // The screens call this only for a skin that exists.
    if (!current) return;
    SetPicture(_spHero2DIconSkinR.Get(), next ? next->Icon() : current->Icon());
    if (engine::UILabel* name = _lbHeroName.Get()) {
        const SingleHero* hero = current->Hero();
        name->SetText(isShowType && hero ? GetTypeString(static_cast<int>(hero->TypeFlag)) + " " + current->name()
                                         : current->name());
    }
    SetPicture(_spHero2DIcon.Get(), current->Icon());
    SetSelectPicture(current->SelectIcon());
    SetPicture(_spHero2DIconSkinL.Get(), previous ? previous->Icon() : current->Icon());
}

void HeroBigHandler::heroEquipShowSkin(bool isRight, int skinID) {
    if (engine::UISprite* right = _spHero2DIconSkinR.Get()) right->GetGameObject().SetActive(isRight);
    if (engine::UISprite* left = _spHero2DIconSkinL.Get()) left->GetGameObject().SetActive(!isRight);
    if (engine::UISprite* picture = _spHero2DIcon.Get()) picture->GetGameObject().SetActive(false);
    const SingleSkin* skin = ManagerHero::Instance().GetSkin(skinID);
    if (!skin) return;
    // The hidden middle picture gets the new skin too, so it is already right when
    // heroEquipSetSkin shows it again.
    for (engine::UISprite* sprite : {_spHero2DIcon.Get(), _spHero2DIconSkinR.Get(), _spHero2DIconSkinL.Get()})
        SetPicture(sprite, skin->Icon());
    SetSelectPicture(skin->SelectIcon());
}

void HeroBigHandler::SetPadding() {
    for (engine::UISprite* sprite : {_spHero2DIcon.Get(), _spHero2DIconSkinR.Get(), _spHero2DIconSkinL.Get()})
        if (sprite) PanelBase::SetInnerPadding(sprite, 0);
}

std::string HeroBigHandler::GetTypeString(int flag) {
    static constexpr std::uint32_t Flags[] = {EnumHeroTypeFlags::eTank, EnumHeroTypeFlags::eAssassin,
                                    EnumHeroTypeFlags::eMarksman, EnumHeroTypeFlags::eMages};
    // The table's order decides when several flags are set: tank with mage gives tank. Tank takes
    // hero panel text 2 and mage text 5, each then inserted into shop panel text 22.
    for (int i = 0; i < 4; ++i) {
        if ((static_cast<std::uint32_t>(flag) & Flags[i]) == 0) continue;
        const std::string type = GameData::GetUIString(PanelUiDefine::PANEL_HERO, i + 2);
        return GameData::GetUIString(PanelUiDefine::PANEL_SHOP, 22, type);
    }
    return {};
}

} // namespace game
