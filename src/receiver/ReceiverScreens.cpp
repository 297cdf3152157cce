/*
 * Gives message handlers a lobby to call whether or not a real one exists: one shared slot holds
 * what the lobby scene installed, and Get fills an empty slot with a default that logs the calls
 * it receives.
 */
#include "receiver/ReceiverScreens.h"

#include "core/Log.h"

namespace game {

namespace {

class LoggingLobbyServices final : public ILobbyServices {
public:
    void SetLobbyShowType(int type) override { Log::Info("SetLobbyShowType {0} without a lobby home", type); }
    void UpdateHeroList() override { Log::Info("UpdateHeroList without a lobby"); }
    void UpdateMissionList() override { Log::Info("UpdateMissionList without a lobby"); }
    void NeedUpdateHeroList() override { Log::Info("NeedUpdateHeroList without a lobby"); }
    void ChooseHeroID(std::int32_t heroID) override { Log::Info("ChooseHeroID {0} without a lobby", heroID); }
};

std::shared_ptr<ILobbyServices>& Installed()
{
    static std::shared_ptr<ILobbyServices> installed;
    return installed;
}

} // namespace

void ILobbyServices::ShowItemPack() { Log::Info("ShowItemPack without a lobby item-pack page"); }

void ILobbyServices::SetChoiceID(std::int32_t choiceID) { Log::Info("ChoiceID {0} without a choice screen", choiceID); }

ILobbyServices& ILobbyServices::Get()
{
    auto& installed = Installed();
    // Built on demand, so installing null just empties the slot and the next Get makes a new
    // default. A reference returned earlier goes stale once Install drops the last owner of its
    // object.
    if (!installed) installed = std::make_shared<LoggingLobbyServices>();
    return *installed;
}

void ILobbyServices::Install(std::shared_ptr<ILobbyServices> lobby) { Installed() = std::move(lobby); }

} // namespace game
