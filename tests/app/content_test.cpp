// Every packaged file can be used, including those that no test happens to play its way to.
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "engine/audio/sound_clip.h"
#include "engine/core/component_types.h"
#include "engine/core/template_builder.h"
#include "engine/io/assets.h"
#include "engine/render/effect.h"
#include "engine/render/material.h"
#include "engine/render/model_asset.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/screens/game_over/hud_manager.h"
#include "support/game_test.h"

namespace vellora {
namespace {

class Content : public test::GameTest {
 protected:
  static std::string WithoutExtension(const std::string& path) { return path.substr(0, path.rfind('.')); }

  static bool Succeeds(const std::function<void()>& attempt) try {
    attempt();
    return true;
  } catch (const std::exception&) {
    return false;
  }

  // A file that another brings in by <Use> needs that one's parameters and handlers, and is checked as a part of it.
  static std::vector<std::string> WholeFiles() {
    const std::vector<std::string> files = Assets::List("", ".xml");
    const std::regex use(R"re(<Use\s[^>]*?template="([^"]+)")re");
    std::set<std::string> parts;
    for (const std::string& file : files) {
      const std::string text = Assets::Read(file);
      for (std::sregex_iterator found(text.begin(), text.end(), use), end; found != end; ++found) {
        for (const char* folder : {"", "ui/", "templates/"}) parts.insert(folder + found->str(1));
      }
    }
    std::vector<std::string> whole;
    for (const std::string& file : files) {
      if (!parts.contains(WithoutExtension(file))) whole.push_back(WithoutExtension(file));
    }
    return whole;
  }

  static bool IsAsset(const std::string& name) {
    return Markup::Exists(name) || ui::Image::HasSprite(name) || Assets::Exists(name) ||
           Assets::Exists(name + ".ogg") || Assets::Exists("models/" + name + ".glb") ||
           Succeeds([&] { Material::Find(name); }) || Succeeds([&] { Effect::Find(name); });
  }

  static void Visit(const Markup& element, const std::function<void(const Markup&)>& visit) {
    visit(element);
    for (const Markup& child : element.children) Visit(child, visit);
  }
};

TEST_F(Content, EveryFileParsesAndEveryTemplateBinds) {
  Boot();
  // Some pages send their buttons to the manager that they are opened under.
  Object& parent = HudManager::_this->Owner();
  int built = 0;
  for (const std::string& file : WholeFiles()) {
    try {
      const Markup& root = Markup::Load(file);
      const bool needsDeveloperBuild = file == "ui/services/console" && !ComponentTypes::Find("DebugConsole");
      if (!ComponentTypes::FindElement(root.name) || needsDeveloperBuild) continue;
      // Left asleep, since most would look for the rest of the game on waking.
      TemplateBuilder::Build(root, parent);
      ++built;
    } catch (const std::exception& error) {
      ADD_FAILURE() << file << ": " << error.what();
    }
  }
  EXPECT_GT(built, 0);
}

// Many components keep a name and look it up only when it is to be shown or played, so binding proves nothing of it.
TEST_F(Content, EveryPathInAFileLeadsToSomething) {
  Stage();
  const std::regex path(R"([A-Za-z_][\w-]*(/[\w.-]+)+)");
  std::set<std::string> checked;
  for (const std::string& file : WholeFiles()) {
    Visit(Markup::Load(file), [&](const Markup& element) {
      if (element.name == "Font") return;  // it gives a name rather than asks for one
      for (const Markup::Attribute& attribute : element.attributes) {
        for (const std::string_view item : SplitList(attribute.value)) {
          const std::string name(item);
          if (name.find('/') == name.npos || checked.contains(name) || !std::regex_match(name, path)) continue;
          checked.insert(name);
          EXPECT_TRUE(IsAsset(name)) << element.file << ':' << element.line << ": " << attribute.name << '=' << name;
        }
      }
    });
  }
  EXPECT_FALSE(checked.empty());
}

TEST_F(Content, EveryPictureModelAndSoundCanBeRead) {
  Stage();
  for (const char* extension : {".svg", ".png"}) {
    for (const std::string& file : Assets::List("", extension)) {
      EXPECT_GT(Sprite::Get(WithoutExtension(file))->Size().x, 0) << file;
    }
  }
  for (const std::string& file : Assets::List("models", ".glb")) {
    EXPECT_NO_THROW(ModelAsset::Parse(Assets::Read(file), file)) << file;
  }
  for (const std::string& file : Assets::List("", ".ogg")) {
    EXPECT_GT(SoundClip::Load(WithoutExtension(file)).Length(), 0) << file;
  }
}

// The paving's joints are drawn on its stones, which the road's tiles and the menu's floor carry baked.
TEST_F(Content, TheRoadsFlagstonesCarryTheirJoints) {
  Stage();
  for (const char* tile : {"models/road/TileOne.glb", "models/road/TileHead.glb"}) {
    const ModelAsset asset = ModelAsset::Parse(Assets::Read(tile), tile);
    EXPECT_TRUE(asset.hasJoints) << tile;
    EXPECT_TRUE(std::ranges::any_of(asset.vertices, [](const auto& vertex) { return vertex.joint == 0; })) << tile;
  }
}

}  // namespace
}  // namespace vellora
