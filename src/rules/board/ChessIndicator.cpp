/*
 * Chooses which of a frame's four shape objects is visible, and the layer and height they are
 * drawn at. SetInfo with a data id goes through TypeFor to the overload that switches the shapes;
 * SetLayer works independently of that choice.
 */
#include "rules/board/ChessIndicator.h"

#include <cmath>
#include <string>

#include "rules/board/BoardComponents.h"
#include "rules/board/ModelAssets.h"
#include "design/GameData.h"
#include "design/ModelDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void ChessIndicator::SetActive(bool active)
{
    GetGameObject().SetActive(active);
}

ChessIndicator::Type ChessIndicator::TypeFor(int dataID)
{
    const MonsterGameData* monster = GameData::Instance().GetMonsterData(dataID);
    // A border implies a monster row, so monster can be used unchecked below.
    const ModelGameData* border = monster ? GameData::Instance().GetModelData(monster->borderid) : nullptr;
    if (!border) {
        return Type::Sold1x1;
    }
    const std::string name = ModelAssets::GetAssetName(border->AssetName);
    if (name.starts_with("hrm")) {
        const ModelGameData* model2D = GameData::Instance().GetModelData(monster->modelid2d);
        // The scale is rounded first: 1.5 counts as large, 1.4 does not. A small "hrm" unit gets
        // Sold1x1; Hero1x1 is not chosen here.
        const bool large = model2D && std::lround(model2D->Scale) >= 2;
        return large ? Type::Hero2x2 : Type::Sold1x1;
    }
    if (name.starts_with("brm")) {
        return Type::Sold2x2;
    }
    return Type::Sold1x1;
}

void ChessIndicator::SetInfo(int dataID)
{
    SetInfo(TypeFor(dataID));
}

void ChessIndicator::SetInfo(Type type)
{
    // The order must follow the Type values, which start at 1. Type::None matches no entry and
    // hides all four.
    engine::GameObject* parts[4] = {sold_select1x1, sold_select2x2, hero_select1x1, hero_select2x2};
    for (int i = 0; i < 4; ++i) {
        if (!parts[i]) {
            continue;
        }
        const bool wanted = static_cast<int>(type) == i + 1;
        if (parts[i]->ActiveSelf() != wanted) {
            parts[i]->SetActive(wanted);
        }
    }
}

void ChessIndicator::SetLayer(LayerType layerType)
{
    const int layer = layerType == LayerType::Game ? kGameLayer : kSceneLayer;
    const float height = layerType == LayerType::Game ? 0.0f : 0.6f;
    // Hidden shapes are moved too, so a later SetInfo can switch shape without another SetLayer.
    for (engine::GameObject* part : {sold_select1x1, sold_select2x2, hero_select1x1, hero_select2x2}) {
        if (!part) {
            continue;
        }
        ApplyLayer(*part, layer);
        engine::Transform& transform = part->GetTransform();
        glm::vec3 position = transform.LocalPosition();
        position.y = height;
        transform.SetLocalPosition(position);
    }
}

} // namespace game
