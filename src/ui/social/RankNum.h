#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "panels/RowRefs.h"

#include <string>
#include <vector>

namespace engine {
class UISprite;
}

namespace game {

// A rank drawn with digit sprites: element 0 is the ones digit, 1 the tens,
// 2 the hundreds. With n sprites it shows ranks 1 to 10^n - 1; any other
// rank hides every digit rather than show a truncated number.
class RankNum : public engine::Component, public engine::UICloneable {
public:
    // The atlas of the digit sprites.
    static constexpr const char* Atlas = "art/atlas/social.json";

    std::vector<engine::Ref<engine::UISprite>> spRank;

    void SetInfo(int rank);
    void SetSpRankActive(bool active);
    static std::string RankNumSprite(int digit);

    // A list's row copies, with their own digit sprites.
    engine::Component* CloneOnto(engine::GameObject& object) const override;

private:
    RowRefs clonedRefs_;
};

} // namespace game
