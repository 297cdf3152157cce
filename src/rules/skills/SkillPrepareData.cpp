/*
 * Reorders the targets or positions of a record in place. Each sort computes one key per item and
 * hands the work to SortByKey. The angle and distance keys read the record's centre, and the angle
 * also its direction, so these must be set before sorting.
 */
#include "rules/skills/SkillPrepareData.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <glm/geometric.hpp>

#include "engine/core/RandomSource.h"

namespace game {

namespace {

// Orders `items` by ascending key; equal keys keep their order.
template <typename T, typename Key>
void SortByKey(std::vector<T>& items, Key key)
{
    // Keys are taken once, before sorting. A random key drawn anew at every comparison would give
    // the sort no consistent order.
    std::vector<float> keys;
    keys.reserve(items.size());
    for (const T& item : items) {
        keys.push_back(key(item));
    }
    // Sorts indices, so that each item moves just once into the new list: keys 3, 1, 2 give the
    // order 1, 2, 0.
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (std::size_t index : order) {
        sorted.push_back(std::move(items[index]));
    }
    items = std::move(sorted);
}

float AngleKey(const SkillPrepareData& data, glm::vec3 point, bool counterClockwise)
{
    const glm::vec3 toCentre = data.position - point;
    // A point on the centre has no heading and gets the key 0, whatever the direction.
    if (toCentre.x == 0.0f && toCentre.z == 0.0f) {
        return 0.0f;
    }
    // The heading from +z toward +x, as a look rotation's yaw gives it.
    double heading = std::atan2(static_cast<double>(toCentre.x), static_cast<double>(toCentre.z)) * 180.0 / 3.14159265358979323846;
    if (heading < 0.0) {
        heading += 360.0;
    }
    // With direction Top, a point on the -z side of the centre gets 0 and one on the -x side gets
    // 90. Negated, 90 and 270 become -90 and -270, so the larger heading comes first.
    const double h = std::fmod(heading + 45.0 * static_cast<int>(data.direction), 360.0);
    return static_cast<float>(counterClockwise ? -h : h);
}

float DistanceKey(const SkillPrepareData& data, glm::vec3 point)
{
    // Height counts here too, and the square orders points just as the distance would.
    const glm::vec3 d = point - data.position;
    return glm::dot(d, d);
}

} // namespace

void SkillPrepareData::SortTargetByAngle(bool counterClockwise)
{
    SortByKey(targets, [this, counterClockwise](const HardPoints& t) { return AngleKey(*this, t.position, counterClockwise); });
}

void SkillPrepareData::SortTargetByDistance()
{
    SortByKey(targets, [this](const HardPoints& t) { return DistanceKey(*this, t.position); });
}

void SkillPrepareData::SortTargetRandom()
{
    SortByKey(targets, [](const HardPoints&) { return engine::RandomSource::Shared().Value(); });
}

void SkillPrepareData::SortPositionByAngle(bool counterClockwise)
{
    SortByKey(positions, [this, counterClockwise](glm::vec3 p) { return AngleKey(*this, p, counterClockwise); });
}

void SkillPrepareData::SortPositionByDistance()
{
    SortByKey(positions, [this](glm::vec3 p) { return DistanceKey(*this, p); });
}

void SkillPrepareData::SortPositionRandom()
{
    SortByKey(positions, [](glm::vec3) { return engine::RandomSource::Shared().Value(); });
}

} // namespace game
