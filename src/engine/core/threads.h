// Work off the main thread, and the one queue by which its results come back.
#pragma once

#include <functional>
#include <string>

namespace vellora {

namespace MainThread {

// From any thread: `call` runs at the start of the next frame, in the order posted.
void Post(std::function<void()> call);

// For the frame loop.
void RunPosted();
void Reset();

}  // namespace MainThread

namespace Workers {

// Runs `work` on a new, named thread. What it throws is logged.
void Run(std::string name, std::function<void()> work);
// Waits for every worker. On a simulated clock each frame begins with this, which keeps a game repeatable.
void JoinAll();

}  // namespace Workers
}  // namespace vellora
