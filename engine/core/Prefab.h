#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

// A template: a named factory that builds an object tree. World::Instantiate
// runs it and names the copy "<name>(Clone)".
struct Prefab {
    std::string name;
    std::function<GameObject*(Transform* parent)> build;
    bool valid() const { return static_cast<bool>(build); }
};

}  // namespace engine
