/*
 * Checks the rectangle that a box covers on screen, in coordinates from -1 to 1, once planes have
 * cut it and a matrix has projected it. A flat projection makes the cuts easy to work out by hand,
 * and a perspective one tests clamping and the space behind the eye.
 */
#include "engine/render/bounds.h"

#include <glm/gtc/matrix_transform.hpp>

#include "gtest/gtest.h"

namespace vellora {
namespace {

struct Case {
  const char* name;
  // A plane keeps the points where x, y and z times its first three numbers, plus the fourth, is
  // not negative: {1, 0, 0, -1} keeps x >= 1.
  std::vector<Vec4> planes;
  ScreenArea expected;
};

// Seen straight along z, ten units to the screen's half.
TEST(AreaOnScreenTest, HoldsThePartOfTheBoxWithinThePlanes) {
  const Mat4 flat = glm::orthoLH_NO(-10.0f, 10.0f, -10.0f, 10.0f, -10.0f, 10.0f);
  const Bounds box{{-2, -2, -2}, {2, 4, 2}};
  // In the last case the planes enclose a small pyramid wholly inside the box, so its corners come
  // from planes meeting each other, not from the box's edges.
  const Case cases[] = {
      {"no planes", {}, {{-0.2f, -0.2f}, {0.2f, 0.4f}}},
      {"one cuts it", {{1, 0, 0, -1}}, {{0.1f, -0.2f}, {0.2f, 0.4f}}},
      {"a column through it",
       {{1, 0, 0, 1}, {-1, 0, 0, 1}, {0, 1, 0, 1}, {0, -1, 0, 1}},
       {{-0.1f, -0.1f}, {0.1f, 0.1f}}},
      {"a corner within it", {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {-1, -1, -1, 1}}, {{0, 0}, {0.1f, 0.1f}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const ScreenArea area = AreaOnScreen(box, each.planes, flat);
    for (int axis = 0; axis < 2; ++axis) {
      EXPECT_NEAR(area.min[axis], each.expected.min[axis], 1e-5f);
      EXPECT_NEAR(area.max[axis], each.expected.max[axis], 1e-5f);
    }
  }
  // This plane keeps x >= 5, but the box ends at 2.
  EXPECT_TRUE(AreaOnScreen(box, std::vector<Vec4>{{1, 0, 0, -5}}, flat).Empty());
  EXPECT_TRUE(AreaOnScreen({}, {}, flat).Empty());
}

TEST(AreaOnScreenTest, KeepsToTheScreenAndLeavesOutWhatIsBehindTheEye) {
  const Mat4 seen = glm::perspectiveLH_NO(1.0f, 1.0f, 0.5f, 100.0f) * glm::lookAtLH(Vec3(0, 0, -10), Vec3(0), kUp);
  const ScreenArea around = AreaOnScreen({{-50, -1, -50}, {50, 1, 50}}, {}, seen);
  EXPECT_EQ(around.min, Vec2(-1));
  EXPECT_EQ(around.max, Vec2(1));
  EXPECT_TRUE(AreaOnScreen({{-1, -1, -30}, {1, 1, -20}}, {}, seen).Empty());
  // Off to the right and reaching behind the eye: what lies behind would land on the left.
  const ScreenArea right = AreaOnScreen({{2, -1, -30}, {3, 1, 10}}, {}, seen);
  // The leftmost point is x = 2 at the far end, z = 10, which is 20 from the eye: about 0.18.
  EXPECT_NEAR(right.min.x, 2 / (20 * std::tan(0.5f)), 1e-4f);
  EXPECT_EQ(right.max.x, 1);
}

}  // namespace
}  // namespace vellora
