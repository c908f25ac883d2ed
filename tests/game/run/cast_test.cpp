// Everything that the design tables promise of characters, pets, relics and rivals is in the packaged content.
#include <gmock/gmock.h>

#include "engine/core/templates.h"
#include "engine/render/model.h"
#include "engine/render/model_asset.h"
#include "engine/render/sprite.h"
#include "game/foundation/design/game_design.h"
#include "game/run/character/character_model.h"
#include "game/run/pet/pet_model.h"
#include "game/run/runner/main_character.h"
#include "support/game_test.h"

namespace vellora {
namespace {

using ::testing::ElementsAre;

class Cast : public test::GameTest {
 protected:
  // These tests do not boot the game, so the tables are loaded here. The path has to be set first,
  // because loading reads from it.
  Cast() {
    Stage();
    GameDesign::Instance().SetPathLoad("Design/");
    GameDesign::Instance().LoadAllData();
  }

  // A picture without width counts as missing, and the message names it.
  static void ExpectSprites(const std::vector<std::string>& names) {
    for (const std::string& name : names) EXPECT_GT(Sprite::Get(name)->Size().x, 0) << name;
  }

  static void ExpectClips(const ModelAsset& model, const std::vector<std::string>& names) {
    for (const std::string& name : names) EXPECT_TRUE(model.FindClip(name)) << model.file << " has no " << name;
  }

  // The clip has to exist, since it is dereferenced without a check. Names keep the order stored
  // in the clip, and ElementsAre compares that order as well as the number of events.
  static std::vector<std::string> Events(const ModelAsset& model, const char* clip) {
    std::vector<std::string> names;
    for (const Clip::Event& event : model.FindClip(clip)->events) names.push_back(event.name);
    return names;
  }

  // Skins share a shape and differ in colour; everything else has a shape of its own.
  void ExpectUnique(const ModelAsset& model, bool byColour = false) {
    // One number per vertex, in vertex order, makes up a model's fingerprint. By colour, the first
    // and third channel are packed together: 10 and 2 give 10 + 2 * 256 = 522. By shape, it is the
    // sum of x and y.
    std::vector<float> looks;
    for (const ModelAsset::Vertex& vertex : model.vertices) {
      looks.push_back(byColour ? vertex.colour[0] + vertex.colour[2] * 256.0f : vertex.position.x + vertex.position.y);
    }
    // emplace keeps an entry that is already there and returns it, so the message can name the
    // earlier model with the same look.
    const auto [other, isNew] = _seen.emplace(looks, model.file);
    EXPECT_TRUE(isNew) << model.file << " looks like " << other->second;
  }

 private:
  // Maps each fingerprint to the file that had it first. The fixture is built anew for each test,
  // so models are compared only within one test.
  std::map<std::vector<float>, std::string> _seen;
};

TEST_F(Cast, EverySkinHasItsOwnModelWithEveryClipAndPicture) {
  constexpr size_t kMostTriangles = 1800;
  // Names are matched exactly, so "idle" and "Idle" are two clips and a model needs both. The loop
  // below adds the clips that the jump list names, skipping a part that a jump leaves out.
  std::vector<std::string> clips = {"idle", "Idle", "idleHud", "Run", "JumpMid", "Roll", "Start", "StartNoZ"};
  for (const Markup& jump : Markup::Load("runner/jumps").children) {
    for (const char* part : {"begin", "end"}) {
      if (const std::string* clip = jump.Find(part)) clips.push_back(*clip);
    }
  }

  const auto& characters = Design()._FileVellora_Character._SheetCharacter;
  for (int index = 0; index < characters.totalData; ++index) {
    const auto& row = characters[index];
    const std::string avatar = MainCharacter::GetNameAvatar(index, 0);
    ExpectSprites({"avatars/round/" + avatar, "avatars/shard/" + avatar});
    // Skin 0 is the basic look, and each skin column above zero adds one. With skin_1 and skin_2
    // filled and skin_3 at 0, the loop covers skins 0, 1 and 2. It counts the columns, so they
    // have to be filled from the first on.
    for (int skin = 0; skin <= (row.skin_1 > 0) + (row.skin_2 > 0) + (row.skin_3 > 0); ++skin) {
      const std::string name = MainCharacter::GetNameModel(index, skin);
      ExpectSprites({"avatars/" + MainCharacter::GetNameAvatar(index, skin), "cards/" + name});
      const CharacterModel& character = Templates::Spawn<CharacterModel>("CharactersModel/" + name);
      const ModelAsset& model = *character.Owner().Require<Model>().Asset();
      ExpectClips(model, clips);
      EXPECT_THAT(Events(model, "StartNoZ"), ElementsAre("BeginRun"));
      // Three indices make one triangle.
      EXPECT_LE(model.indices.size() / 3, kMostTriangles) << name;
      ExpectUnique(model, true);
      // Shape is compared once per character, because its other skins share it and would be
      // reported as copies.
      if (skin == 0) ExpectUnique(model);
    }
  }
}

TEST_F(Cast, EveryPetRelicAndRivalHasItsOwnModelAndPictures) {
  for (int pet = 0; pet < Design()._FileVellora_Pets._SheetPets.totalData; ++pet) {
    // Rows are matched to the table by position, and at() throws if the list has fewer pets than
    // the table.
    const Markup& row = Markup::Load("pets/pets").children.at(pet);
    ExpectSprites({"avatars/" + *row.Find("avatar"), "avatars/round/" + *row.Find("avatar")});
    const ModelAsset& model = *Templates::Spawn<PetModel>(*row.Find("template"))._render->Asset();
    ExpectClips(model, {"idle", "run", "begin"});
    ExpectUnique(model);
  }
  for (int relic = 0; relic < Design()._FileVellora_Relic._SheetRelics.totalData; ++relic) {
    for (const char* kind : {"icon", "grey", "name"}) ExpectSprites({fmt::format("relics/{}_{}", kind, relic)});
    ExpectUnique(*ModelAsset::Find(fmt::format("relics/relic_{}", relic)));
  }
  // Friends' pictures are numbered from 1, unlike the relics above, so the last number is
  // included.
  for (int rival = 1; rival <= Design()._FileVellora_Friends._Sheetfriend.totalData; ++rival) {
    ExpectSprites({fmt::format("avatars/friend_{}", rival)});
  }
  ExpectSprites({"avatars/default"});
}

// The reward screen waits for both events.
TEST_F(Cast, EveryChestReportsItsOpening) {
  for (const std::string name : {"normal", "event_normal", "event_hard", "event_insane"}) {
    const ModelAsset& model = *Templates::Spawn<Model>("chests/" + name).Asset();
    ExpectClips(model, {"closeIdle"});
    EXPECT_THAT(Events(model, "open"), ElementsAre("EnablePartical", "EndOpen"));
    // Compared by colour, so chests may share a shape as long as they are painted differently.
    ExpectUnique(model, true);
  }
}

}  // namespace
}  // namespace vellora
