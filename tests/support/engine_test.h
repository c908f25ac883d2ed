// A fixture with a running engine, the packaged content, an empty stage and a persistent folder of its own.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/engine.h"
#include "support/folders.h"

namespace vellora::test {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  // Fails the test when a fault was logged that it did not take.
  ~EngineTest() override;

  void RunFrames(int count = 1, double frameSeconds = 1.0 / 60);
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }
  static Object& SpawnXml(std::string_view xml, Object* parent = nullptr);
  // How many faults were logged since the last call.
  int TakeFaults();

  TemporaryFolder data;
  Engine engine;

 private:
  int _faults;
};

}  // namespace vellora::test
