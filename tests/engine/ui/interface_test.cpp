/*
 * Tests widgets from the outside: a layout is spawned from markup, fingers, keys and text are fed
 * to the input, frames are run, and the resulting boxes, clicks and texts are checked. Most tests
 * give each input step a frame of its own. The typing tests instead queue many events before a
 * single run of frames, to show that their order survives. Positions are in screen units with the
 * origin at the bottom left and y up.
 */
#include "engine/ui/interface.h"

#include "engine/core/application.h"
#include "engine/core/markup.h"
#include "engine/input/input.h"
#include "engine/ui/widgets.h"
#include "support/engine_test.h"

namespace vellora::ui {
namespace {

// Half of the 1334 by 750 screen on which these tests begin.
const Vec2 kMiddle(667, 375);

class InterfaceTest : public test::EngineTest {
 protected:
  // Replaces the canvas reference but does not destroy the earlier canvas, so a test that shows
  // several layouts must do that itself.
  void Show(const std::string& elements) {
    canvas = SpawnXml("<Canvas>" + elements + "</Canvas>");
    RunFrames();
  }

  template <class T>
  T& Get(std::string_view name) const {
    return canvas->At(name).Require<T>();
  }

  // Running frames after each phase lets the interface see it before the next one is fed.
  void Finger(TouchPhase phase, Vec2 position) {
    Input::FeedFinger(0, phase, position);
    RunFrames();
  }

  void Stroke(Vec2 from, Vec2 to, int frames = 10) {
    Finger(TouchPhase::Began, from);
    // The factor 1.0f keeps the division out of integers, which would give 0 until the last step.
    for (int i = 1; i <= frames; ++i) Finger(TouchPhase::Moved, Lerp(from, to, 1.0f * i / frames));
    Finger(TouchPhase::Ended, to);
  }

  // With no frames the loop in Stroke never runs, so nothing is divided by zero and the finger
  // only goes down and up.
  void Tap(Vec2 point) { Stroke(point, point, 0); }

  // Call it after Show, since it connects to the button of the current canvas. The count adds up
  // across layouts until a test resets it.
  void CountClicksOf(std::string_view name) {
    Get<Button>(name).onClick.Connect([this] { ++clicks; });
  }

  void ExpectAt(std::string_view name, Box expected) const {
    const Box box = Get<Rect>(name).ScreenBox();
    // Compares all four edges at once, as the distance between two four-part vectors.
    EXPECT_LT(glm::distance(Vec4(box.min, box.max), Vec4(expected.min, expected.max)), 0.1f)
        << fmt::format("{} is at {} {} to {} {}", name, box.min.x, box.min.y, box.max.x, box.max.y);
  }

