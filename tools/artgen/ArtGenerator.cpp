/*
 * The generator turns a JSON manifest into PNG pictures and the JSON files that describe atlases,
 * materials, models and effects. Run reads the atlases, units, effects and textures in that order
 * and collects every result in memory; only when the whole manifest has passed does it write
 * files, so a manifest error leaves the output folder untouched. Atlas sprites, units with a shape
 * and textures other than backgrounds share drawSprite, while figures are drawn frame by frame.
 * The frame names and node names in the model template must agree with what Run and the template
 * itself produce.
 */
#include "artgen/ArtGenerator.h"

#include "artgen/AtlasPacker.h"
#include "artgen/Painter.h"
#include "artgen/Pictures.h"
#include "engine/core/ResourceStore.h"
#include "engine/render/Image.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <cctype>
#include <functional>
#include <map>
#include <stdexcept>

namespace artgen {
namespace {

using engine::Color;
using engine::Image;
using json = nlohmann::json;

// A manifest error: the run stops and writes nothing.
struct ManifestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing key gives the fallback, but a key that is present with a wrong value throws, so that a
// typing error does not pass as the default colour.
Color colorOf(const json& node, const char* key, Color fallback) {
    if (!node.contains(key)) return fallback;
    const auto& value = node[key];
    if (value.is_string()) {
        const auto text = value.get<std::string>();
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#' &&
            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            // The checks above leave six or eight hex digits, so stoul can neither fail nor exceed
            // 32 bits. With six digits the alpha is added as opaque: "#3C78DC" becomes 0x3C78DC
            // and then 0x3C78DCFF.
            std::uint32_t rgba = std::uint32_t(std::stoul(text.substr(1), nullptr, 16));
            if (text.size() == 7) rgba = (rgba << 8) | 0xFF;
            return Color::FromRgba(rgba);
        }
    }
    throw ManifestError(std::string("\"") + key + "\" must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
}

// Only sizes from the manifest are checked; the fallback is returned as it is. Effects do not come
// through here, since their "size" is a single number.
std::pair<int, int> sizeOf(const json& node, std::pair<int, int> fallback) {
    if (!node.contains("size")) return fallback;
    const auto& s = node["size"];
    if (!s.is_array() || s.size() != 2 || !s[0].is_number_integer() || !s[1].is_number_integer())
        throw ManifestError("\"size\" must be [width, height] in whole pixels");
    const int w = s[0].get<int>(), h = s[1].get<int>();
    if (w < 1 || h < 1 || w > 4096 || h > 4096) throw ManifestError("sizes must lie between 1 and 4096 pixels");
    return {w, h};
}

// The path comes back without an extension, and callers add ".png", ".json" or "_mask" to it. It
// is checked with ".png" on, because CheckPath judges a complete resource path and answers with an
// empty text when it has no objection.
std::string checkedPath(const json& node) {
    if (!node.contains("path") || !node["path"].is_string()) throw ManifestError("every entry needs a \"path\"");
    const auto path = node["path"].get<std::string>();
    const auto problem = engine::ResourceStore::CheckPath(path + ".png");
    if (!problem.empty()) throw ManifestError("path \"" + path + "\": " + problem);
    return path;
}

// A missing key is no error here; a caller that needs the text, as Run does for a sprite's name,
// has to test for an empty result.
std::string text(const json& node, const char* key, const std::string& fallback = {}) {
    if (!node.contains(key)) return fallback;
    if (!node[key].is_string()) throw ManifestError(std::string("\"") + key + "\" must be a text");
    return node[key].get<std::string>();
}

// Alpha is kept, so a darker rim is as opaque as the colour it goes with.
Color darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The shapes a sprite stands on.
void drawShape(Image& image, const std::string& shape, Color color, int w, int h) {
    if (shape == "bar") {
        Painter::Gradient(image, 0, 0, w, h, color, darker(color, 0.7f));
    } else if (shape == "button") {
        // The darker shape goes first and the lighter one covers all but a rim of 2 pixels. The
        // inner radius is 2 smaller to keep the rim even at the corners: at 64 by 64 the radii are
        // 16 and 14.
        Painter::RoundRect(image, 0, 0, w, h, std::min(w, h) / 4, darker(color, 0.6f));
        Painter::RoundRect(image, 2, 2, w - 4, h - 4, std::min(w, h) / 4 - 2, color);
    } else if (shape == "frame") {
        // The last argument grows with the picture but never falls below 2: it is 5 at 64 by 64.
        Painter::RoundRect(image, 0, 0, w, h, std::min(w, h) / 6, color, std::max(2, std::min(w, h) / 12));
    } else if (shape == "icon") {
        // The outer circle stays 1 pixel clear of the edge, and the inner one, 2 pixels smaller,
        // leaves a dark ring.
        Painter::Circle(image, w / 2.0f, h / 2.0f, std::min(w, h) / 2.0f - 1, darker(color, 0.6f));
        Painter::Circle(image, w / 2.0f, h / 2.0f, std::min(w, h) / 2.0f - 3, color);
    } else if (shape == "dot") {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Pixel centres are mapped to the range -1 to 1, and the half pixel keeps the dot
                // symmetrical: 64 pixels across, the first lies at -0.984 and the last at 0.984.
                const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
                // The value is 1 in the middle and 0 from the inscribed ellipse outwards, so the
                // corners are clear. Its square goes into alpha, so halfway out only a quarter of
                // the opacity is left.
                const float fall = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
                image.SetPixel(x, y, Color(color.r, color.g, color.b, color.a * fall * fall));
            }
    } else if (shape == "panel") {
        Painter::RoundRect(image, 0, 0, w, h, std::min(w, h) / 8, color);
    } else if (shape != "none") {
        // "none" is a valid shape that draws nothing, which lets a picture stand alone; any other
        // name stops the run.
        throw ManifestError("unknown shape \"" + shape + "\" (bar, button, frame, icon, dot, panel, none)");
    }
}

// The name serves only the error message. Without a "count" the result is 0.
int countOf(const json& node, const std::string& name) {
    if (!node.contains("count")) return 0;
    if (!node["count"].is_number_integer()) throw ManifestError(name + ": \"count\" is a whole number");
    return node["count"].get<int>();
}

// The sprites of an atlas entry: those listed one by one, then every name of
// each series drawn in the series' style (a picture of a series takes its id
// from each name: "skill_2101" draws skill 2101), so that long icon sets stay
// one line each.
std::vector<json> spritesOf(const json& entry, const std::string& path) {
    std::vector<json> sprites;
    // These sprites are taken unchecked; Run rejects the ones without a name.
    for (const auto& sprite : entry.value("sprites", json::array())) sprites.push_back(sprite);
    for (const auto& series : entry.value("series", json::array())) {
        if (!series.is_object() || !series.contains("names") || !series["names"].is_array())
            throw ManifestError(path + ": a series needs \"names\": [...]");
        for (const auto& name : series["names"]) {
            if (!name.is_string() || name.get<std::string>().empty())
                throw ManifestError(path + ": the names of a series are texts");
            // Each name gets a full copy of the series, so shape, colour, picture and size carry
            // over. A series with "shape": "icon" and the names "a" and "b" becomes two icon
            // sprites that differ only in "name".
            json sprite = series;
            sprite.erase("names");
            const std::string text = name.get<std::string>();
            sprite["name"] = text;
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

// One frame of a unit: a body with head and weapon arm, moved by the state and frame.
Image drawUnitFrame(int emblem, Color color, const std::string& state, int frame, int frames, int w, int h) {
    Image image(w, h);
    // The phase runs from 0 in the first frame to 1 in the last: five frames give 0, 0.25, 0.5,
    // 0.75 and 1. A single frame stays at 0, which also avoids a division by zero.
    const float phase = frames > 1 ? float(frame) / float(frames - 1) : 0.0f;
    // A full sine wave over the frames, so the last frame is back at the pose of the first and the
    // state can loop. At a height of 128 the swing is 3.84, cut to 3 whole pixels.
    const float bob = state == "idle" || state == "walk" ? std::sin(phase * 6.2832f) * h * 0.03f : 0.0f;
    // Half a wave: the body is furthest forward in the middle and back in place at the end. The
    // rfind at position 0 tests for a beginning, so every state whose name starts with "skill"
    // lunges too.
    const float lunge = state == "attack" || state.rfind("skill", 0) == 0 ? std::sin(phase * 3.1416f) * w * 0.12f : 0.0f;
    const float fall = state == "die" ? phase : 0.0f;
    // A dying body shrinks to half its height. Since bodyY is counted up from the lower edge, its
    // foot stays put while the top and the head sink.
    const int bodyW = w / 2, bodyH = int(h * 0.45f * (1.0f - fall * 0.5f));
    // For an idle first frame of 96 by 128 the body is 48 by 57, with its corner at x 24 and y 128
    // - 57 - 10 = 61.
    const int bodyX = (w - bodyW) / 2 + int(lunge), bodyY = h - bodyH - h / 12 + int(bob);
    // The shadow is drawn first, so that the body covers it, and it does not follow the bob or the
    // lunge.
    Painter::Circle(image, w / 2.0f, h - h / 24.0f, w * 0.3f, Color(0, 0, 0, 0.3f));  // shadow
    Painter::RoundRect(image, bodyX, bodyY, bodyW, bodyH, bodyW / 5, color);
    Painter::Circle(image, bodyX + bodyW / 2.0f, bodyY - h * 0.1f, w * 0.16f, Color::FromRgba(0xF0D2B4FF));
    // The sine is subtracted from y below, so a larger angle lifts the hand. An attack swings from
    // 0.3 to 1.9, while a hit starts lowered at -0.6 and ends at -0.2.
    const float armAngle = (state == "hit" || state == "knockback" ? -0.6f : 0.3f) + phase * (state == "attack" ? 1.6f : 0.4f);
    Painter::Circle(image, bodyX + bodyW + std::cos(armAngle) * w * 0.12f, bodyY + bodyH * 0.3f - std::sin(armAngle) * h * 0.1f,
                    w * 0.07f, Color::FromRgba(0xDCDCDCFF));
    // The kind of figure shows as an emblem on its chest, not as its name.
    if (emblem > 0) {
        // The emblem takes three quarters of the shorter side of the body and sits a third of the
        // way down the free height: on a body of 48 by 57 it is 36 pixels wide. An emblem of 0,
        // the default, draws none.
        const int size = std::min(bodyW, bodyH) * 3 / 4;
        Pictures::Draw(image, {"emblem", emblem, Color::White(), 0, false, {}}, float(bodyX + (bodyW - size) / 2),
                       float(bodyY + (bodyH - size) / 3), float(size), float(size));
    }
    return image;
}

// The model template of a unit: the instance carries the animator (its
// states overridden by the sheet's frames), its first child is the model with
// the mesh that shows the frames and the attach points effects hang on.
// The battle cameras look at the figures from +z (the local player's side of
// the board), that is at the back of a quad: the quad is laid out mirrored
// along x (a negative width), so that the sheet reads the right way round.
json modelTemplate(const std::string& modelPath, const std::string& sheetPath, const json& states, int w, int h) {
    // 100 pixels make one unit, the same scale as pixelsPerUnit in the atlas, so a sheet frame of
    // 96 by 128 becomes a quad of 0.96 by 1.28.
    const float width = float(w) / 100.0f, height = float(h) / 100.0f;
    json overrides = json::object();
    // Only the state's name is used, as a prefix: "idle" asks for the frames beginning with
    // "idle_", which Run names "idle_00" and so on. The path "model/body" must match the names of
    // the child nodes below; renaming either side alone would cut the animation off from its mesh.
    for (const auto& [state, count] : states.items())
        overrides[state] = {{"frames", sheetPath + ".json#" + state + "_"}, {"frameRate", 8}, {"path", "model/body"}};
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path becomes the
    // name.
    const std::string name = modelPath.substr(modelPath.rfind('/') + 1);
    return {
        {"name", name},
        {"components", {{{"type", "Animator"}, {"controller", "unit"}, {"overrides", overrides}}}},
        {"children",
         {{{"name", "model"},
           {"children",
            {{{"name", "body"},
              {"components",
               {{{"type", "SkinnedMeshRenderer"},
                 {"mesh", "quad"},
                 {"size", {-width, height}},
                 {"offset", {0.0f, height / 2, 0.0f}},
                 {"material", {{"shader", "Tactics/Sprite"}, {"texture", sheetPath + ".png"}}}}}}},
             {{"name", "HP_head"}, {"position", {0.0f, height * 0.85f, 0.0f}}},
             {{"name", "HP_weapon_L"}, {"position", {-width * 0.35f, height * 0.45f, 0.0f}}},
             {{"name", "HP_weapon_R"}, {"position", {width * 0.35f, height * 0.45f, 0.0f}}},
             {{"name", "bip01"}, {"position", {0.0f, 0.0f, 0.0f}}}}}}}},
    };
}

// An effect template: a particle burst (or a steady stream for effects that
// last as long as what carries them) of soft dots in the effect's colour.
json effectTemplate(const std::string& effectPath, Color color, bool looping, float size) {
    const std::string name = effectPath.substr(effectPath.rfind('/') + 1);
    json particles = {{"type", "ParticleSystem"},
                      {"duration", 1.0f},
                      {"looping", looping},
                      {"startLifetime", {0.3f, 0.6f}},
                      {"startSpeed", {0.5f, 1.5f}},
                      {"startSize", {size * 0.5f, size}},
                      {"startColor", {color.r, color.g, color.b, color.a}},
                      {"maxParticles", 64},
                      {"shape", "sphere"},
                      {"shapeRadius", size * 0.5f},
                      {"colorOverLifetime", {{"from", {1, 1, 1, 1}}, {"to", {1, 1, 1, 0}}}},
                      {"playOnAwake", true}};
    // A steady stream of 24 a second with lifetimes up to 0.6 seconds keeps about 14 particles
    // alive, and the single burst makes 24; both stay well under maxParticles.
    if (looping) particles["rateOverTime"] = 24;
    else {
        particles["rateOverTime"] = 0;
        particles["bursts"] = {{{"time", 0}, {"count", 24}}};
    }
    // All effects share one dot texture at a fixed path, so the manifest or the existing resources
    // have to supply it; only the start colour tells effects apart in hue.
    return {{"name", name},
            {"components",
             {particles,
              {{"type", "ParticleSystemRenderer"},
               {"material", {{"shader", "Tactics/Additive"}, {"texture", "art/fx/soft_dot.png"}, {"renderQueue", 3000}}}}}}};
}

} // namespace

bool ArtGenerator::Run(const std::string& manifestText, const std::filesystem::path& outputRoot) {
    // Results of an earlier run are dropped first, so the error and the list of files always
    // belong to the latest one.
    error_.clear();
    written_.clear();
    struct Output {
        std::string path;  // resource path with extension
        Image image;
        std::string atlasJson;  // the atlas or model template; empty for a plain texture
    };
    // The outputs wait here until the whole manifest has been read. An empty image means that only
    // JSON is written, and an empty text means that only a PNG is.
    std::vector<Output> outputs;
    try {
        const json manifest = json::parse(manifestText);
        // The pictures and extras run in parallel: extras[i] belongs to pictures[i], so callers
        // must add to both together.
        auto addAtlas = [&](const std::string& path, std::vector<std::pair<std::string, Image>> pictures,
                            const std::vector<json>& extras) {
            std::vector<std::pair<int, int>> sizes;
            for (const auto& [name, picture] : pictures) sizes.emplace_back(picture.Width(), picture.Height());
            int pageW = 0, pageH = 0;
            // The placements are used by index below, one for each size, and the call also sets
            // the page's width and height.
            const auto placements = AtlasPacker::Pack(sizes, 2, pageW, pageH);
            Image page(pageW, pageH);
            json sprites = json::array();
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                page.Blit(pictures[i].second, placements[i].x, placements[i].y);
                json entry = {{"name", pictures[i].first}, {"x", placements[i].x}, {"y", placements[i].y},
                              {"w", sizes[i].first}, {"h", sizes[i].second}};
                // The extras are copied in last, so a key that is also set above would replace the
                // packed position.
                for (const auto& [key, value] : extras[i].items()) entry[key] = value;
                sprites.push_back(entry);
            }
            const std::string file = path.substr(path.rfind('/') + 1);
            // The texture is named without its folder, because the page is written beside its
            // atlas under the same path.
            json atlas = {{"texture", file + ".png"}, {"pixelsPerUnit", 100}, {"sprites", sprites}};
            outputs.push_back({path, std::move(page), atlas.dump(1)});
        };

        // A section that is missing counts as empty. A manifest that is not an object makes value
        // throw, and that ends in the handler for damaged JSON.
        for (const auto& entry : manifest.value("atlases", json::array())) {
            const std::string path = checkedPath(entry);
            std::vector<std::pair<std::string, Image>> pictures;
            std::vector<json> extras;
            for (const auto& sprite : spritesOf(entry, path)) {
                const std::string name = text(sprite, "name");
                if (name.empty()) throw ManifestError(path + ": every sprite needs a \"name\"");
                const auto [w, h] = sizeOf(sprite, {64, 64});
                pictures.emplace_back(name, drawSprite(sprite, name, w, h));
                json extra = json::object();
                // Border and pivot are passed on to the atlas as they stand in the manifest.
                if (sprite.contains("border")) extra["border"] = sprite["border"];
                if (sprite.contains("pivot")) extra["pivot"] = sprite["pivot"];
                extras.push_back(extra);
            }
            addAtlas(path, std::move(pictures), extras);
        }
        for (const auto& unit : manifest.value("units", json::array())) {
            const std::string path = checkedPath(unit);
            const auto [w, h] = sizeOf(unit, {96, 128});
            const Color color = colorOf(unit, "color", Color::FromRgba(0x3C78DCFF));
            // The test is needed here because figures are drawn without drawSprite, which makes
            // the same check for sprites.
            if (unit.contains("label") || unit.contains("tag"))
                throw ManifestError(path + ": a unit shows no words; its \"emblem\" tells it apart");
            if (unit.contains("emblem") && !unit["emblem"].is_number_integer())
                throw ManifestError(path + ": \"emblem\" is a whole number");
            const int emblem = unit.value("emblem", 0);
            std::vector<std::pair<std::string, Image>> pictures;
            std::vector<json> extras;
            const json states = unit.value("states", json::object());
            // The JSON object holds its keys sorted, so the states come in alphabetical order and
            // not in the manifest's.
            for (const auto& [state, count] : states.items()) {
                // The upper limit also keeps frame numbers to two digits, 00 to 63, so the names
                // sort in playing order.
                if (!count.is_number_integer() || count.get<int>() < 1 || count.get<int>() > 64)
                    throw ManifestError(path + ": frame counts lie between 1 and 64");
                // With a "shape", all frames of the unit look alike, since drawSprite is told
                // neither the state nor the frame.
                for (int f = 0; f < count.get<int>(); ++f) {
                    char name[64];
                    std::snprintf(name, sizeof name, "%s_%02d", state.c_str(), f);
                    // A unit that is no figure (a board frame, a trap) is drawn as a sprite shape.
                    pictures.emplace_back(name, unit.contains("shape")
                                                    ? drawSprite(unit, path, w, h)
                                                    : drawUnitFrame(emblem, color, state, f, count.get<int>(), w, h));
                    // All frames share one pivot, so the figure keeps its place while the frames
                    // change.
                    extras.push_back({{"pivot", {0.5, 0.0}}});
                }
            }
            addAtlas(path, std::move(pictures), extras);
            if (unit.contains("material")) {
                // The model's material and its mask variant (the 3D models swap between them).
                const std::string materialPath = checkedPath({{"path", unit["material"]}});
                // Unlike the atlas, a material names its texture by the full path, as it may lie
                // in another folder.
                const json material = {{"shader", "Tactics/Sprite"}, {"texture", path + ".png"}};
                outputs.push_back({materialPath, Image(), material.dump(1)});
                // The mask is a copy that differs only in its colour, so both variants always show
                // the same sheet.
                json mask = material;
                mask["colors"] = {{"_Color", "#C0C0C0FF"}};
                outputs.push_back({materialPath + "_mask", Image(), mask.dump(1)});
            }
            if (unit.contains("model")) {
                const std::string modelPath = checkedPath({{"path", unit["model"]}});
                outputs.push_back({modelPath, Image(), modelTemplate(modelPath, path, states, w, h).dump(1)});
            }
        }
        for (const auto& effect : manifest.value("effects", json::array())) {
            const std::string path = checkedPath(effect);
            const Color color = colorOf(effect, "color", Color::FromRgba(0xFFFFFFFF));
            // The type is tested before value reads it, so the message can name the effect instead
            // of reporting damaged JSON.
            if (effect.contains("looping") && !effect["looping"].is_boolean())
                throw ManifestError(path + ": \"looping\" must be true or false");
            if (effect.contains("size") && !effect["size"].is_number())
                throw ManifestError(path + ": \"size\" of an effect is its particle size in world units");
            const float size = effect.value("size", 0.3f);
            if (size <= 0.0f || size > 10.0f) throw ManifestError(path + ": effect sizes lie above 0 and up to 10");
            outputs.push_back({path, Image(), effectTemplate(path, color, effect.value("looping", false), size).dump(1)});
        }
        for (const auto& texture : manifest.value("textures", json::array())) {
            const std::string path = checkedPath(texture);
            const auto [w, h] = sizeOf(texture, {256, 256});
            const Color color = colorOf(texture, "color", Color::FromRgba(0x304060FF));
            Image image(w, h);
            const std::string shape = text(texture, "shape", "background");
            if (shape == "background") {
                Painter::Gradient(image, 0, 0, w, h, color, darker(color, 0.4f));
                // Six faint discs lie across the gradient from 15 to 85 percent of the width,
                // their height stepping through 20, 30 and 40 percent and starting over.
                for (int i = 0; i < 6; ++i)
                    Painter::Circle(image, w * (0.15f + 0.14f * i), h * (0.2f + 0.1f * (i % 3)), std::min(w, h) * 0.08f,
                                    Color(1, 1, 1, 0.06f));
                // A background names itself nowhere: its name, even as a
                // small tag, stood under the texts of the screens over it.
                if (texture.contains("label") || texture.contains("tag"))
                    throw ManifestError(path + ": a background shows no words");
            } else {
                // Words need no test in this branch, since drawSprite refuses them. It gets the
                // last part of the path as the name from which a picture's id is read.
                image = drawSprite(texture, path.substr(path.rfind('/') + 1), w, h);
            }
            outputs.push_back({path, std::move(image), {}});
        }
    } catch (const json::exception& error) {
        // Parsing errors and wrong types met by the JSON library end here, the checks of this code
        // in the handler below; both return before any file is touched.
        error_ = std::string("the manifest is damaged: ") + error.what();
        return false;
    } catch (const ManifestError& error) {
        error_ = error.what();
        return false;
    }
    // From here on a failure stops at the file concerned. Files finished before it stay on disk
    // and remain listed in written_.
    for (const auto& output : outputs) {
        const auto png = outputRoot / (output.path + ".png");
        if (!output.image.Empty()) {
            if (!output.image.SavePng(png)) {
                error_ = "cannot write " + png.string();
                return false;
            }
            written_.push_back(output.path + ".png");
        }
        if (output.atlasJson.empty()) continue;
        const auto atlas = outputRoot / (output.path + ".json");
        std::error_code renameError;
        // The text goes into a ".part" file that then replaces the target by renaming, so a failed
        // write does not leave a half-written file under the final name.
        const auto temporary = atlas.string() + ".part";
        // The error code is not read here: if the folder could not be made, opening the file fails
        // and is reported below.
        std::filesystem::create_directories(atlas.parent_path(), renameError);
        {
            // The inner block closes the stream, and so flushes it, before the file is renamed.
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << output.atlasJson;
            if (!out) {
                error_ = "cannot write " + atlas.string();
                return false;
            }
        }
        std::filesystem::rename(temporary, atlas, renameError);
        if (renameError) {
            error_ = "cannot write " + atlas.string() + ": " + renameError.message();
            return false;
        }
        written_.push_back(output.path + ".json");
    }
    return true;
}

// The id is the last run of digits in the name, wherever it stands: "skill_2101" gives 2101,
// "icon_12_big" gives 12 and "hero3_07" gives 7. A name without digits gives 0.
int ArtGenerator::IdOf(const std::string& name) {
    // The first loop moves end to just past the last digit, the second moves start back to the
    // first digit of that run. The casts matter because isdigit is undefined for negative char
    // values.
    std::size_t end = name.size();
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    std::size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    // More than nine digits also give 0: nine always fit an int, so stoi cannot throw.
    if (start == end || end - start > 9) return 0;
    return std::stoi(name.substr(start, end - start));
}

// A sprite: its shape and the picture of what it is over it. It prints no
// words, not its name and not its id: a player reads neither off an icon.
Image ArtGenerator::drawSprite(const json& sprite, const std::string& name, int w, int h) {
    // Either key is refused even when its value is empty, because only its presence is tested.
    for (const char* words : {"label", "tag"})
        if (sprite.contains(words))
            throw ManifestError(name + ": a sprite prints no words (\"" + words +
                                "\"); its \"picture\" tells it apart by shape and colour");
    Image image(w, h);
    const Color color = colorOf(sprite, "color", Color::FromRgba(0x8090A0FF));
    // The shape is drawn first and the picture over it. Without a "shape" the sprite stands on a
    // panel.
    drawShape(image, text(sprite, "shape", "panel"), color, w, h);
    if (sprite.contains("picture")) {
        const int id = IdOf(name);
        const std::string kind = text(sprite, "picture");
        // The kind is checked before the variant, whose valid names depend on it.
        if (!Pictures::Known(kind)) throw ManifestError(name + ": unknown picture \"" + kind + "\"");
        if (sprite.contains("open") && !sprite["open"].is_boolean()) throw ManifestError(name + ": \"open\" is true or false");
        if (sprite.contains("variant") && !Pictures::KnownVariant(kind, text(sprite, "variant")))
            throw ManifestError(name + ": a " + kind + " has no variant \"" + text(sprite, "variant") + "\"");
        // Without a "pictureColor" the picture takes the colour of the shape under it.
        Picture picture{kind, id, colorOf(sprite, "pictureColor", color), countOf(sprite, name), sprite.value("open", false),
                        text(sprite, "variant")};
        // A picture on a frame or button stands inside its rim.
        const float inset = sprite.contains("inset") && sprite["inset"].is_number() ? sprite["inset"].get<float>() : 0.0f;
        // The inset is taken off on all four sides: with 6 on a sprite of 64 by 64 the picture
        // starts at 6 and is 52 wide. A missing inset, or one that is no number, counts as 0.
        Pictures::Draw(image, picture, inset, inset, float(w) - 2 * inset, float(h) - 2 * inset);
    }
    return image;
}

} // namespace artgen
