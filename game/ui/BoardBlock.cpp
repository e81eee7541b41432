/*
 * Passes board-covered signals to a single listener, which SetListener replaces and ClearListener
 * empties.
 */
#include "game/ui/BoardBlock.h"

#include <utility>

namespace {

BoardBlock::Listener& CurrentListener() {
    // Created on first use, so initialisation order across files does not matter.
    static BoardBlock::Listener listener;
    return listener;
}

}  // namespace

void BoardBlock::SetListener(Listener listener) {
    CurrentListener() = std::move(listener);
}

void BoardBlock::ClearListener() {
    CurrentListener() = nullptr;
}

void BoardBlock::Set(bool blocked) {
    if (const Listener& listener = CurrentListener()) listener(blocked);
}