  Ref<Object> canvas;
  int clicks = 0;
};

TEST_F(InterfaceTest, RectanglesFollowAnchorsMarginsAndTheWindow) {
  Show(R"(<Panel name="corner" anchor="top-left" x="10" y="-20" size="100 50"/>
          <Panel name="bar" anchor="stretch-bottom" height="40" margin="10 0 30 0">
            <Panel name="turned" anchor="right" pivot="0.5 0.5" size="40 20" angle="90" zoom="2"/>
          </Panel>)");
  ExpectAt("corner", {{10, 680}, {110, 730}});
  ExpectAt("bar", {{10, 0}, {1304, 40}});
  // The pivot sits at the middle of the bar's right edge, (1304, 20). Zoom makes 40 by 20 into 80
  // by 40, and the quarter turn makes that 40 wide and 80 high.
  ExpectAt("turned", {{1284, -20}, {1324, 60}});

  // The scale becomes 1500 / 750 = 2, not 3000 / 1334, so margins and sizes double. No frame runs
  // before the checks, so the boxes must follow the new size at once.
  Screen::SetSize(3000, 1500);
  ExpectAt("corner", {{20, 1360}, {220, 1460}});
  ExpectAt("bar", {{20, 0}, {2940, 80}});

  Get<Rect>("turned").SetScreenPosition({500, 400});
  ExpectAt("turned", {{460, 320}, {540, 480}});
}

TEST_F(InterfaceTest, LayoutsPlaceOnlyActiveChildrenAndFitAroundThem) {
  Show(R"(<Column name="column" anchor="bottom-left" padding="5" spacing="10" justify="left">
            <Row name="row" spacing="4"><Panel size="30 20"/><Panel active="false"/><Panel name="last" size="10 10"/></Row>
            <Grid cell="20 20" columns="2"><Panel/><Panel/><Panel name="third"/></Grid>
          </Column>)");
  // Width is the row's 30 + 4 + 10 plus 2 x 5 of padding, 54. Height is 5 + 20 + 10 + 40 + 5 = 80,
  // with two grid rows for three cells. The inactive panel adds neither size nor spacing.
  ExpectAt("column", {{0, 0}, {54, 80}});
  ExpectAt("last", {{39, 60}, {49, 70}});
  ExpectAt("third", {{5, 5}, {25, 25}});
}

TEST_F(InterfaceTest, ATapReachesAButtonUnlessSomethingIsInTheWay) {
  // Later siblings lie on top. Plain panels and text let a tap through, while a blocker or another
  // button stops it, unless its group takes no taps or it is wholly faded. In the last case the
  // button is at the middle but outside its parent's clip.
  const std::pair<std::string, bool> cases[] = {
      {R"(<Button name="b"/><Panel background="#000000"/><Text text="over it"/>)", true},
      {R"(<Button name="b"/><Panel blocks="true"/>)", false},
      {R"(<Button name="b"/><Button/>)", false},
      {R"(<Button name="b"/><Panel takesTaps="false"><Button/></Panel>)", true},
      {R"(<Button name="b"/><Panel opacity="0" blocks="true"/>)", true},
      {R"(<Panel interactable="false"><Button name="b"/></Panel>)", false},
      {R"(<Button name="b" enabled="false"/>)", false},
      {R"(<Panel clip="true" x="200"><Button name="b" x="-200"/></Panel>)", false},
  };
  for (const auto& [layout, reaches] : cases) {
    SCOPED_TRACE(layout);
    Show(layout);
    clicks = 0;
    CountClicksOf("b");
    // The list of reachable buttons must agree with what a real tap does, so both are checked
    // against the same answer.
    EXPECT_EQ(std::ranges::count(ReachableButtons(), "b", &ReachableButton::name), reaches);
    Tap(kMiddle);
    EXPECT_EQ(clicks, reaches);
    // Otherwise this layout would stay on screen beneath the next one.
    canvas->Destroy();
  }
}

TEST_F(InterfaceTest, OnlyAPressThatStaysAndLiftsOnTheButtonClicks) {
  Show(R"(<Button name="b" anchor="stretch"/>)");
  CountClicksOf("b");
  int ups = 0;
  Get<Button>("b").onUp.Connect([&] { ++ups; });

  // The button fills the screen, so the finger is still on it when it lifts. The distance alone
  // must rule out the click.
  Stroke(kMiddle, kMiddle + Vec2(200, 0));
  Finger(TouchPhase::Began, kMiddle);
  Finger(TouchPhase::Canceled, kMiddle);
  for (const bool down : {true, false}) {
    Input::FeedKey("Left", down);
    RunFrames(2);
  }
  EXPECT_EQ(clicks, 0) << "a swipe, a lost finger and a steering key are not taps";
  // Two fingers went down, and both presses report their end although neither clicked.
  EXPECT_EQ(ups, 2);

  // A finger trembles a little, so a move of 20 still counts as a tap.
  Stroke(kMiddle, kMiddle + Vec2(20, 0));
  EXPECT_EQ(clicks, 1);

  Finger(TouchPhase::Began, kMiddle);
  // The button goes while it is pressed, and the lifting that follows must find nothing to click.
  canvas->Destroy();
  RunFrames();
  Finger(TouchPhase::Ended, kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, AScrollCoastsStopsAtItsEndAndTakesTheDragFromItsButtons) {
  Show(R"(<Scroll name="s" size="200 200"><Column anchor="top"><Button name="b" size="200 600"/></Column></Scroll>)");
  CountClicksOf("b");
  ScrollView& scroll = Get<ScrollView>("s");

  Stroke(kMiddle, kMiddle + Vec2(0, 40));
  const float released = scroll.Offset();
  RunSeconds(3);
  // The content follows the finger one to one, then coasts on after the release.
  EXPECT_NEAR(released, 40, 5);
  EXPECT_GT(scroll.Offset(), released + 20);
  EXPECT_EQ(clicks, 0);

  Stroke(kMiddle, kMiddle + Vec2(0, 300), 3);
  RunSeconds(3);
  // Content of 600 in a view of 200 leaves 400 to scroll. The comparison is exact, so the scroll
  // must rest on its end and not merely near it.
  EXPECT_EQ(scroll.Offset(), 400);
}

TEST_F(InterfaceTest, ASnappingScrollRestsWithAPageInTheMiddle) {
  Show(R"(<Scroll name="s" size="600 200" axis="horizontal" snap="true">
            <Row anchor="left"><Panel size="200 100"/><Panel name="second" size="200 100"/><Panel size="200 100"/></Row>
          </Scroll>)");
  ScrollView& scroll = Get<ScrollView>("s");
  scroll.SetPage(0);
  // Forty frames make the drag slow. It covers 120 of the 200 between pages, more than half, so
  // the second page is the nearest. Pages count from 0.
  Stroke(kMiddle, kMiddle - Vec2(120, 0), 40);
  EXPECT_TRUE(scroll.Settling());
  RunSeconds(2);
  EXPECT_EQ(scroll.Page(), 1);
  ExpectAt("second", {kMiddle - Vec2(100, 50), kMiddle + Vec2(100, 50)});
}

TEST_F(InterfaceTest, AnInputTakesWholeCharactersWhileItHasTheKeyboard) {
  Show(R"(<Input name="i" limit="3" placeholder="Say it"/>)");
  const auto type = [this](std::string_view text) {
    Input::FeedText(text);
    RunFrames();
  };
  // Nothing has the keyboard yet, so the text is dropped and the placeholder stays.
  type("lost");
  EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"Say it"});

  Tap(kMiddle);
  // The limit counts characters, not bytes: z is the fourth and is refused. Backspace then removes
  // the whole é, which is two bytes in UTF-8.
  type("añéz");
  Input::FeedKey("Backspace", true);
  RunFrames();
  // A tap outside the field takes the keyboard away from it.
  Tap({10, 10});
  type("lost");
  EXPECT_EQ(Get<TextInput>("i").GetText(), "añ");
}

TEST_F(InterfaceTest, AQuickBurstOfKeysIsTypedWholeAndInOrder) {
  Show(R"(<Input name="i" limit="20"/>)");
  Tap(kMiddle);
  const auto backspace = [] {
    Input::FeedKey("Backspace", true);
    Input::FeedKey("Backspace", false);
  };
  // All within one frame, as a typist or a pasting tool sends them.
  Input::FeedText("sunrise");
  // Six of the seven letters go, leaving "s". Then come "sky", "sk" and "skea". Taking all the
  // text first and the keys after it would leave "sunr".
  for (int i = 0; i < 6; ++i) backspace();
  Input::FeedText("ky");
  backspace();
  Input::FeedText("ea");
  RunFrames();
  EXPECT_EQ(Get<TextInput>("i").GetText(), "skea");

  Input::FeedText("!");
  // Return lets go of the keyboard, so what follows in the same frame is not typed.
  Input::FeedKey("Return", true);
  Input::FeedText("lost");
  RunFrames();
  EXPECT_EQ(Get<TextInput>("i").GetText(), "skea!");
  EXPECT_FALSE(Input::IsTyping());
}

TEST_F(InterfaceTest, AClickSeesEveryKeyTypedBeforeItInTheSameFrame) {
  Show(R"(<Input name="i" y="100" size="300 60" limit="20"/>
          <Button name="b" y="-100" size="200 60"/>)");
  const Vec2 field = kMiddle + Vec2(0, 100), button = kMiddle - Vec2(0, 100);
  std::vector<std::string> seen;
  Get<Button>("b").onClick.Connect([&] { seen.push_back(Get<TextInput>("i").GetText()); });
  Tap(field);
  // Typed and clicked faster than a frame: all of it reaches the window's queue together.
  Input::FeedText("ann");
  Input::FeedFinger(0, TouchPhase::Began, button);
  Input::FeedFinger(0, TouchPhase::Ended, button);
  Input::FeedText("lost");
  // More than one frame, as the lifting may be handled later than the press.
  RunFrames(3);
  EXPECT_EQ(seen, std::vector<std::string>{"ann"});
  EXPECT_EQ(Get<TextInput>("i").GetText(), "ann") << "the field let go of the keyboard at the click";
}

TEST_F(InterfaceTest, KeysTypedAfterAClickWaitForItWhenItWaitsForTheNextFrame) {
  Show(R"(<Input name="password" y="200" size="300 60" limit="20"/>
          <Input name="name" y="100" size="300 60" limit="20"/>
          <Button name="b" y="-100" size="200 60"/>)");
  const Vec2 password = kMiddle + Vec2(0, 200), name = kMiddle + Vec2(0, 100), button = kMiddle - Vec2(0, 100);
  std::vector<std::string> seen;
  Get<Button>("b").onClick.Connect([&] { seen.push_back(Get<TextInput>("name").GetText()); });
  // A form filled during one long frame: each click's lifting waits for a frame of its own, and so must every key
  // typed after it.
  for (const auto& [at, text] : {std::pair{password, "secret"}, std::pair{name, "ann"}}) {
    Input::FeedFinger(0, TouchPhase::Began, at);
    Input::FeedFinger(0, TouchPhase::Ended, at);
    Input::FeedText(text);
  }
  Input::FeedFinger(0, TouchPhase::Began, button);
  Input::FeedFinger(0, TouchPhase::Ended, button);
  // Two frames for each of the three clicks, one for the press and one for the lifting.
  RunFrames(6);
  EXPECT_EQ(Get<TextInput>("password").GetText(), "secret");
  EXPECT_EQ(Get<TextInput>("name").GetText(), "ann");
  EXPECT_EQ(seen, std::vector<std::string>{"ann"});
}

TEST_F(InterfaceTest, OnlyWhatAPlayerCouldReadIsListed) {
  Show(R"(<Text text="&lt;b>one&lt;/b> &lt; two"/>
          <Text text="faded" colour="#ffffff00"/>
          <Text text="far away" x="5000"/>
          <Panel opacity="0"><Text text="in a faded group"/></Panel>)");
  // XML turns the entities into angle brackets first. The text then reads the pair of b tags as
  // markup and shows the lone bracket as it is. The others are hidden by their own alpha, by lying
  // off the screen and by their group's opacity.
  EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"one < two"});
}

TEST_F(InterfaceTest, AMistakeInALayoutIsAnError) {
  for (const char* element : {R"(<Image sprite="icons/none"/>)", R"(<Text font="none"/>)", R"(<Panel anchor="up"/>)",
                              R"(<Panel margin="1 2 3"/>)", R"(<Button onClick="Nothing"/>)", "<Scroll/>"}) {
    // The error must come while the layout is being built, not at the first click or drawing.
    EXPECT_THROW(Show(element), ContentError) << element;
  }
}

}  // namespace
}  // namespace vellora::ui
