/*
 * Pins the clock and the random seed for a test and balances the count of logged faults, so that a
 * fault nobody took fails the test at teardown.
 */
#include "support/engine_test.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"

namespace vellora::test {

EngineTest::EngineTest() : engine(ContentFolder(), data.Path()), _faults(Log::FaultCount()) {
  Clock::Simulate(DateTime(2027, 1, 6, 10));
  Random::Seed(1);
}

EngineTest::~EngineTest() { EXPECT_EQ(TakeFaults(), 0); }

void EngineTest::RunFrames(int count, double frameSeconds) {
  for (int i = 0; i < count; ++i) engine.RunFrame(frameSeconds);
}

Object& EngineTest::SpawnXml(std::string_view xml, Object* parent) {
  return Templates::Spawn(Markup::Parse(xml, "test.xml"), parent);
}

// The current count becomes the next baseline, so a fault is reported once: going from 2 to 5
// gives 3, and a further call gives 0.
int EngineTest::TakeFaults() { return Log::FaultCount() - std::exchange(_faults, Log::FaultCount()); }

}  // namespace vellora::test
