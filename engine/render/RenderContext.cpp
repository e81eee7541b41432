/*
 * Numbers contexts upwards from 1 and lists each from construction to destruction, so Live can
 * find one by its number and returns null after it is destroyed.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<RenderContext*>& LiveContexts() {
    static std::vector<RenderContext*> live;
    return live;
}

uint64_t NextSerial() {
    static uint64_t next = 1;
    return next++;
}

}  // namespace

RenderContext::RenderContext() : serial_(NextSerial()) {
    LiveContexts().push_back(this);
}

RenderContext::~RenderContext() {
    std::erase(LiveContexts(), this);
}

RenderContext* RenderContext::Live(uint64_t serial) {
    for (RenderContext* c : LiveContexts())
        if (c->serial() == serial) return c;
    return nullptr;
}

}  // namespace engine
