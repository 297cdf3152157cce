#pragma once

#include "engine/render/Color.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Texture;

// A material property value: a float, a colour, a vector or a texture.
using MaterialValue = std::variant<float, Color, glm::vec4, std::shared_ptr<Texture>>;

// How the device draws what a shader describes. Our shaders are a small,
// fixed set of these modes; materials pick one by shader name.
enum class DrawMode {
    Tint,       // texture times colour, alpha blended; "_AddColor" adds a colour,
                // "_Saturation" 1 keeps the colours and 0 draws grey (a dead piece)
    Additive,   // texture times colour, added to what is there
    Multiply,   // texture times what is there
    Clip,       // like Tint, but only the part of each triangle with u <= "_Progress"
    Liquid,     // like Tint, but only below a liquid surface: "_Progress" is the fill
                // level from the bottom of the texture, "_Rotate" the surface's tilt in degrees
    FullScreen, // a post-process pass over a camera's image (zoom, blur, copy)
};

// A named shader: its draw mode, the render queue its materials start with,
// and the properties it declares with their defaults. Materials "have" a
// property when their shader declares it or when it was set on them.
//
// Built-in shaders (looked up with Find):
//   "Tactics/Sprite"     Tint; _MainTex, _Color, _Opacity, _AddColor, _Saturation   (queue 3000)
//   "Tactics/Unlit"      Tint; _MainTex, _Color, _Opacity                           (queue 2000)
//   "Tactics/Additive"   Additive; _MainTex, _TintColor, _Opacity                   (queue 3000)
//   "Tactics/Multiply"   Multiply; _MainTex, _Color                                 (queue 3000)
//   "Tactics/Clip"       Clip; _MainTex, _Color, _Opacity, _Progress                (queue 3000)
//   "Tactics/Liquid"     Liquid; _MainTex, _Color, _Opacity, _Progress, _Rotate     (queue 3000)
//   "Hidden/CameraZoom"  FullScreen; zoomFactor, offsetX, offsetY
//   "Hidden/Blur"        FullScreen; _BlurSize
//   "Hidden/Copy"        FullScreen; _Color
// and for each drawing shader a twin "<name> (TextureClip)" that also declares
// _ClipTex, _ClipRange0 and _ClipArgs0 (the UI kit's texture-clipped panels),
// and two clipping twins for renderers inside clipped panels (WorldClip):
// "Hidden/<name> (World Clip)" with _ClipRange0 and _ClipArgs0, and
// "Hidden/<name> (TextureClip)" with _ClipTex and _ClipRange0.
class Shader {
public:
    struct Property {
        std::string name;
        int id = 0;
        MaterialValue defaultValue;
    };

    // The shader of that name, or none (the caller logs what it needed it for).
    static const Shader* Find(std::string_view name);
    // The engine-wide id of a property name; the same name always gives the same id.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    const std::string& Name() const { return name_; }
    DrawMode Mode() const { return mode_; }
    int RenderQueue() const { return renderQueue_; }
    const std::vector<Property>& Properties() const { return properties_; }
    const Property* FindProperty(int id) const;

    Shader(std::string name, DrawMode mode, int renderQueue, std::vector<Property> properties);

private:
    std::string name_;
    DrawMode mode_;
    int renderQueue_;
    std::vector<Property> properties_;
};

} // namespace engine
