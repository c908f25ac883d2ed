// Turns the recipes and scores of content/audio into Ogg Vorbis files.
#include <future>

#include <fmt/format.h>

#include "bake/sound/effects.h"
#include "bake/sound/orchestra.h"

namespace vellora::sound {
namespace {

namespace fs = std::filesystem;

void Bake(const fs::path& source, const fs::path& baked) {
  std::vector<std::future<void>> pieces;
  for (const fs::path& score : fs::directory_iterator(source / "music")) {
    const fs::path file = (baked / "music" / score.filename()).replace_extension(".ogg");
    // Each score is played on a thread of its own. The paths are captured by value because the
    // loop's variables are gone before the thread is done with them.
    pieces.push_back(std::async(std::launch::async, [score, file] { Perform(Score::Read(score)).SaveOgg(file); }));
  }
  for (const auto& [name, effect] : SynthesiseEffects(source / "effects.sounds"))
    effect.SaveOgg(baked / "effects" / (name + ".ogg"));
  // get() rethrows whatever stopped a piece, so main can report it. If the effects throw first,
  // the futures from std::async still wait for their threads as they are destroyed.
  for (std::future<void>& piece : pieces) piece.get();
}

}  // namespace
}  // namespace vellora::sound

int main(int argc, char** argv) {
  try {
    if (argc != 3) throw std::invalid_argument("usage: bake_sound CONTENT BAKED");
    vellora::sound::Bake(std::filesystem::path(argv[1]) / "audio", std::filesystem::path(argv[2]) / "audio");
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
