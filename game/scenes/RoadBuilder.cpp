/*
 * Draws a closed rounded-rectangle track from sprites and places the start and finish markers.
 * Build measures the loop's length, divides it into even steps, and turns each distance into a
 * position through one helper, once for the road dabs and again for the dashes above them.
 * BuildMarkers works separately from the layout's own points and returns the two objects that its
 * caller needs to keep.
 */
#include "game/scenes/RoadBuilder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/LevelLayout.h"
#include "game/scenes/SceneKit.h"

using namespace engine;

void RoadBuilder::Build(World& world, const RoadLayout& t) {
    GameObject* track = world.Create("Track");
    auto pointAt = [&t](float along, float perimeter) {
        // Walks the rounded rectangle clockwise from the top-left straight.
        float r = t.cornerRadius;
        // Lengths of the straight parts, with the corner radius taken off both ends. The layout
        // must leave room for two radii in each direction, or these turn negative.
        float w = t.right - t.left - 2 * r, h = t.top - t.bottom - 2 * r;
        float arc = 3.14159265f * r / 2;
        // Wrapping the distance lets a caller pass a value a little beyond the full loop, as the
        // dash direction below does.
        float s = std::fmod(along, perimeter);
        // Arc centres in walking order: top right, bottom right, bottom left, top left. Entry n is
        // the corner that follows straight n, so the two arrays must keep the same order.
        Vec2 corners[4] = {{t.right - r, t.top - r},
                           {t.right - r, t.bottom + r},
                           {t.left + r, t.bottom + r},
                           {t.left + r, t.top - r}};
        float straights[4] = {w, h, w, h};
        for (int side = 0; side < 4; ++side) {
            if (s <= straights[side]) {
                switch (side) {
                    case 0:
                        return Vec2{t.left + r + s, t.top};
                    case 1:
                        return Vec2{t.right, t.top - r - s};
                    case 2:
                        return Vec2{t.right - r - s, t.bottom};
                    default:
                        return Vec2{t.left, t.bottom + r + s};
                }
            }
            s -= straights[side];
            if (s <= arc) {
                // Each corner starts 90 degrees below the one before and sweeps a further 90
                // degrees down, which is clockwise with y up. On the first corner, half the arc
                // gives 90 - 45 = 45 degrees, the middle of the top right bend.
                float start = 90.0f - side * 90.0f;
                float angle = (start - s / arc * 90.0f) * 3.14159265f / 180.0f;
                return Vec2{corners[side].x + r * std::cos(angle), corners[side].y + r * std::sin(angle)};
            }
            s -= arc;
        }
        return Vec2{t.left, t.top - r};
    };
    float r = t.cornerRadius;
    // The four quarter arcs add up to one full circle, hence the single 2 * pi * r.
    float perimeter = 2 * (t.right - t.left - 2 * r) + 2 * (t.top - t.bottom - 2 * r) + 2 * 3.14159265f * r;
    // Rounding down and then dividing the loop by the count closes it without a short last gap. A
    // length of 10 with a spacing of 3 gives 3 dabs about 3.33 apart. A loop shorter than the
    // spacing gets none.
    int dabs = static_cast<int>(perimeter / t.roadSpacing);
    for (int i = 0; i < dabs; ++i) {
        Vec2 p = pointAt(i * perimeter / dabs, perimeter);
        SceneKit::WorldSprite(track->transform(), "Road", "track/road", {p.x, p.y, 0}, t.roadScale, "Track",
                              0);
    }
    int dashes = static_cast<int>(perimeter / t.dashSpacing);
    for (int i = 0; i < dashes; ++i) {
        float s = i * perimeter / dashes;
        // The second point lies 0.05 further along, and the line between the two gives the dash
        // its heading: 0 degrees on the top straight, -90 on the right one.
        Vec2 p = pointAt(s, perimeter), q = pointAt(s + 0.05f, perimeter);
        GameObject* dash = SceneKit::WorldSprite(track->transform(), "Dash", "track/lane_dash", {p.x, p.y, 0},
                                                 0.8f, "Track", 1);
        float angle = std::atan2(q.y - p.y, q.x - p.x) * 180.0f / 3.14159265f;
        dash->transform()->localEulerAngles({0, 0, angle});
    }
}

RoadBuilder::Markers RoadBuilder::BuildMarkers(const RoadLayout& t) {
    GameObject* marker =
        SceneKit::WorldSprite(nullptr, "RaceStart", "track/start_marker",
                              {t.startMarker.x, t.startMarker.y, 0}, 1, "Track", 5, Color(1, 1, 1, 0.85f));
    marker->transform()->localEulerAngles({0, 0, 90});
    marker->tag("Start");
    // The collider turns with the marker, so its size is given across and along the road.
    SceneKit::AddTrigger(marker, {t.startTrigger.y, t.startTrigger.x});
    SceneKit::WorldSprite(nullptr, "StartArrow", "track/arrow_full",
                          {t.startMarker.x, t.startMarker.y + 0.45f, 0}, 0.45f, "Track", 6);
    GameObject* cross = SceneKit::WorldSprite(nullptr, "FinishCross", "track/finish_line",
                                              {t.finishCross.x, t.finishCross.y, 0}, 1.0f, "Effects", 2);
    cross->transform()->localEulerAngles({0, 0, 90});
    auto* sr = cross->GetComponent<SpriteRenderer>();
    // The cross starts with its renderer off, and the renderer itself is returned so that the
    // caller can turn it on.
    sr->enabled(false);
    return {marker, sr};
}
