/*
 * Checks the sky through its clock: the paths of sun and moon, the fog, the sun's sideways place
 * when the road turns, the decor of each world and the northern light. The fixture boots the game
 * once for each test and keeps references to the sky and its two bodies. Tests then wait for an
 * hour to come round, or restart the clock with Begin or Init. The last test reads only the
 * lighting keyframes and needs no booted game.
 */
#include "engine/render/billboard.h"
#include "engine/render/scene_lighting.h"
#include "game/foundation/save/save_game.h"
#include "game/run/road/path_model_curve.h"
#include "game/run/road/texture_manager.h"
#include "game/run/scene/cloud_config.h"
#include "game/run/scene/sky_body.h"
#include "game/run/scene/sun_follow.h"
#include "support/game_test.h"

namespace vellora::test {
namespace {

class SkyTest : public GameTest {
 protected:
  SkyTest() {
    UseSave("regular");
    Boot();
    sky = SunFollow::_this;
    sun = sky->Owner().At("Sun").Get<SkyBody>();
    moon = sky->Owner().At("Moon").Get<SkyBody>();
  }

  void WaitForHour(float hour) {
    // A day lasts 30 seconds, so within 31 any hour comes round. The clock runs 0.8 hours a
    // second, which makes the accepted window of 0.02 hours 0.025 seconds wide; longer frames
    // could step over it.
    ASSERT_TRUE(player->WaitFor([&] { return std::abs(sky->CurrentTime - hour) < 0.01f; }, 31)) << hour;
  }
  static bool Shows(std::string_view decor) { return CloudConfig::Instance->Owner().At(decor).IsActive(); }

