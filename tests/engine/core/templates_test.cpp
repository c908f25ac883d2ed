/*
 * Exercises the path from XML files to live objects: a theme and content files are written into a
 * per-test data folder, loaded as Markup, expanded through templates, styles, constants and
 * repeats, then spawned as objects whose components are bound by name. Loaded markup stays cached
 * between calls, so several tests depend on the order of Load, ForgetUnused and Reset. The last
 * two tests cover failure: a mistake must throw with its file and line, and a late spawn must
 * vanish with its requester.
 */
#include "engine/core/templates.h"

#include <gmock/gmock.h>

#include "engine/core/binder.h"
#include "engine/core/component_types.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "support/engine_test.h"

namespace vellora {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Names the members that markup may set. The object for "needle" is looked up below the owner, and
// spawning throws when none is found. "Turn" becomes a handler that another component's attribute
// can call.
struct Dial : Component {
  void Bind(Binder& bind) override {
    bind.Field("speed", speed);
    bind.Field("tint", tint);
    bind.Child("needle", needle);
    bind.Action("Turn", &Dial::Turn);
  }
  void Turn(int notches) { turned += notches; }

  float speed = 1;
  Colour tint{0};
  Ref<Object> needle;
  int turned = 0;
};

// The counterpart of Dial: its attribute holds the name of a handler, which binding turns into the
// function stored here.
struct Knob : Component {
  void Bind(Binder& bind) override { bind.Handler("onTwist", twist); }

