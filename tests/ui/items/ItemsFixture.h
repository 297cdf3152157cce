#pragma once

#include "panels/MsgboxTestWorld.h"

#include "engine/render/Color.h"
#include "engine/templates/TemplateLibrary.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "ui/items/ItemComponents.h"

#include <cmath>
#include <string>

namespace items_testing {

// The panel world with the sample design data, the item components
// registered and the sample weapons and runes, none owned.
class ItemsTest : public panel_testing::MsgboxTestWorld {
protected:
    ItemsTest() {
        game::RegisterItemComponents(engine::ComponentRegistry::Shared());
        game::ManagerWeapon::Instance().Reload();
        game::ManagerRune::Instance().Reload();
    }
    ~ItemsTest() override {
        game::ManagerWeapon::Instance().Clear();
        game::ManagerRune::Instance().Clear();
    }

    // An instance of a part template ("gui/parts/...") under the UI root.
    template <class T>
    T* Part(const std::string& name) {
        engine::GameObject* object = engine::TemplateLibrary::Shared().Instantiate("gui/parts/" + name, &root->GetTransform());
        if (!object) return nullptr;
        object->SetLayer(UILayer);
        return object->GetComponent<T>();
    }
    static void Own(int weaponID, int count) { game::ManagerWeapon::Instance().GetItem(weaponID)->Count(count); }
    static void OwnRune(int runeID, int count) { game::ManagerRune::Instance().GetItem(runeID)->Count = count; }
    // The colours agree to within rounding (the alpha too).
    static bool Same(const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
               std::abs(a.a - b.a) < 1e-3f;
    }
    // Steps whole frames until `seconds` have passed.
    void Seconds(double seconds) { Run(static_cast<int>(seconds * 30.0 + 0.5)); }
};

} // namespace items_testing
