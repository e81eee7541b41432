/*
 * Looks up the graphic's rect and mixes its draw colour; the group alpha scales only the alpha
 * channel, so fading never darkens the picture.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Color Graphic::DrawColor(float groupAlpha) const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
            color.a * stateTint.a * groupAlpha};
}

}  // namespace engine
