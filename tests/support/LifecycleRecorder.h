#pragma once
// A component that writes every lifecycle and application call it receives into a shared log, as
// "Object.Call" ("A.Awake", "A.Focus0", "A.Quit"), so a test can check the order calls come in.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class LifecycleRecorder : public engine::Component {
  public:
    // Where calls are written; nothing is written while it is unset.
    static inline std::vector<std::string>* log = nullptr;
    // Stands for the object's name in the log when set.
    std::string label;

    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void Update() override { Say("Update"); }
    void LateUpdate() override { Say("LateUpdate"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
    void OnApplicationFocus(bool focused) override { Say(focused ? "Focus1" : "Focus0"); }
    void OnApplicationPause(bool paused) override { Say(paused ? "Pause1" : "Pause0"); }
    void OnApplicationQuit() override { Say("Quit"); }

  private:
    void Say(const char* call) {
        if (log) log->push_back((label.empty() ? name() : label) + "." + call);
    }
};
