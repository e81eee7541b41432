/*
 * Starts an endless yoyo scale tween when enabled and keeps its handle, since only a kill in
 * OnDisable ends it.
 */
#include "game/ui/HypermodeIndicator.h"

#include "engine/tween/Tweens.h"

void HypermodeIndicator::OnEnable() {
    buttonAnim = engine::Tweens::DOScale(transform(), kPulseScale, kPulseSeconds)
                     .SetEase(engine::Ease::InOutQuad)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .SetAutoKill(true);
}

void HypermodeIndicator::OnDisable() {
    buttonAnim.Kill();
}
