#pragma once

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

namespace game::fx_testing {

// Vectors equal to 1e-4 in each coordinate.
inline void ExpectNear(const glm::vec3& a, const glm::vec3& b, const char* why = "")
{
    EXPECT_NEAR(a.x, b.x, 1e-4f) << why;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << why;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << why;
}

} // namespace game::fx_testing
