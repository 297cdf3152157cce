#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/UICloneable.h"
#include "panels/ListRowBases.h"
#include "panels/RowRefs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;
} // namespace engine

namespace game {

class QXGridFillBones;

// The large hero card: one skin's picture with its rank frame, name (with
// the hero's type on templates that ask for it), selection picture, lock
// and free-use marks, and three decorations named after the skin (a bone
// set that bends the picture, an effect layer, a frame effect), each
// rebuilt only when its resource name changes. On the hero equipment screen
// it is also the skin carousel (a left and a right neighbour picture).
// A click or long press reaches the screen through the handler's callbacks.
// A list's row copies carry the same parts and settings.
class HeroBigHandler : public BaseHandler, public engine::UICloneable {
public:
    engine::Ref<engine::UISprite> _spHero2DIcon;
    engine::Ref<engine::UISprite> _spHero2DIconSkinR;  // optional
    engine::Ref<engine::UISprite> _spHero2DIconSkinL;  // optional
    engine::Ref<engine::UISprite> _spFrame;            // optional
    engine::Ref<engine::UILabel> _lbHeroName;
    engine::Ref<engine::UILabel> _lbHeroType;  // optional; only its alpha is driven
    engine::Ref<engine::UISprite> _spSelect;   // optional
    engine::Ref<engine::GameObject> _Lock;     // optional
    engine::Ref<engine::UISprite> _spFreeUse;  // optional
    bool isShowType = false;
    bool isInnerCenter = false;
    bool enabledHeroEffect = true;

    static constexpr engine::Color LockedNameColour{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr engine::Color LockedSelectColour{0.094f, 0.094f, 0.094f, 1.0f};
    static constexpr engine::Color SelectColour{0.173f, 0.541f, 1.0f, 1.0f};

    engine::Component* CloneOnto(engine::GameObject& object) const override;

    // Collects the card's sprites, clears the pictures and binds the
    // picture's rebuild hook; later calls do nothing.
    void Init();
    // The hero's skin in slot `skinIndex` (a negative index names a skin by
    // minus its id); nothing without such a skin.
    void SetHero(int heroID, int skinIndex);
    void SetSkin(int skinID);
    // Ranks 0 to 5 show frame rank + 1; other values change nothing.
    void SetRank(int rank);

    bool isLock() const { return _isLock; }
    void isLock(bool value);
    // 0 none, 1 PvP, 2 PvE, 3 all.
    std::uint8_t isFreeUse() const { return _isFreeUse; }
    void isFreeUse(std::uint8_t value);
    bool isSelect() const { return _isSelect; }
    // Shows or hides the selection picture and the three decorations together.
    void isSelect(bool value);
    // True without a picture; false while the picture has no atlas.
    bool isSpriteLoaded() const;

    int HeroID() const { return _heroID; }
    // The shown skin (the data object), 0 before any.
    int SkinID() const;

    void SetNameColor(const engine::Color& color);
    void SetSeletColor(const engine::Color& color);
    // Picture and frame tints, their alphas times the extra opacity.
    void SetColor(const engine::Color& hero, const engine::Color& frame);
    // Re-bases every sprite so that the picture lands on 2 x depth.
    void SetDepth(int depth);
    // Stored for the later colour and alpha calls.
    void SetExtraOpacity(float value) { extraOpacity = value; }
    float ExtraOpacity() const { return extraOpacity; }
    void SetNameAlpha(float alpha);
    void ShowName(bool show);

    // The skin carousel: the current skin in the middle, its neighbours by
    // id at the sides (the current one where there is none).
    void heroEquipSetSkin(int skinID);
    // The sliding picture of a step to `skinID`.
    void heroEquipShowSkin(bool isRight, int skinID);
    // Centres the pictures vertically on their inner area.
    void SetPadding();
    // The type line of the first type flag (tank, assassin, marksman, mage); empty without one.
    static std::string GetTypeString(int flag);

    // The decorations, for the screens' tests.
    QXGridFillBones* BoneGroup() const;
    engine::GameObject* Effect() const;
    const std::vector<engine::Ref<engine::UIWidget>>& EffectWidgets() const { return _effectWidgets; }
    engine::GameObject* FrameEffect() const;
    engine::UITexture* FrameEffectTexture() const;

protected:
    void OnAwake() override;

private:
    void SetBones(int heroID, int skinNumber);
    void SetEffect(int heroID, int skinNumber);
    void SetFrameEffect();
    void SetSelectPicture(int selectIcon);
    // Whether decorations show: the selection picture is active and enabled, or there is none.
    bool DecorationsShown() const;

    // The parts of a row copy, found below it once its children are there.
    RowRefs clonedRefs_;
    std::vector<engine::Ref<engine::UISprite>> sprites;
    float extraOpacity = 1.0f;
    bool _isInit = false;
    bool _isLock = false;
    std::uint8_t _isFreeUse = 0;
    bool _isSelect = false;
    engine::Ref<QXGridFillBones> _boneGroup;
    engine::Ref<engine::GameObject> _boneObject;
    engine::Ref<engine::GameObject> _effect;
    std::vector<engine::Ref<engine::UIWidget>> _effectWidgets;
    engine::Ref<engine::GameObject> _framefxGO;
    engine::Ref<engine::UITexture> _fxFrame;
    std::vector<engine::Ref<engine::UIWidget>> cachedStartsWithHero;
    // The decoration names last found missing, so that showing the same skin
    // again does not ask the file system again. Downloads end before a screen
    // makes its cards, so a card never outlives a name becoming present.
    std::string _missingBones, _missingEffect, _missingFrameEffect;
    int _heroID = 0;
};

} // namespace game
