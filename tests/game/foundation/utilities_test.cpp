/*
 * Checks small helpers that stand mostly on their own: the service registry, a countdown, an index
 * bag, easing and geometry, paths, object searches, developer aids and camera capture. The plain
 * tests call functions with numbers that can be worked out by hand. Those under Utilities first
 * build a stage, then spawn objects from markup and ask their components. Many expected values fix
 * an edge, such as an input out of range, that callers may depend on.
 */
#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/core/templates.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/render/render_texture.h"
#include "game/foundation/boot/countdown.h"
#include "game/foundation/boot/service_locator.h"
#include "game/foundation/design/pack/design_data_parser.h"
#include "game/foundation/util/device_specific.h"
#include "game/foundation/util/diagnostics/developer_aids.h"
#include "game/foundation/util/extension_helper.h"
#include "game/foundation/util/fb_utils.h"
#include "game/foundation/util/lumo_game_object.h"
#include "game/foundation/util/lumo_util.h"
#include "game/foundation/util/paths/paths.h"
#include "game/foundation/util/random_num_object_in_list.h"
#include "game/foundation/util/static_function.h"
#include "game/localisation/service/game_localization_service.h"
#include "support/game_test.h"

namespace vellora::test {
namespace {

using Utilities = GameTest;

Object& Spawn(std::string_view xml) { return Templates::Spawn(Markup::Parse(xml, "test")); }

TEST(ServiceLocator, TheFirstRegistrationWins) {
  ServiceLocator registry;
  EXPECT_THROW(registry.Get<DesignDataParser>(), std::logic_error);
  const auto first = std::make_shared<DesignDataParser>();
  registry.Register(first);
  registry.Register(std::make_shared<DesignDataParser>());
  // The second registration is ignored without an error, and the first service stays.
  EXPECT_EQ(registry.Get<DesignDataParser>(), first.get());

  // A key is a plain name and its type is not checked here. The mismatch shows at Get, which finds
  // the entry but cannot cast it.
  registry.RegisterByKey("NLocalizationService", first);
  EXPECT_THROW(registry.Get<NLocalizationService>(), std::bad_cast);
  registry.Unregister<DesignDataParser>();
  // Unregister took the entry made by type; the one made by key holds the same service and stays.
  EXPECT_EQ(registry.GetAllServices().size(), 1u);
}

TEST(Countdown, LooksOnceASecondHoweverLongTheFrame) {
  Countdown countdown;
  // Until it is armed, no length of time makes it fire.
  EXPECT_FALSE(countdown.Tick(5));
  countdown.Arm();
  EXPECT_FALSE(countdown.Tick(0.5f));
  EXPECT_TRUE(countdown.Tick(3));
  // The 3.5 seconds so far give one look, and the surplus is dropped. Carried over, the remaining
  // 2.5 would fire again here.
  EXPECT_FALSE(countdown.Tick(0.5f));
}

TEST(IndexBag, PassedRoadsComeFirstAndNothingIsDrawnTwice) {
  RandomNumObjectInList bag(6);
  // 9 and -1 lie outside 0 to 5 and the second 4 is a repeat, so 4 and 1 are what comes to the
  // front.
  bag.SortList({{4, 9, 4, 1, -1}});
  EXPECT_EQ(bag.GetIndexValue(0), 4);
  EXPECT_EQ(bag.GetIndexValue(1), 1);

  std::vector<int> drawn;
  // Seven draws from six indices: each comes once, and the empty bag answers -1.
  for (int i = 0; i < 7; ++i) drawn.push_back(bag.GetNextIndexObjectRandom());
  EXPECT_THAT(drawn, ::testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, -1));
}

TEST(PlainHelpers, KeepTheirOddEdges) {
  // Time past the end is held at 1; unclamped, 1.5 would give 22.5.
  EXPECT_EQ(StaticFunction::EaseInQuad(0, 10, 1.5f), 10);
  // The exponential curves stop just short of their ends: 1024 * (1 - 2^-10) is 1023, and 1024 *
  // 2^-10 is 1.
  EXPECT_EQ(StaticFunction::EaseOutExpo(0, 1024, 1), 1023);
  EXPECT_EQ(StaticFunction::EaseInOutExpo(0, 2048, 0), 1);
  EXPECT_EQ(StaticFunction::EscapeUrlForMail("a b+c"), "a%20b%2Bc");
  EXPECT_EQ(LumoUtil::CreateRichTextColorString("x N", "N", "5", ColourFromBytes(255, 128, 0)),
            "x <color=#FF8000>5</color>");
  EXPECT_EQ(LumoUtil::convertTimeToFrames(1, 30), 29);
  EXPECT_TRUE(LumoUtil::CheckLineIntersectRectangle(-1, -2, 3, 4, 0, 0, 2, 2));
  // The line's bounding box overlaps the rectangle, but the line is at y = 3 where x is 0 and
  // passes the corner.
  EXPECT_FALSE(LumoUtil::CheckLineIntersectRectangle(-2, 1, 1, 4, 0, 0, 2, 2));
  // 3072 is still the lower class and 3073 the higher, and a first value of 23 stays low however
  // large the second is.
  EXPECT_EQ(DeviceSpecific::RateDevice(24, 3072), 3);
  EXPECT_EQ(DeviceSpecific::RateDevice(24, 3073), 5);
  EXPECT_EQ(DeviceSpecific::RateDevice(23, 8192), 3);
}

TEST(PlainHelpers, PlaneGeometryKeepsItsSigns) {
  // The middle of the side is (2, 1, 2). Half the side turned by a quarter is (-1, 2), and twice
  // that leads to (0, 5). Swapping the ends must not move the point to the other side.
  EXPECT_EQ(LumoUtil::GetThirdPointOfTriangle({0, 0, 1}, {4, 2, 3}, 2), Vec3(0, 5, 2));
  EXPECT_EQ(LumoUtil::GetThirdPointOfTriangle({4, 2, 3}, {0, 0, 1}, 2), Vec3(0, 5, 2));
  EXPECT_NEAR(LumoUtil::GetRotationAnim({1, 1, 0}, {0, 0, 0}), -135, 0.001);
  EXPECT_NEAR(LumoUtil::GetArrangePositionCircle(4, 3).at(3).y, -3, 0.001);
  EXPECT_TRUE(LumoUtil::VectorsSameDirection({1, 2, 0}, {2, 4, 0}));
  EXPECT_FALSE(LumoUtil::VectorsSameDirection({1, 2, 0}, {-2, -4, 0}));
  // Cut towards zero; rounding to the nearest would give -1.24.
  EXPECT_FLOAT_EQ(LumoUtil::RoundFloatTo2Digit(-1.239f), -1.23f);
}

TEST_F(Utilities, PathsAnswerInWorldSpace) {
  Stage();
  const auto& path = Spawn(R"(<Object position="0 10 0" scale="2" component="PathCurveHelper"/>)")
                         .Require<authoring::PathCurveHelper>();
  EXPECT_EQ(path.GetPoint(-1), Vec3(2, 10, 0));
  EXPECT_EQ(path.GetPoint(1.5f), Vec3(9, 10, 0));
  // A velocity is a direction, so the object's position of 10 must not appear in it.
  EXPECT_EQ(path.GetVelocity(0.5f), Vec3(6, 0, 0));
  EXPECT_EQ(path.GetDirection(3), Vec3(0));

  const auto& arc = Spawn(R"(<Object component="BezierQuadratic" points="0 0 0; 1 2 0; 2 0 0"/>)")
                        .Require<authoring::BezierQuadratic>();
  EXPECT_EQ(arc.GetPoint(0.5f), Vec3(1, 1, 0));
  // The parameter is not held at 1 here: at 2 the derivative is -2 * (1, 2) + 4 * (1, -2), which
  // is (2, -12).
  EXPECT_EQ(arc.GetVelocity(2), Vec3(2, -12, 0));
}

TEST_F(Utilities, ObjectHelpersSearchDepthFirstAndRemoveComponents) {
  Stage();
  Object& root = Spawn(R"(<Object component="LumoGameObject">
      <Object name="a"><Object name="b"><Object name="x" tag="deep" component="FPSUI"/></Object></Object>
      <Object name="c"><Object name="x"/></Object></Object>)");
  // Two objects are named x. The one under a and b is found first although it lies deeper, since a
  // is searched to its end before c.
  Object& found = *FBUtils::findChildRecursively(root, "x");
  EXPECT_EQ(found.Tag(), "deep");
  // The name is compared whole; a slash does not make it a path.
  EXPECT_EQ(FBUtils::findChildRecursively(root, "a/x"), nullptr);

  ExtensionHelper::SetPositionY(found, 4);
  ExtensionHelper::FlipFollowClientDirection(found, -1, Vec3(3));
  // The scale of 3 is turned negative on x, so the local 1 lands at -3, and y shows the 4 set
  // above.
  EXPECT_EQ(found.ToWorld({1, 0, 0}), Vec3(-3, 4, 0));

  const Ref<FPSUI> component = found.Get<FPSUI>();
  FBUtils::removeComponents<FPSUI>(root, true);
  // The removal is checked after a frame has passed, when the reference must have become empty.
  player->Frame();
  EXPECT_FALSE(component);
  EXPECT_EQ(root.Get<LumoGameObject>()->C_Transform, &root);
}

TEST_F(Utilities, DeveloperAidsWork) {
  Stage();
  Object& aids = Spawn(R"(<Object component="Vellora_Debug RunRecorder FPSTest OptimizeController">
      <Object name="listToDisable"><Object name="target"/></Object><Line name="line"/></Object>)");
  Play("key Space\nwait 2\nexpect \"16.7 ms (60 fps)\"");
  // Two seconds at 60 frames a second are about 120 frames, which leaves some room above 100
  // points.
  EXPECT_GT(aids.At("line").Get<Line>()->points.size(), 100u);
  aids.Get<Vellora_Debug>()->Toogle();
  EXPECT_FALSE(aids.At("target").IsActive());

  Screen::SetSize(1080, 2340);
  OptimizeController& optimizer = *OptimizeController::Instance;
  EXPECT_EQ(optimizer.FactorScale, 1);
  optimizer.ScaleScreen(720, 0);
  EXPECT_EQ(Screen::Size(), Vec2(720, 1560));
  // 720 of 1080 is two thirds, and the height follows: 2340 becomes 1560.
  EXPECT_FLOAT_EQ(optimizer.FactorScale, 720 / 1080.f);
  optimizer.ScaleScreen(800, 0);
  // Neither the larger width nor this call may undo the scaling or apply it a second time.
  optimizer.InitOptimize();
  EXPECT_EQ(Screen::Size(), Vec2(720, 1560)) << "only a smaller width scales";
  EXPECT_FLOAT_EQ(optimizer.FactorScale, 720 / 1080.f);
}

TEST_F(Utilities, CapturesACamerasTarget) {
  Stage().OffscreenDisplay();
  auto& camera = Object::Create("camera").Add<Camera>();
  // The picture takes its size from this target, so (16, 8) below is its middle.
  camera.target = std::make_shared<RenderTexture>(32, 16);
  const Bitmap picture = LumoUtil::GetCameraRenderTarget(camera);
  EXPECT_EQ(picture.width, 32);
  EXPECT_GT(picture.At(16, 8).a, 0.9f) << "the sky is opaque";
}

}  // namespace
}  // namespace vellora::test
