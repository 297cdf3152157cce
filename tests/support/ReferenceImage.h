#pragma once

#include "engine/render/Image.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

// The frame against the reference picture at `referencePath` (written
// instead with TACTICS_UPDATE_REFERENCES=1): at most one pixel in 200 may
// differ by more than 8 in a channel; a frame that differs more is saved as
// <name>-actual.png in the temporary folder.
inline void ExpectMatchesReferenceImage(const engine::Image& frame, const std::filesystem::path& referencePath,
                                        const std::string& name)
{
    ASSERT_FALSE(frame.IsUniform());
    if (std::getenv("TACTICS_UPDATE_REFERENCES")) {
        std::filesystem::create_directories(referencePath.parent_path());
        ASSERT_TRUE(frame.SavePng(referencePath));
        GTEST_SKIP() << "reference written to " << referencePath;
    }
    const auto reference = engine::Image::LoadPng(referencePath);
    ASSERT_TRUE(reference) << "missing " << referencePath << " (run with TACTICS_UPDATE_REFERENCES=1 to make it)";
    const auto difference = engine::Image::Compare(frame, *reference, 8);
    EXPECT_TRUE(difference.sizeMatches);
    const auto allowed = frame.Width() * frame.Height() / 200;
    EXPECT_LE(difference.pixelsOverTolerance, allowed) << "largest channel difference " << difference.maxChannelDifference;
    if (difference.pixelsOverTolerance > allowed) {
        const auto actual = std::filesystem::temp_directory_path() / (name + "-actual.png");
        frame.SavePng(actual);
        ADD_FAILURE() << "the frame drawn is in " << actual;
    }
}

// The frame against tests/data/ui/<name>.png, as above.
inline void ExpectMatchesReference(const engine::Image& frame, const std::string& name)
{
    ExpectMatchesReferenceImage(frame, testDataDir() / "ui" / (name + ".png"), name);
}

} // namespace testing_support
