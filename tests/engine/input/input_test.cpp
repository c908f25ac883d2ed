/*
 * Feeds raw fingers and keys into the static Input state and reads back, frame by frame, the
 * touches that the game would see. Keys act as fingers on the left or right half of the screen.
 * Events are fed between frames and take effect at the next BeginFrame.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"

namespace vellora {
namespace {

class InputTest : public ::testing::Test {
 protected:
  // Input is static, so held keys and the typing flag would otherwise carry over into the next
  // test.
  ~InputTest() override { Input::Reset(); }

  // The next frame's fingers, as the half that each is on and the initial of its phase: "Lb Rs".
  static std::string NextFrame() {
    // The letters are indexed by the phase's number, so their order has to match the order of
    // TouchPhase.
    Input::BeginFrame();
    std::vector<std::string> fingers;
    for (const Touch& touch : Input::Touches()) {
      fingers.push_back({touch.position.x < Screen::Size().x / 2 ? 'L' : 'R', "bmsec"[static_cast<int>(touch.phase)]});
    }
    return fmt::format("{}", fmt::join(fingers, " "));
  }
};

TEST_F(InputTest, APressAndReleaseInOneFrameAreBothSeen) {
  Input::FeedFinger(3, TouchPhase::Began, {10, 300});
  Input::FeedFinger(3, TouchPhase::Ended, {10, 300});
  for (const char* frame : {"Lb", "Le", ""}) EXPECT_EQ(NextFrame(), frame);
}

TEST_F(InputTest, KeysAreFingersThatDoNotRepeat) {
  Input::FeedKey("D", true);
  EXPECT_EQ(NextFrame(), "Rb");
  EXPECT_GT(Input::Touches()[0].position.y, 150);
  Input::FeedKey("D", true);
  Input::FeedKey("Right", true);
  // Right still holds the same half, so letting go of D does not lift the finger; the last key to
  // go does.
  Input::FeedKey("D", false);
  EXPECT_EQ(NextFrame(), "Rs");
  Input::FeedKey("Right", false);
  EXPECT_EQ(NextFrame(), "Re");

  Input::SetTyping(true);
  Input::FeedKey("A", true);
  EXPECT_EQ(NextFrame(), "");
}

TEST_F(InputTest, TheJumpKeyLiftsAHeldHalfAndPressesBothInOneFrame) {
  Input::FeedKey("Left", true);
  EXPECT_EQ(NextFrame(), "Lb");
  Input::FeedKey("Space", true);
  // The left finger is already down and must end before it can begin again, so both presses wait
  // one frame.
  for (const char* frame : {"Le", "Lb Rb", "Ls Rs"}) EXPECT_EQ(NextFrame(), frame);
  Input::FeedKey("Space", false);
  // Left was held throughout, so its finger comes back once the jump has ended.
  for (const char* frame : {"Le Re", "Lb"}) EXPECT_EQ(NextFrame(), frame);
}

TEST_F(InputTest, LosingFocusLeavesNothingHeld) {
  Input::FeedKey("Space", true);
  NextFrame();
  Input::ReleaseAll();
  for (const char* frame : {"Lc Rc", ""}) EXPECT_EQ(NextFrame(), frame);
  // No release was fed for Space, yet this press counts as new because ReleaseAll forgot the held
  // key.
  Input::FeedKey("Space", true);
  EXPECT_EQ(NextFrame(), "Lb Rb");
}

}  // namespace
}  // namespace vellora
