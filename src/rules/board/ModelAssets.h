#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Material;
class Transform;
} // namespace engine

namespace game {

// What the visuals of board pieces need of the asset manager: instances of
// model templates and the materials of model rows. The scenes subsystem
// installs its asset manager; without one no model is built.
class ModelAssets {
public:
    virtual ~ModelAssets() = default;

    static ModelAssets* Instance();
    static void SetInstance(ModelAssets* assets);

    // The part after the last "/" of a path that begins with "asset/"; empty otherwise.
    static std::string GetAssetName(const std::string& path);

    // A new instance of the template under `parent`, or null when it does not load.
    virtual engine::GameObject* InstantiateObject(const std::string& assetPath, const std::string& assetName,
                                                  engine::Transform* parent) = 0;
    // The shared material, or null when it does not load; pieces take copies.
    virtual std::shared_ptr<engine::Material> LoadMaterial(const std::string& assetPath,
                                                           const std::string& assetName) = 0;

private:
    static ModelAssets* instance_;
};

} // namespace game
