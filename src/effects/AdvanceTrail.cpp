/*
 * Draws a fading ribbon behind a moving object. Once a frame the object's position is recorded if
 * it has moved, expired points are dropped, and the rest are flattened, smoothed into a denser
 * list, thinned by their distance on screen and turned into a strip of triangles. The steps pass
 * their results on through member buffers, so their order in CalcTrailPositions() matters.
 * Recorded points run from oldest to newest, but the smoothed list and the mesh run from newest to
 * oldest. A LineRenderer on the same object only lends its material and is then switched off.
 */
#include "effects/AdvanceTrail.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "effects/FxMath.h"

namespace game {

using fxmath::Lerp;

// The weights add up to 1, so a grey of 0.5 gives 0.5; alpha plays no part.
float ColorConversions::GetLuminance(const engine::Color& color)
{
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

float ColorConversions::GetHue(const engine::Color& color) { return fxmath::Clamp01(GetHue(color.r, color.g, color.b)); }

// Gives the hue as a fraction of the circle in whole degrees: pure green is 60 * (0 + 2) = 120
// degrees, so 0.333. Grey has no hue and gives 0.
float ColorConversions::GetHue(float r, float g, float b)
{
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    if (max == min) {
        return 0.0f;
    }
    float h = 0.0f;
    if (r == max) {
        h = 60.0f * (g - b) / (max - min);
    } else if (g == max) {
        h = 60.0f * ((b - r) / (max - min) + 2.0f);
    } else {
        h = 60.0f * ((r - g) / (max - min) + 4.0f);
    }
    // 0 is moved to 360 as well, so pure red gives 1 and stays distinct from the 0 of grey.
    if (h <= 0.0f) {
        h += 360.0f;
    }
    return std::floor(h) / 360.0f;
}

namespace {

// Turns the direction from `a` to `b` at an even rate while the length changes linearly. A zero
// vector has no direction, and nearly equal directions would divide by a sine close to 0, so both
// cases fall back to a straight Lerp.
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t)
{
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la == 0.0f || lb == 0.0f) {
        return Lerp(a, b, t);
    }
    const glm::vec3 da = a / la;
    const glm::vec3 db = b / lb;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(da, db), -1.0f, 1.0f));
    if (angle < 1e-5f) {
        return Lerp(a, b, t);
    }
    const float s = std::sin(angle);
    const glm::vec3 direction = da * (std::sin((1.0f - t) * angle) / s) + db * (std::sin(t * angle) / s);
    return direction * (la + (lb - la) * t);
}

glm::vec3 Bezier(const glm::vec3& b, const glm::vec3& c1, const glm::vec3& c2, const glm::vec3& c, float u)
{
    const float v = 1.0f - u;
    return v * v * v * b + 3.0f * v * v * u * c1 + 3.0f * v * u * u * c2 + u * u * u * c;
}

// Uniform cubic B-spline. At u = 0 it gives (p0 + 4 * p1 + p2) / 6, so unlike Bezier() it does not
// start at its first control point.
glm::vec3 BSpline(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float u)
{
    return (u * u * u * (-p0 + 3.0f * p1 - 3.0f * p2 + p3) + u * u * (3.0f * p0 - 6.0f * p1 + 3.0f * p2) +
            u * (-3.0f * p0 + 3.0f * p2) + (p0 + 4.0f * p1 + p2)) /
           6.0f;
}

} // namespace

// Sets the time window for new points. Enabled at 10 with a delay of 2 and a duration of 5, the
// trail records from 12 until just before 17. A duration of 0 or less stores -1, which
// CreateTrail() reads as no end.
void AdvanceTrail::OnEnable()
{
    const double now = engine::Time::GameTime();
    startTime_ = now + std::max(0.0, double(delay));
    stopTime_ = duration > 0.0f ? now + double(duration) + double(delay) : -1.0;
    // Makes findCamera() search again, as it keeps a camera once it has one.
    cam_.Reset();
}

// Without this, enabling the object again could join its new path to points left from the old one.
void AdvanceTrail::OnDisable() { points_.clear(); }

void AdvanceTrail::Start() { line_ = GetComponent<engine::LineRenderer>(); }

void AdvanceTrail::LateUpdate()
{
    // Once a frame, however many cameras draw it.
    const std::int64_t frame = engine::Time::FrameCount();
    if (frame == lastFrame_) {
        return;
    }
    lastFrame_ = frame;
    CalcTrailPositions();
}

bool AdvanceTrail::CreateTrail() const
{
    const double now = engine::Time::GameTime();
    return (stopTime_ <= 0.0 || now < stopTime_) && now >= startTime_;
}

// Returns a copy of the recorded points, oldest first, as they are before smoothing and welding.
std::vector<glm::vec3> AdvanceTrail::GetPoints() const
{
    std::vector<glm::vec3> out;
    out.reserve(points_.size());
    for (const Point& point : points_) {
        out.push_back(point.position);
    }
    return out;
}

