#pragma once
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

// Runs timed tasks on the main thread. A task owned by a component stops
// when that component is destroyed or its object is deactivated.
class Scheduler {
  public:
    // Starts the routine and runs it up to its first wait; returns its id (0 if it finished at once).
    int Start(Routine routine, const void* owner = nullptr, std::shared_ptr<LifeToken> ownerToken = nullptr);
    void Stop(int id);
    void StopAllOwnedBy(const void* owner);
    void StopAll();
    bool IsRunning(int id) const;
    size_t Count() const { return tasks_.size(); }

    // Resumes every task whose wait is over. `endOfFrame` selects the tasks
    // waiting for the end of the frame.
    void Step(bool endOfFrame);

  private:
    bool Ready(const RoutineTask& task, bool endOfFrame) const;
    void Resume(RoutineTask& task);
    void Collect();

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
