/*
 * Starts an endless yoyo tween on the object's scale, with the game object as its target.
 */
#include "game/scenes/NotificationIconAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void NotificationIconAnimation::Start() {
    engine::Tweens::DOScale(transform(), kScale, kSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(gameObject());
}