// Not clamped: with a delay of 2 and a duration of 5 it is -0.4 on enabling, 0 when recording
// starts, and above 1 once it has stopped. An endless trail stays at 0, so its curves and colours
// keep their starting values.
float AdvanceTrail::AgeFraction() const
{
    if (duration <= 0.0f) {
        return 0.0f;
    }
    // The fraction of the active time gone by (for any duration).
    return float(1.0 - (stopTime_ - engine::Time::GameTime()) / double(duration));
}

void AdvanceTrail::CalcTrailPositions()
{
    const double now = engine::Time::GameTime();
    const float t = AgeFraction();
    const float evalRGB = rgb.Evaluate(t);
    const float evalAlpha = alpha.Evaluate(t);

    const glm::vec3 here = GetTransform().Position();
    // Nothing is recorded while the curves make the trail black or fully transparent. `position_`
    // changes only together with a new point, so it is the last place recorded, not the last place
    // seen.
    if (here != position_ && CreateTrail() && evalRGB * evalAlpha > 0.0f) {
        position_ = here;
        points_.push_back({now + double(lifetime), here});
    }
    // Runs even when nothing was added, so a trail that stands still or has stopped shrinks away
    // from its oldest end.
    points_.erase(std::remove_if(points_.begin(), points_.end(), [now](const Point& p) { return p.deadTime < now; }),
                  points_.end());

    // Changes the stored points themselves, so the next frame starts from flattened ones;
    // `position_` keeps the true position for the movement test.
    flattenPoints();
    work_.clear();
    for (const Point& point : points_) {
        work_.push_back(point.position);
    }
    Interpolation(work_, interpolated_);
    findCamera();
    weldPoints();

    // Runs through three colours: `a` at 0, `b` at 0.5 and `c` at 1. At t = 0.75 it is halfway
    // from `b` to `c`.
    auto blend = [t](const engine::Color& a, const engine::Color& b, const engine::Color& c) {
        return t <= 0.5f ? engine::Color::Lerp(a, b, 2.0f * t) : engine::Color::Lerp(b, c, 2.0f * t - 1.0f);
    };
    curStartColor_ = blend(startColorA, startColorB, startColorC);
    curEndColor_ = blend(endColorA, endColorB, endColorC);
    for (engine::Color* color : {&curStartColor_, &curEndColor_}) {
        color->r *= evalRGB;
        color->g *= evalRGB;
        color->b *= evalRGB;
        color->a *= evalAlpha;
    }

    engine::LineRenderer* line = line_.Get();
    if (line && line->Enabled()) {
        std::vector<glm::vec3> positions = pnts_.ToArray();
        line->SetPositions(std::move(positions));
        line->startColor = curStartColor_;
        line->endColor = curEndColor_;
    }
    if (!meshFilter_) {
        meshFilter_ = GetComponent<engine::MeshFilter>();
        if (!meshFilter_) {
            meshFilter_ = GetGameObject().AddComponent<engine::MeshFilter>();
        }
    }
    if (!renderer_) {
        renderer_ = GetComponent<engine::MeshRenderer>();
        if (!renderer_) {
            renderer_ = GetGameObject().AddComponent<engine::MeshRenderer>();
        }
        // The line's material is taken only when the renderer is first looked up, not on every
        // update.
        if (line) {
            renderer_->SetSharedMaterial(line->SharedMaterial());
        }
    }
    if (!mesh_) {
        mesh_ = std::make_shared<engine::Mesh>();
        mesh_->name = "AdvanceTrail";
        mesh_->MarkDynamic();
    }
    applyMesh();
    meshFilter_->SetSharedMesh(mesh_);
    // The mesh takes the place of the line. Since this disables it, the block above hands it
    // points again only if something else enables it.
    if (line) {
        line->SetEnabled(false);
    }
}

void AdvanceTrail::flattenPoints()
{
    if (flattenAxis == FlattenAxis::None || points_.empty()) {
        return;
    }
    // The enum value less 1 serves as the component index, so the three axes need the values 1 to
    // 3.
    const int axis = int(flattenAxis) - 1;
    glm::vec3 reference(0.0f);
    // All three components are worked out, but only the one of the chosen axis is used below.
    if (flattenPosition == FlattenPosition::Center) {
        for (const Point& point : points_) {
            reference += point.position;
        }
        reference /= float(points_.size());
    } else {
        // From the first point, so that heights all above (or below) 0 keep
        // their own least (or greatest) value.
        reference = points_.front().position;
        for (const Point& point : points_) {
            reference = flattenPosition == FlattenPosition::Min ? glm::min(reference, point.position)
                                                                : glm::max(reference, point.position);
        }
    }
    for (Point& point : points_) {
        point.position[axis] = reference[axis];
    }
}

