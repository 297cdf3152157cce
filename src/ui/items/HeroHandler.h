#pragma once

#include "core/QxCoroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "panels/ListRowBases.h"
#include "panels/RowRefs.h"

#include <string>

namespace engine {
struct Color;
class GameObject;
class UILabel;
class UISprite;
class UITexture;
} // namespace engine

namespace game {

// The small hero portrait of lists and player rows: the hero's or a skin's
// icon, the small rank frame, the name, the free-use and "coming" marks, a
// coming-soon mark and, for players, a picture downloaded from an address.
// A list's row copies carry the same parts and values.
class HeroHandler : public BaseHandler, public engine::UICloneable {
public:
    engine::Ref<engine::UISprite> Sprite_heroicon;
    engine::Ref<engine::UISprite> Sprite_frame;  // optional
    engine::Ref<engine::UILabel> Name;
    engine::Ref<engine::GameObject> FreePVP;  // optional; its sprite turns into the "coming" mark
    engine::Ref<engine::GameObject> FreePVE;  // optional
    engine::Ref<engine::GameObject> FreeALL;  // optional
    engine::Ref<engine::GameObject> ComingSoonMark;     // optional
    engine::Ref<engine::UITexture> texture_playericon;  // optional

    // A sort value above this marks a hero still to come.
    static constexpr int ComingSort = 40;
    static constexpr float ComingSoonAlpha = 0.3725f;

    engine::Component* CloneOnto(engine::GameObject& object) const override;

    // The hero's first skin picture and name, rank frame 0.
    void SetHero(int heroID);
    // As above; a sort above 40 shows the "coming" mark.
    void SetHero(int heroID, int heroSort);
    // The skin's picture and name; a skin without a record clears the name.
    void SetSkin(int skinID);
    // Shown as it stands: callers escape names from other players.
    void SetName(const std::string& name);
    // Ranks 0 to 5 show frame rank + 1.
    void SetRank(int rank);
    // 1 PvP, 2 PvE, 3 all; anything else hides the marks.
    void SetFreeUse(int state);
    void SetCoomingSoon(bool value);
    // The picture at `url`, shown while the address is not empty; a new
    // address cancels the download of the previous one. An address set
    // while the portrait is inactive is fetched once it becomes active.
    void SetWebSkin(const std::string& url);
    void SetColor(const engine::Color& color);
    void HideHero();
    void HideName();
    void HideRank();

    int GetHeroID() const { return _heroID; }
    int GetHeroSort() const { return _heroSort; }
    const std::string& WebSkin() const { return _wwwPlayerIcon; }
    // A download is waiting for the portrait to become active.
    bool IsWebSkinPending() const { return _webSkinPending; }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Resolve();
    // Cancels the running download and starts one for the stored address.
    void StartDownload();
    void SetMarkSprite(const char* name);

    int _heroID = 0;
    int _heroSort = 0;
    std::string _wwwPlayerIcon;
    bool _webSkinPending = false;
    QxCoroutine _download;
    RowRefs clonedRefs_;
};

} // namespace game
