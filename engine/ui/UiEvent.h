#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners. A listener added or removed while the event runs takes
// effect from the next Invoke; removing during the run stops it being called.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) {
        listeners_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void RemoveListener(int id) {
        for (auto& l : listeners_)
            if (l.id == id) l.fn = nullptr;
        std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) {
        std::vector<int> ids;
        for (auto& l : listeners_) ids.push_back(l.id);
        for (int id : ids) {
            for (auto& l : listeners_) {
                if (l.id != id || !l.fn) continue;
                Listener fn = l.fn;  // the listener may remove itself
                fn(args...);
                break;
            }
        }
    }

  private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

}  // namespace engine