// Puts stepCount - 1 curve points after each recorded point and writes the result backwards. Three
// points with a stepCount of 3 give 8 places: steps 0, 3 and 6 are the points themselves, and step
// 7 repeats the newest, which has no successor.
void AdvanceTrail::Interpolation(const std::vector<glm::vec3>& positions, BufferArray<glm::vec3>& out) const
{
    out.Clear();
    const int n = int(positions.size());
    // Two equal points make a strip without area that replaces the previous mesh. An empty list
    // would make applyMesh() return early and leave the old trail on screen.
    if (n < 2) {
        out.Add(glm::vec3(0.0f));
        out.Add(glm::vec3(0.0f));
        return;
    }
    // Below 1 would divide by 0; 1 keeps every point, the newest too.
    const int s = std::max(1, stepCount);
    const int count = s == 1 ? n : n * s - 1;
    // The curves are computed relative to the centre of all points. Slerp() turns around the
    // origin, so without this the arcs would depend on where in the world the trail lies.
    glm::vec3 c(0.0f);
    for (const glm::vec3& p : positions) {
        c += p;
    }
    c /= float(n);
    // Indices past either end repeat the end point, so the first and last segments need no special
    // case.
    auto at = [&](int i) { return positions[std::size_t(std::clamp(i, 0, n - 1))] - c; };
    for (int i = 0; i < count; ++i) {
        out.Add(glm::vec3(0.0f));
    }
    for (int f = 0; f < count; ++f) {
        const int k = std::clamp(f / s, 0, n - 1);
        const int m = f % s;
        glm::vec3 value;
        if (m == 0) {
            value = positions[std::size_t(k)];
        } else {
            const glm::vec3 a = at(k - 1);
            const glm::vec3 b = at(k);
            const glm::vec3 cc = at(k + 1);
            const glm::vec3 d = at(k + 2);
            const float span = glm::length(cc - b);
            // The inner control points lie about a third of the segment's length from its ends,
            // along the directions of the neighbouring segments, which lets the curve run on
            // smoothly.
            const glm::vec3 c1 = b + fxmath::Unit(b - a) * span * 0.33f;
            const glm::vec3 c2 = cc + fxmath::Unit(cc - d) * span * 0.33f;
            const float u = float(m) / float(s);
            const glm::vec3 straight = Lerp(b, cc, u);
            glm::vec3 curved = straight;
            switch (interpolationMethod) {
            case InterpolationMethod::Bezier:
                curved = Bezier(b, c1, c2, cc, u);
                break;
            case InterpolationMethod::BSpline:
                curved = BSpline(b, c1, c2, cc, u);
                break;
            case InterpolationMethod::AverageSlerp:
                curved = Slerp(b, cc, u);
                break;
            }
            // Short segments stay straighter: a span of 1 with a roundDistance of 4 takes a
            // quarter of the curve, scaled again by `roundness`. A roundDistance of 0 or less
            // switches this off.
            const float share = roundDistance > 0.0f ? fxmath::Clamp01(span / roundDistance) : 1.0f;
            value = Lerp(straight, curved, share * roundness) + c;
        }
        // The newest point lands at index 0, so the start colour and start width belong to the end
        // at the object.
        out.Set(count - 1 - f, value);
    }
}

// Prefers a camera on the object or its nearest ancestor, then a main camera that draws the
// object's layer, then whichever camera is main or current. If none is found, the search is
// repeated on the next update.
void AdvanceTrail::findCamera()
{
    if (cam_) {
        return;
    }
    for (engine::Transform* t = &GetTransform(); t; t = t->Parent()) {
        if (engine::Camera* camera = t->GetGameObject().GetComponent<engine::Camera>()) {
            cam_ = camera;
            return;
        }
    }
    const int layer = GetGameObject().Layer();
    for (engine::Camera* camera : engine::Camera::AllCameras()) {
        if (camera->DrawsLayer(layer) && camera->GetGameObject().Tag() == "MainCamera") {
            cam_ = camera;
            return;
        }
    }
    cam_ = engine::Camera::Main() ? engine::Camera::Main() : engine::Camera::Current();
}

// Measures in the viewport plane and ignores depth; 0 without a camera.
float AdvanceTrail::DistanceOnCamera(const glm::vec3& a, const glm::vec3& b) const
{
    const engine::Camera* camera = cam_.Get();
    if (!camera) {
        return 0.0f;
    }
    const glm::vec3 d = camera->WorldToViewportPoint(a) - camera->WorldToViewportPoint(b);
    return glm::length(glm::vec2(d.x, d.y));
}

