#include "battle/ReportPlayerServices.h"

namespace game {

namespace {

// A client without player data: a new player whose result goes nowhere.
class NoPlayer final : public ReportPlayerServices {
public:
    int Level() const override { return 0; }
    std::int64_t Exp() const override { return 0; }
    std::int64_t ExpTop() const override { return 0; }
    int RankScore() const override { return 0; }
    int EnterScore() const override { return 0; }
    void MarkBattleEntered() override {}
    bool IsStageFinish(int) const override { return false; }
    void SetLastCompleteStage(int) override {}
};

std::shared_ptr<ReportPlayerServices>& Installed()
{
    // Built on first call, so even another file's static initializer can install.
    static std::shared_ptr<ReportPlayerServices> services;
    return services;
}

} // namespace

ReportPlayerServices& ReportPlayerServices::Instance()
{
    static NoPlayer none;
    if (const auto& installed = Installed())
        return *installed;
    return none;
}

void ReportPlayerServices::Install(std::shared_ptr<ReportPlayerServices> services)
{
    // Drops this slot's share of the previous object; a reference kept from Instance() may dangle
    // afterwards.
    Installed() = std::move(services);
}

} // namespace game
