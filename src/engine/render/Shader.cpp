/*
 * Holds a fixed table of built-in shaders and a registry that turns property names into integer
 * ids. The table is built once, on first use, and building it registers the declared names through
 * PropertyToID, so defaults carry the same ids that later lookups by name get. Find scans the
 * table and returns pointers into it, which stay valid because the table does not change
 * afterwards. The registry only grows, and a mutex guards it.
 */
#include "engine/render/Shader.h"

#include "engine/render/Texture.h"

#include <deque>
#include <map>
#include <mutex>

namespace engine {
namespace {

// Both containers are filled together under the mutex: `ids` leads from name to id, `names` back
// again. Ids start at 1, so the 0 in a default Property matches no registered name. The
// transparent std::less<> lets a string_view be looked up without building a string.
struct PropertyNames {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> ids;
    std::deque<std::string> names;  // index = id - 1; a deque keeps references stable
};

PropertyNames& propertyNames() {
    static PropertyNames instance;
    return instance;
}

Shader::Property prop(std::string_view name, MaterialValue value) {
    return {std::string(name), Shader::PropertyToID(name), std::move(value)};
}

const std::vector<Shader>& builtIns() {
    static const std::vector<Shader> shaders = [] {
        // Typed as a null Texture pointer so that the variant holds its texture alternative even
        // though there is no texture.
        const MaterialValue noTexture = std::shared_ptr<Texture>();
        std::vector<Shader> list;
        list.emplace_back("Tactics/Sprite", DrawMode::Tint, 3000,
                          std::vector{prop("_MainTex", noTexture), prop("_Color", Color::White()), prop("_Opacity", 1.0f),
                                      prop("_AddColor", Color(0, 0, 0, 0)), prop("_Saturation", 1.0f)});
        list.emplace_back("Tactics/Unlit", DrawMode::Tint, 2000,
                          std::vector{prop("_MainTex", noTexture), prop("_Color", Color::White()), prop("_Opacity", 1.0f)});
        list.emplace_back("Tactics/Additive", DrawMode::Additive, 3000,
                          std::vector{prop("_MainTex", noTexture), prop("_TintColor", Color::White()),
                                      prop("_Opacity", 1.0f)});
        list.emplace_back("Tactics/Multiply", DrawMode::Multiply, 3000,
                          std::vector{prop("_MainTex", noTexture), prop("_Color", Color::White())});
        list.emplace_back("Tactics/Clip", DrawMode::Clip, 3000,
                          std::vector{prop("_MainTex", noTexture), prop("_Color", Color::White()), prop("_Opacity", 1.0f),
                                      prop("_Progress", 1.0f)});
        list.emplace_back("Tactics/Liquid", DrawMode::Liquid, 3000,
                          std::vector{prop("_MainTex", noTexture), prop("_Color", Color::White()), prop("_Opacity", 1.0f),
                                      prop("_Progress", 1.0f), prop("_Rotate", 0.0f)});
        list.emplace_back("Hidden/CameraZoom", DrawMode::FullScreen, 5000,
                          std::vector{prop("zoomFactor", 0.0f), prop("offsetX", 0.0f), prop("offsetY", 0.0f)});
        list.emplace_back("Hidden/Blur", DrawMode::FullScreen, 5000, std::vector{prop("_BlurSize", 1.0f)});
        list.emplace_back("Hidden/Copy", DrawMode::FullScreen, 5000, std::vector{prop("_Color", Color::White())});
        // Twins for widgets inside panels clipped by a texture: the panel's
        // rectangle clips them through the draw list; the mask texture is kept
        // on the material for the panel to read.
        const std::size_t plain = list.size();
        // The bound is the size before twins were added, so twins get no twins of their own. Of
        // the 9 plain shaders 6 are not FullScreen; this loop adds 6 entries and the next one 12,
        // which makes 27.
        for (std::size_t i = 0; i < plain; ++i) {
            if (list[i].Mode() == DrawMode::FullScreen) continue;
            // A copy, because the twin extends it and the original must keep its own list. What
            // emplace_back receives below are values too, so they survive the list reallocating.
            auto properties = list[i].Properties();
            properties.push_back(prop("_ClipTex", noTexture));
            properties.push_back(prop("_ClipRange0", glm::vec4(0.0f)));
            properties.push_back(prop("_ClipArgs0", glm::vec4(0.0f)));
            list.emplace_back(list[i].Name() + " (TextureClip)", list[i].Mode(), list[i].RenderQueue(), std::move(properties));
        }
        // Twins for particles and meshes inside clipped panels, clipped by
        // the panel's box in world space (see WorldClip): soft, or by a mask.
        for (std::size_t i = 0; i < plain; ++i) {
            if (list[i].Mode() == DrawMode::FullScreen) continue;
            auto soft = list[i].Properties();
            soft.push_back(prop("_ClipRange0", glm::vec4(0.0f)));
            soft.push_back(prop("_ClipArgs0", glm::vec4(0.0f)));
            // "Tactics/Sprite" becomes "Hidden/Tactics/Sprite (World Clip)" here. The prefix also
            // keeps the masked twin below apart from "Tactics/Sprite (TextureClip)"; with equal
            // names Find would return only the first.
            list.emplace_back("Hidden/" + list[i].Name() + " (World Clip)", list[i].Mode(), list[i].RenderQueue(), std::move(soft));
            // Starts again from the plain properties, not from `soft`, so this twin does not
            // declare _ClipArgs0.
            auto masked = list[i].Properties();
            masked.push_back(prop("_ClipTex", noTexture));
            masked.push_back(prop("_ClipRange0", glm::vec4(0.0f)));
            list.emplace_back("Hidden/" + list[i].Name() + " (TextureClip)", list[i].Mode(), list[i].RenderQueue(), std::move(masked));
        }
        return list;
    }();
    return shaders;
}

} // namespace

Shader::Shader(std::string name, DrawMode mode, int renderQueue, std::vector<Property> properties)
    : name_(std::move(name)), mode_(mode), renderQueue_(renderQueue), properties_(std::move(properties)) {}

const Shader* Shader::Find(std::string_view name) {
    for (const auto& shader : builtIns())
        if (shader.Name() == name) return &shader;
    return nullptr;
}

// The id is the list's length after the name is appended: with three names known, a new one gets
// 4. One lock spans lookup and insertion, so two threads asking for the same new name cannot
// register it twice.
int Shader::PropertyToID(std::string_view name) {
    auto& names = propertyNames();
    std::lock_guard lock(names.mutex);
    if (auto it = names.ids.find(name); it != names.ids.end()) return it->second;
    names.names.emplace_back(name);
    const int id = int(names.names.size());
    names.ids.emplace(std::string(name), id);
    return id;
}

// The reference is used after the lock is released. That holds because names are not removed and
// appending to a deque does not move its elements. An id outside 1..count yields a shared empty
// string.
const std::string& Shader::PropertyName(int id) {
    static const std::string unknown;
    auto& names = propertyNames();
    std::lock_guard lock(names.mutex);
    if (id < 1 || id > int(names.names.size())) return unknown;
    return names.names[std::size_t(id - 1)];
}

const Shader::Property* Shader::FindProperty(int id) const {
    for (const auto& property : properties_)
        if (property.id == id) return &property;
    return nullptr;
}

} // namespace engine
