// A mailbox of 144,000 mails, as message 97 brings them at login and again
// as updates of mails already there: each mail is found by its number.
// Goal: the whole mailbox applied, and applied again, in well under a second
// (the search by list took over 90 s).
#include "player/social/ManagerMail.h"
#include "player/social/SocialApply.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace game {
namespace {

std::vector<PlayerApply::MailEntry> Mailbox(std::size_t count)
{
    std::vector<PlayerApply::MailEntry> entries(count);
    for (std::size_t i = 0; i < count; ++i) {
        entries[i].mailNo = static_cast<std::uint32_t>(i + 1);
        entries[i].from = 7;
        entries[i].sendDate = 1'800'000'000;
        entries[i].deadSeconds = 86'400;
    }
    return entries;
}

void AMailboxIsAppliedAndUpdated(benchmark::State& state)
{
    const std::vector<PlayerApply::MailEntry> entries = Mailbox(static_cast<std::size_t>(state.range(0)));
    ManagerMail& mails = ManagerMail::Instance();
    for (auto _ : state) {
        mails.Clear();
        PlayerApply::Mails(entries);
        // The same numbers again: every one is an update in place.
        PlayerApply::Mails(entries);
        if (mails.GetCount() != static_cast<int>(entries.size())) {
            state.SkipWithError("the mailbox does not hold each mail once");
            break;
        }
    }
    state.counters["mails"] = static_cast<double>(entries.size());
    mails.Clear();
}
BENCHMARK(AMailboxIsAppliedAndUpdated)->Arg(144'000)->Unit(benchmark::kMillisecond);

void EveryMailIsFoundByItsNumber(benchmark::State& state)
{
    const std::vector<PlayerApply::MailEntry> entries = Mailbox(static_cast<std::size_t>(state.range(0)));
    ManagerMail& mails = ManagerMail::Instance();
    mails.Clear();
    PlayerApply::Mails(entries);
    for (auto _ : state) {
        std::size_t found = 0;
        for (const PlayerApply::MailEntry& entry : entries)
            found += mails.GetItem(static_cast<std::int32_t>(entry.mailNo)) != nullptr;
        if (found != entries.size()) {
            state.SkipWithError("a mail was not found by its number");
            break;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    mails.Clear();
}
BENCHMARK(EveryMailIsFoundByItsNumber)->Arg(144'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
