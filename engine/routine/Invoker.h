#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;

// Delayed calls of a component's registered method by name, on game time.
class Invoker {
  public:
    void Schedule(Component* target, const std::string& method, double at, float repeatRate);
    void Cancel(const Component* target, const std::string& method);
    void CancelAll(const Component* target);
    bool IsInvoking(const Component* target, const std::string& method) const;
    bool IsInvoking(const Component* target) const;
    // Fires every call that is due at game time `now`.
    void Step(double now);
    size_t Count() const { return pending_.size(); }

  private:
    struct Pending {
        Component* target;
        std::shared_ptr<LifeToken> token;
        std::string method;
        double at;
        float repeatRate;  // <= 0: once
        bool cancelled = false;
    };
    std::vector<Pending> pending_;
};

}  // namespace engine
