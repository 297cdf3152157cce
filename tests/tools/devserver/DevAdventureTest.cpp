// The development server's adventure answers: a special reward's
// collection checked against the sample's stage progress, and the stage
// message that follows it or a stage's purchase.
#include "devserver/DevAdventure.h"
#include "DevTestClient.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace devserver {
namespace {

const nlohmann::json Sample = nlohmann::json::parse(R"({"stages": {
    "open": [4001, 4002, 4003], "stars": [[4001, 4003], [4001], []], "special": [4003]}})");

TEST(DevAdventureTest, ACollectionIsAnsweredByTheStagesProgress)
{
    struct Case {
        const char* what;
        bool known;
        std::int32_t stage;
        DevAdventure::Code code;
    };
    const Case cases[] = {
        {"a stage the table lacks", false, 4001, DevAdventure::NoStage},
        {"a closed stage", true, 4101, DevAdventure::NotOpen},
        {"an open stage without a star", true, 4002, DevAdventure::NotFinished},
        {"a stage collected before", true, 4003, DevAdventure::AlreadyCollected},
        {"a finished stage", true, 4001, DevAdventure::Collected},
        {"the same stage again", true, 4001, DevAdventure::AlreadyCollected},
    };
    DevAdventure::Progress progress;
    for (const Case& c : cases)
        EXPECT_EQ(DevAdventure::CollectSpecialReward(Sample, c.known, c.stage, progress), c.code) << c.what;
}

TEST(DevAdventureTest, TheStageMessageCarriesTheStagesFiveFlags)
{
    DevAdventure::Progress progress;
    progress.collected.insert(4001);
    // Message 489, one record with key 100 + 4001: open, stars 1 and 2, collected.
    EXPECT_EQ(DevAdventure::StageMessage(Sample, 4001, progress),
              (Bytes{0xE9, 0x01, 0, 0, 0, 0, 1, 0, 0, 0, 0x05, 0x10, 0, 0, 0, 1, 1, 1, 0, 1}));
    // A bought stage opens with no star.
    progress.opened.insert(4101);
    EXPECT_EQ(DevAdventure::StageMessage(Sample, 4101, progress),
              (Bytes{0xE9, 0x01, 0, 0, 0, 0, 1, 0, 0, 0, 0x69, 0x10, 0, 0, 0, 1, 0, 0, 0, 0}));
}

} // namespace
} // namespace devserver
