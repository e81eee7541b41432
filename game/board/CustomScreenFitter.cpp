/*
 * Compares the screen's width with its height once at start-up and, if it is taller than wide,
 * raises a shared flag and shifts and shrinks the listed objects. Car::SetEnergy reads that flag
 * to pick its prefab.
 */
#include "game/board/CustomScreenFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

float CustomScreenFitter::OffsetAt(const std::vector<float>& offsets, size_t index) {
    return index < offsets.size() ? offsets[index] : 0.0f;
}

void CustomScreenFitter::Start() {
    // The window's pixels when there is one; the logical portrait screen otherwise.
    int width = engine::Screen::windowPixelWidth(), height = engine::Screen::windowPixelHeight();
    if (width <= 0 || height <= 0) {
        width = engine::Screen::width();
        height = engine::Screen::height();
    }
    // A square screen counts as wide and leaves the layout alone.
    if (width >= height) return;
    IsNarrowScreen = true;
    // Offsets are paired by index and added to the current position: an object at x -200 with
    // offset 30 moves to -170. Running this twice would therefore shift everything twice.
    for (size_t i = 0; i < lefts.size(); ++i)
        if (lefts[i])
            lefts[i]->transform()->localPosition(lefts[i]->transform()->localPosition() +
                                                 engine::Vec3{OffsetAt(leftOffsets, i), 0, 0});
    for (size_t i = 0; i < rights.size(); ++i)
        if (rights[i])
            rights[i]->transform()->localPosition(rights[i]->transform()->localPosition() -
                                                  engine::Vec3{OffsetAt(rightOffsets, i), 0, 0});
    for (size_t i = 0; i < tops.size(); ++i)
        if (tops[i])
            tops[i]->transform()->localPosition(tops[i]->transform()->localPosition() -
                                                engine::Vec3{0, OffsetAt(topsOffsets, i), 0});
    for (auto& object : scaleObjs)
        if (object) object->transform()->localScale(object->transform()->localScale() * kNarrowScale);
}
