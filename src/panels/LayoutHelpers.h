#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The client language modes and their codes (the design data's folders).
enum class eLanguageMode { BIG5 = 0, ENG = 1, JP = 2, CHS = 3, KOR = 4, ID = 5, THAI = 6, MAX = 7 };

// The client's language mode as the application state keeps it: set up
// from the GameLanguage setting, of which only BIG5, ENG and ID are
// offered. Until the application-wide state exists it lives here.
class LanguageState {
public:
    static eLanguageMode languageMode();
    static void SetLanguageMode(eLanguageMode mode);
    // "big5", "en", "jp", "cn", "ko", "id"; empty for a mode without one.
    static std::string_view Code(eLanguageMode mode);
    static bool isCanUseLanguage(eLanguageMode mode);
    // The mode of the setting's code becomes the mode; one not offered is
    // replaced by ENG and the setting rewritten to "en"; an unknown code
    // keeps the mode.
    static void SetupLanguage();
};

// Places its object for the phone layout when it wakes (the record is
// applied as it is, an all-zero one included).
class PlatformUILocation : public engine::Component {
public:
    struct Location {
        glm::vec3 position{0.0f};
        glm::vec3 rotation{0.0f};
        glm::vec3 scale{0.0f};
        bool Empty() const;
    };
    enum class PlatformEmulation { None = 0, Mobile = 1, Standalone = 2 };

    Location mobile;
    Location standalone;
    PlatformEmulation tmp_platformEmulation = PlatformEmulation::None;

    const Location& location() const { return mobile; }
    void setLocation(const Location& value) { mobile = value; }
    void Apply(const Location& at);

protected:
    void Awake() override;
};

// Shows or hides objects by the client language each time it is enabled.
class LangActiveObject : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objects;
    bool English = true;
    bool ChineseTraditional = true;
    bool ChineseSimplified = true;
    bool Korean = true;
    bool Japanese = true;
    bool Indonesia = true;

protected:
    void OnEnable() override;
};

// Shrinks a screen to `_ratio` once, on a display narrower (in UI units)
// than its root's design width.
class AdjustPanelScale : public engine::Component {
public:
    float _ratio = 0.9f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void TryAdjust();
};

// Routes a phone's call audio to the speaker; nothing to do on this platform.
class iPhoneSpeaker : public engine::Component {
public:
    static void ForceToSpeaker() {}
};

// The authoring project's atlas configuration: a stored data asset that no
// run-time code reads, kept as its type.
struct ConfigAtlas {
    static constexpr const char* CONFIG_PATH = "Assets/Game/conf/atlas_config.asset";
    struct SpriteData {
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;
        int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
    };
    struct AtlasData {
        std::string Name;
        std::vector<SpriteData> Sprites;
    };
    std::vector<AtlasData> AtlasList;
};

} // namespace game
