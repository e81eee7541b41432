/*
 * Keeps a list of registered animators, each listed once, and has them remove their transform
 * offsets in PreUpdate, so the updates that follow see untouched transforms.
 */
#include "engine/render/AnimatorSystem.h"

#include <algorithm>

#include "engine/render/Animator.h"

namespace engine {

void AnimatorSystem::PreUpdate(World&) {
    for (Animator* a : animators_) a->RemoveOffset();
}

void AnimatorSystem::Register(Animator* animator) {
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
        animators_.push_back(animator);
}

void AnimatorSystem::Unregister(Animator* animator) {
    std::erase(animators_, animator);
}

}  // namespace engine