  std::function<void()> twist;
};

class TemplatesTest : public test::EngineTest {
 protected:
  // Component names and the content folder have to be known before a test spawns anything, since
  // markup refers to both by plain text.
  TemplatesTest() {
    ComponentTypes::Add<Dial>("Dial");
    ComponentTypes::Add<Knob>("Knob");
    Assets::SetFolder(data.Path());
  }
};

TEST_F(TemplatesTest, ShorthandsFieldsChildrenAndHandlersAreResolved) {
  Files::Write(data / "theme.xml", R"(<Theme><Constant name="red" value="#ff000080"/>
      <Style name="quick" speed="9" unread="harmless"/><Style name="alarm" style="quick" tint="$red"/></Theme>)");
  // The parameter is put into the handler call when the template is used, so each knob carries its
  // own argument to Turn.
  Files::Write(data / "knob.xml", R"x(<Object params="notches" component="Knob" onTwist="Turn($notches)" y="1"/>)x");
  Markup::LoadTheme("theme");

  // The three rounds make knob0, knob1 and knob2. For knob2, $i is 2 and $n is 3, so twisting it
  // calls Turn(3).
  Object& root = SpawnXml(R"(<Object component="Dial" style="alarm" layer="Gauges">
      <Object name="face"><Object name="needle"/></Object>
      <Repeat count="3"><Use template="knob" name="knob$i" notches="$n" y="5"/></Repeat></Object>)");
  const Dial& dial = root.Require<Dial>();
  // The speed comes through two styles: "alarm" builds on "quick". The unread attribute in the
  // style does no harm, whereas one written on an object itself is an error, as the table of
  // mistakes below shows.
  EXPECT_EQ(dial.speed, 9);
  EXPECT_EQ(dial.tint, ColourFromBytes(255, 0, 0, 128));
  // The layer set on the root reaches the needle two levels further down, and the Child lookup
  // also goes past "face" to find it.
  EXPECT_EQ(dial.needle->Layer(), Layers::Number("Gauges"));
  // The y given at the place of use wins over the y="1" in the template's own root.
  EXPECT_EQ(root.At("knob2").LocalPosition().y, 5);
  root.At("knob2").Require<Knob>().twist();
  EXPECT_EQ(dial.turned, 3);
}

// A file loaded on its own is not kept as written, yet a later <Use> still brings it in whole.
TEST_F(TemplatesTest, AFileLoadedAloneCanBeBroughtInLater) {
  Files::Write(data / "part.xml", R"(<Object params="size=2" scale="$size"><Object name="inner"/></Object>)");
  Files::Write(data / "whole.xml", R"(<Object><Use template="part" size="3" name="used"/></Object>)");
  const Markup& alone = Markup::Load("part");
  // With no value passed in, the default in params applies. The use in whole.xml passes 3 instead,
  // and the two results must not mix.
  EXPECT_EQ(*alone.Find("scale"), "2");
  const Markup& whole = Markup::Load("whole");
  ASSERT_EQ(whole.children.size(), 1u);
  EXPECT_EQ(*whole.children[0].Find("scale"), "3");
  EXPECT_EQ(whole.children[0].children.size(), 1u);
  // Same address, not just equal content: loading the template for another file has neither
  // replaced nor moved the markup that the caller still holds.
  EXPECT_EQ(&Markup::Load("part"), &alone);
  EXPECT_EQ(SpawnXml(R"(<Object><Use template="part"/></Object>)").At("inner").Name(), "inner");
}

// What a round between two calls of ForgetUnused has not loaded is forgotten, and read again whole when wanted.
TEST_F(TemplatesTest, AFileThatARoundDidNotNeedIsReadAgainWhole) {
  Files::Write(data / "part.xml", R"(<Object params="size=2" scale="$size"><Object name="inner"/></Object>)");
  Files::Write(data / "whole.xml", R"(<Object><Use template="part" size="3"/></Object>)");
  Files::Write(data / "kept.xml", R"(<Object name="kept"/>)");
  const Markup* kept = &Markup::Load("kept");
  Markup::Load("whole");
  Markup::ForgetUnused();  // both were loaded in the round that this ends

  // Loading it again marks it as needed in this round. "whole" and "part" are not loaded here, so
  // the next call forgets them.
  EXPECT_EQ(&Markup::Load("kept"), kept);
  Markup::ForgetUnused();
  Files::Write(data / "kept.xml", R"(<Object name="changed"/>)");
  Files::Write(data / "whole.xml", R"(<Object><Use template="part" size="4"/><Object name="more"/></Object>)");
  // The old name shows that the changed file was not read again, because "kept" survived the
  // round. "whole" was forgotten, so its new second child and size 4 appear.
  EXPECT_EQ(*Markup::Load("kept").Find("name"), "kept");
  const Markup& whole = Markup::Load("whole");
  ASSERT_EQ(whole.children.size(), 2u);
  EXPECT_EQ(*whole.children[0].Find("scale"), "4");
  EXPECT_EQ(whole.children[0].children.size(), 1u);
  EXPECT_EQ(SpawnXml(R"(<Object><Use template="whole"/></Object>)").At("more").Name(), "more");
}

TEST_F(TemplatesTest, AMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
  // Each entry pairs the faulty markup with a part of the message it must give. The line is 2
  // throughout because the loop puts the markup after an opening tag and a line break.
  const std::pair<const char*, const char*> mistakes[] = {
      {"<Object name=", "bad.xml:2"},
      {"<Objet/>", "bad.xml:2: <Objet> is no kind of object"},
      {R"(<Object component="Dail"/>)", R"(bad.xml:2: there is no component type "Dail")"},
      {R"(<Object sped="2"/>)", R"(bad.xml:2: nothing on <Object> reads the attribute "sped")"},
      {R"(<Object position="1 2"/>)", R"(bad.xml:2: "1 2" is not a value)"},
      {R"(<Object component="Dial"/>)", R"(bad.xml:2: Dial needs an object "needle")"},
      {R"(<Object component="Knob" onTwist="Trun"/>)", R"(offers the handler "Trun")"},
      {R"(<Object style="loud"/>)", R"(bad.xml:2: there is no style "loud")"},
      {R"(<Object x="$far"/>)", "bad.xml:2: there is no parameter or constant"},
      {R"(<Use template="absent"/>)", R"(bad.xml:2: there is no content file "absent.xml")"},
      {R"(<Use template="bad"/>)", "bad.xml:2: the template uses itself"},
  };
  for (const auto& [line, message] : mistakes) {
    // The same file name is used for each mistake, so the cached markup must go or the earlier
    // content could be loaded again.
    Markup::Reset();
    Files::Write(data / "bad.xml", fmt::format("<Object>\n{}</Object>", line));
    EXPECT_THAT([] { Templates::Spawn("bad"); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    // Even when the fault is found in a child, the parent around it must not remain as a
    // half-built object.
    EXPECT_EQ(Object::Count(), 0) << line;
  }
}

TEST_F(TemplatesTest, ALateSpawnIsDroppedWhenItsRequesterHasGone) {
  Files::Write(data / "part.xml", "<Object/>");
  Component &staying = Object::Create("staying").Add<Component>(), &going = Object::Create("going").Add<Component>();
  going.Owner().Destroy();
  // The requester is a parameter and not a capture: a coroutine copies its parameters into its
  // frame, while captures would end with the temporary lambda.
  going.Start([](Component* requester) -> Routine {
    co_await EndOfFrame();
    Templates::SpawnLater("part", *requester, nullptr, [](Object&) { FAIL(); });
  }(&going));
  std::string spawned;
  Templates::SpawnLater("part", staying, &staying.Owner(), [&](Object& part) { spawned = part.Path(); });
  RunFrames(2);
  EXPECT_EQ(spawned, "staying/part");
  // The two are "staying" and its new part. "going" is destroyed, and its spawn would have failed
  // the test in the callback.
  EXPECT_EQ(Object::Count(), 2);
}

}  // namespace
}  // namespace vellora