  Ref<SunFollow> sky;
  Ref<SkyBody> sun;
  Ref<SkyBody> moon;
};

TEST_F(SkyTest, ADayPassesInThirtySecondsWithTheSunAndThenTheMoon) {
  WaitForHour(12);
  const Colour noonFog = SceneLighting::Current().fogColour;
  EXPECT_NEAR(sun->Height(), 250, 2);
  EXPECT_TRUE(sky->IsDay() && sun->IsShown() && !moon->IsShown());
  EXPECT_EQ(sky->GetCurrentTime(), SunFollow::TypeTimeEnviorment::sun);

  WaitForHour(21.25f);
  EXPECT_NEAR(moon->Height(), 50, 2);
  EXPECT_TRUE(sky->IsNight() && moon->IsShown() && !sun->IsShown());
  EXPECT_LT(SceneLighting::Current().fogColour.g, noonFog.g / 1.5f);

  // Exactly one day: the clock must wrap at midnight and come back to the same hour.
  player->Wait(30);
  EXPECT_NEAR(sky->CurrentTime, 21.25f, 0.1f);
}

TEST_F(SkyTest, TheSunSlidesAsTheRoadTurnsAndComesRoundAgain) {
  // An empty object takes the runner's place, so that its heading can be set by hand.
  Object& runner = Object::Create("stand-in");
  sky->Begin(TextureManager::Dori_Map, runner, nullptr);
  const struct {
    // Each left turn adds 800 to the sideways offset and each right turn takes 800 away, and past
    // 800 it wraps round to the other side: 0, 800, -800, 0, 800. The offset therefore depends on
    // the turns made and not on the heading, which is why heading 0 appears with both 800 and 0.
    PathModelCurve::enumTypeTurn turn;
    float heading;
    float sideways;
  } turns[] = {{PathModelCurve::TurnLeft, 270, 800},  {PathModelCurve::TurnLeft, 180, -800},
               {PathModelCurve::TurnLeft, 90, 0},     {PathModelCurve::TurnLeft, 0, 800},
               {PathModelCurve::TurnRight, 90, 0},    {PathModelCurve::TurnRight, 180, -800},
               {PathModelCurve::TurnRight, 270, 800}, {PathModelCurve::TurnRight, 0, 0}};
  const auto faceAndMeasure = [&](float heading) {
    runner.SetEuler({0, heading, 0});
    player->Frame();
    return runner.ToLocal(sky->Owner().Position()).x;
  };
  float before = 0;
  for (const auto& [turn, heading, sideways] : turns) {
    const float way = turn == PathModelCurve::TurnLeft ? -1 : 1;
    sky->StartTurn(static_cast<int>(turn));
    // 67.5 degrees before the end, a quarter of the 90-degree turn is done, and so is a quarter of
    // the slide. In the first row that is heading 337.5 and an offset of 0 + 200.
    EXPECT_NEAR(faceAndMeasure(heading - 67.5f * way), before - 200 * way, 1) << heading;
    EXPECT_NEAR(faceAndMeasure(heading), sideways, 1) << heading;
    EXPECT_EQ(sky->IsSunInCenter(), sideways == 0);
    before = sideways;
  }
}

TEST_F(SkyTest, HalosSurviveChangesOfWorldAndGlowsDoNotPileUp) {
  // The world with the visible sun comes last, so its halo is checked after two changes through
  // worlds that hide it.
  for (const int world : {TextureManager::Ice_Map, TextureManager::Jungle_Map, TextureManager::Dori_Map}) {
    sky->Init(world);
    CloudConfig::Instance->SwitchMap(world);
    WaitForHour(9);
    EXPECT_EQ(sun->IsShown(), world == TextureManager::Dori_Map);
    EXPECT_EQ(Shows("cloud_1"), world == TextureManager::Dori_Map);
    EXPECT_FALSE(Shows("star_1") || Shows("cloudIce"));
  }
  EXPECT_GT(sun->Owner().At("halo").Require<Billboard>().colour.a, 0.05f);
  // Three calls of Init must not each leave their glows behind.
  EXPECT_LE(sun->Owner().At("glows").ChildCount(), 4);
}

TEST_F(SkyTest, TheNorthernLightShowsOnAboutHalfTheNightsButNeverInNormal) {
  const auto litNights = [&](SaveGame::TypeDifficult difficulty) {
    SaveGame::Data()._typeCurrentPlay = difficulty;
    int lit = 0;
    for (int night = 0; night < 100; ++night) {
      // Each start of the clock is a night or a day, as the keyframe it begins with says.
      for (const float hour : {9.0f, 2.0f}) {
        sky->listSetting[1].TimeTarget = hour;
        sky->Begin(TextureManager::Dori_Map, Object::Root(), nullptr);
        player->Frame();
      }
      lit += Shows("northernLight");
    }
    return lit;
  };
  EXPECT_EQ(litNights(SaveGame::TypeDifficult::Normal), 0);
  // At even odds the spread over 100 nights is 5, so a tolerance of 15 is three times that and a
  // chance failure is rare.
  EXPECT_NEAR(litNights(SaveGame::TypeDifficult::Hard), 50, 15);
  EXPECT_NEAR(litNights(SaveGame::TypeDifficult::Insane), 50, 15);
}

// Uses GameTest directly, since the keyframes can be loaded without booting the game.
TEST_F(GameTest, EveryWorldsDayRunsFromMidnightToMidnightWithoutAJump) {
  Stage();
  for (const char* world : {"dori", "jungle", "ice"}) {
    const std::vector<EnvironmentLighting> day = EnvironmentLighting::Load(world);
    // Ends the test on a wrong count, because front and back must not be called on an empty list.
    ASSERT_EQ(day.size(), 5u) << world;
    EXPECT_TRUE(std::ranges::is_sorted(day, {}, &EnvironmentLighting::TimeTarget)) << world;
    EXPECT_EQ(day.front().TimeTarget, 0) << world;
    EXPECT_EQ(day.back().TimeTarget, 24) << world;
    // Hour 24 is hour 0 of the next day, so the two ends must match or the colours would jump at
    // midnight.
    EXPECT_EQ(day.front().FogColor, day.back().FogColor) << world;
    EXPECT_EQ(day.front().SkyColor, day.back().SkyColor) << world;
  }
}

}  // namespace
}  // namespace vellora::test
