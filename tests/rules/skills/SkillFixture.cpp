/*
 * Loads the sample design data for test suites and hands out copies of its skill rows, which tests
 * can change freely.
 */
#include "SkillFixture.h"

#include <gtest/gtest.h>

#include "design/DesignAssetSource.h"
#include "support/DesignSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "support/TestSupport.h"

namespace game::testing {

void SkillFixture::LoadSampleData()
{
    testing_support::installBuiltResources();
    GameDataInternal::Instance().LoadDesignDataFromAsset("en");
    GameData::Instance().LoadDesignDataFromBundle("en");
}

void SkillFixture::UnloadSampleData()
{
    DesignAssetSource::SetCurrent(nullptr);
}

SkillGameData SkillFixture::SampleRow(int id)
{
    const SkillGameData* row = GameData::Instance().GetSkillData(id);
    // EXPECT does not stop the test, so an unknown id fails it and still returns a default row.
    EXPECT_NE(row, nullptr) << "sample skill " << id;
    return row ? *row : SkillGameData();
}

} // namespace game::testing
