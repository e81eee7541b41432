#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

// Shared between an object and every Ref to it; outlives the object so that a
// Ref can tell its target is gone.
struct LifeToken {
    bool alive = true;
};

// Base of everything that lives in a scene (game objects and components).
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return id_; }
    bool IsAlive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

  protected:
    // Called by the world at the moment of destruction: every Ref reads null from now on.
    void MarkDead() { token_->alive = false; }

  private:
    friend class World;
    uint64_t id_;
    std::shared_ptr<LifeToken> token_;
};

// A weak reference to a scene object or component. It reads as null once the
// target has been destroyed, so holders never dangle across merges, sales and
// scene loads.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) token_ = target->Token();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() {
        token_.reset();
        ptr_ = nullptr;
    }

  private:
    std::shared_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

}  // namespace engine
