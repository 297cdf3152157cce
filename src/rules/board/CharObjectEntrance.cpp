#include "rules/board/CharObject.h"

#include "rules/board/BoardComponents.h"
#include "effects/EffectObject.h"
#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LayerMask.h"

namespace game {
namespace {

constexpr int kIntoAnim = 5;

// Moves an object and those below it that are on layer `from` to layer `to`.
// Parts on another layer keep it: a unit frame hung on the border may be
// shown with the scenery, and must be again when the entrance is over.
void MoveLayer(engine::GameObject& object, int from, int to)
{
    if (object.Layer() == from) {
        object.SetLayer(to);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        MoveLayer(*object.ChildAt(i), from, to);
    }
}

} // namespace

void CharObject::V_OnAnimState(int animHash)
{
    if (animHash == GetAnimHash(kIntoAnim)) {
        ShowEntranceOverBoard();
    }
    PlayAnimStateSound(animHash);
}

void CharObject::ShowEntranceOverBoard()
{
    engine::GameObject* model = Model3D();
    const int game = engine::LayerMask::NameToLayer("Game");
    const int ui3D = engine::LayerMask::NameToLayer("UI3D");
    if (!model || game < 0 || ui3D < 0 || model->Layer() != game) {
        return;
    }
    MoveLayer(*model, game, ui3D);
    const MonsterGameData* row = GameData::Instance().GetMonsterData(dataID());
    engine::Transform* point = GetEffectHP(EffectPositionType::Default_3D);
    if (row && row->intofx > 0 && !ClientPrefs::HighPerformanceMode() && point) {
        // An entrance restarted before its end would otherwise leave the
        // first effect running for good.
        engine::Object::Destroy(intoFx_.Get());
        intoFx_ = EffectObject::CreateEffect(row->intofx, point);
        if (engine::GameObject* effect = intoFx_.Get()) {
            effect->SetActive(true);
            ApplyLayer(*effect, ui3D);
        }
    }
    if (engine::GameObject* border = Border()) {
        MoveLayer(*border, game, ui3D);
    }
}

void CharObject::V_OnAnimEnd(int /*animHash*/)
{
    engine::GameObject* model = Model3D();
    if (!model) {
        return;
    }
    const int game = engine::LayerMask::NameToLayer("Game");
    const int ui3D = engine::LayerMask::NameToLayer("UI3D");
    if (game >= 0 && ui3D >= 0 && model->Layer() == ui3D) {
        MoveLayer(*model, ui3D, game);
        if (engine::GameObject* border = Border()) {
            MoveLayer(*border, ui3D, game);
        }
    }
    if (intoFx_) {
        engine::Object::Destroy(intoFx_.Get());
        intoFx_ = nullptr;
    }
}

} // namespace game
