/*
 * Hands over native messages in the pre-update step; the world goes unused.
 */
#include "app/AppServices.h"

#include "engine/platform/NativeMessages.h"

void AppServices::PreUpdate(engine::World&) {
    engine::NativeMessages::Deliver();
}