void AdvanceTrail::weldPoints()
{
    pnts_.Clear();
    const int n = interpolated_.Length();
    // Each point is projected once; without a camera every screen distance is 0.
    const engine::Camera* camera = cam_.Get();
    work_.resize(std::size_t(n));
    viewport_.resize(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        work_[std::size_t(i)] = interpolated_[i];
    }
    if (camera) {
        camera->WorldToViewportPoints(work_, viewport_);
    } else {
        std::fill(viewport_.begin(), viewport_.end(), glm::vec3(0.0f));
    }
    auto screenDistance = [this](int a, int b) {
        const glm::vec3 d = viewport_[std::size_t(a)] - viewport_[std::size_t(b)];
        return glm::length(glm::vec2(d.x, d.y));
    };
    for (int i = 0; i < n; ++i) {
        // Both ends are kept whatever their distance, so the strip keeps its full reach and
        // applyMesh() gets at least two points. Without a camera they are the only ones kept.
        if (i == 0 || i == n - 1) {
            pnts_.Add(work_[std::size_t(i)]);
            continue;
        }
        // Distances go to the neighbours in the full list, not to the last point kept. With a
        // cameraWeldDistance of 0.01, distances of 0.03 and 0.02 keep the point, while 0.03 and
        // 0.005 drop it.
        const float a = screenDistance(i, i - 1);
        const float b = screenDistance(i, i + 1);
        if ((a > b && b > cameraWeldDistance) || (b > a && a > cameraWeldDistance)) {
            pnts_.Add(work_[std::size_t(i)]);
        }
    }
}

void AdvanceTrail::applyMesh()
{
    const int n = pnts_.Length();
    if (n < 2) {
        return;
    }
    // Each point gets a vertex on either side and each gap two triangles: 4 points make 8 vertices
    // and 18 indices. Every element is written below, so earlier contents of the buffers do not
    // matter.
    newVertices_.resize(std::size_t(2 * n));
    newUV_.resize(std::size_t(2 * n));
    newColors_.resize(std::size_t(2 * n));
    newTriangles_.resize(std::size_t(6 * (n - 1)));
    const engine::Transform& own = GetTransform();
    const engine::Camera* camera = cam_.Get();
    for (int i = 0; i < n; ++i) {
        const float v = float(i) / float(n);
        const engine::Color color = engine::Color::Lerp(curStartColor_, curEndColor_, v);
        const float width = Lerp(startWidth, endWidth, v);
        glm::vec3 side(0.0f);
        switch (relativeDirection) {
        case RelativeDirection::Camera:
            // The last point has no successor to take a direction from; its side stays zero and
            // the ribbon ends in a tip. Without a camera the whole ribbon has no width.
            if (camera && i + 1 < n) {
                side = glm::cross(camera->GetTransform().Forward(), fxmath::Unit(pnts_[i + 1] - pnts_[i]));
            }
            break;
        case RelativeDirection::X:
            side = own.Right();
            break;
        case RelativeDirection::Y:
            side = own.Up();
            break;
        case RelativeDirection::Z:
            side = own.Forward();
            break;
        }
        const glm::vec3 p = pnts_[i];
        // The points are in world space, but the mesh is drawn through this object's transform.
        // Converting them on every update keeps the trail in place while the object moves on.
        newVertices_[std::size_t(2 * i)] = own.InverseTransformPoint(p - side * width * 0.5f);
        newVertices_[std::size_t(2 * i + 1)] = own.InverseTransformPoint(p + side * width * 0.5f);
        newColors_[std::size_t(2 * i)] = color;
        newColors_[std::size_t(2 * i + 1)] = color;
        // With 4 points `u` runs 0, 0.25, 0.5, 0.75, or flipped 1, 0.75, 0.5, 0.25.
        const float u = flipUV ? float(n - i) / float(n) : v;
        newUV_[std::size_t(2 * i)] = glm::vec2(u, 0.0f);
        newUV_[std::size_t(2 * i + 1)] = glm::vec2(u, 1.0f);
        if (i >= 1) {
            const std::size_t at = std::size_t(6 * (i - 1));
            const std::uint32_t b = std::uint32_t(2 * i);
            // For i = 1 the triangles are 0, 1, 2 and 3, 2, 1. Both wind the same way, so the two
            // halves of the quad face the same side.
            newTriangles_[at + 0] = b - 2;
            newTriangles_[at + 1] = b - 1;
            newTriangles_[at + 2] = b;
            newTriangles_[at + 3] = b + 1;
            newTriangles_[at + 4] = b;
            newTriangles_[at + 5] = b - 1;
        }
    }
    mesh_->SwapVertices(newVertices_);
    mesh_->SwapColors(newColors_);
    mesh_->SwapUVs(newUV_);
    mesh_->SwapTriangles(newTriangles_);
    // Normals and bounds are derived from the geometry, so they come after the new vertices and
    // triangles.
    mesh_->RecalculateNormals();
    mesh_->RecalculateBounds();
}

} // namespace game
