// Bakes the .shape files into models, pictures and templates, or draws a contact sheet of some.
#include <fmt/format.h>

#include "contact_sheet.h"
#include "interpreter.h"
#include "oven.h"

namespace vellora::shapes {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: bake_models CONTENT_DIR BAKED_DIR\n"
    "       bake_models SHEET.png SOURCE.shape... [cell=240] [columns=8] [view=PITCH,YAW] [clip=NAME] [frames=N] "
    "[only=TEXT]\n";

// The folder called "models" that the source lies in.
fs::path RootOf(const fs::path& source) {
  // The climb stops at the nearest folder of that name, so /game/models/props/crate.shape gives
  // /game/models. A path without one runs out at the root directory, and the source's own folder
  // stands in.
  fs::path root = source.parent_path();
  while (root.filename() != "models" && root.has_relative_path()) root = root.parent_path();
  return root.has_relative_path() ? root : source.parent_path();
}

void DrawSheet(const std::vector<std::string>& words) {
  const Scope scope;
  // The command line is handed over as a statement with an empty place and verb, so its words need
  // no parser of their own.
  Arguments arguments({"", "", words, {}}, scope);
  const std::string sheet = arguments.Name();
  SheetOptions options;
  options.cell = arguments.Count("cell", options.cell, 16);
  options.columns = arguments.Count("columns", options.columns, 1);
  options.frames = arguments.Count("frames", options.frames, 1);
  options.view = arguments.Pair("view", options.view);
  options.clip = arguments.Text("clip", options.clip);
  options.only = arguments.Text("only");
  const std::vector<std::string> sources = arguments.RestAsWords();
  arguments.CheckAllRead();

  std::vector<Figure> figures;
  for (const std::string& source : sources) {
    // RootOf climbs by the text of the path alone, so relative parts and ".." have to be resolved
    // before it looks.
    const fs::path file = fs::absolute(source).lexically_normal();
    Interpreter(RootOf(file), {.model = [&](const Figure& made) { figures.push_back(made); }}).RunFile(file);
  }
  ContactSheet(std::move(figures), options).SavePng(sheet);
}

}  // namespace
}  // namespace vellora::shapes

int main(int argc, char** argv) {
  using namespace vellora::shapes;
  const std::vector<std::string> words(argv + 1, argv + argc);
  try {
    // Both forms need at least two words. Misuse exits with 2, a failed bake or sheet with 1.
    if (words.size() < 2) {
      fmt::print(stderr, "{}", kUsage);
      return 2;
    }
    if (words[0].ends_with(".png")) {
      DrawSheet(words);
      return 0;
    }
    // Made absolute because the records keep the paths of written files, and a later run may start
    // in another folder.
    const std::vector<std::string> errors = BakeChanged(fs::absolute(words[0]) / "models", fs::absolute(words[1]));
    for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
    return errors.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
