// bake_roads CONTENT BAKED: turns content/roads/*.txt into road templates, their routes and the segment lists.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>

#include "bake/roads/road_book.h"

namespace {

namespace fs = std::filesystem;
using vellora::bake::roads::RoadBook;
using vellora::bake::roads::Statement;

std::vector<Statement> ReadAll(const fs::path& folder) {
  std::vector<Statement> statements;
  // The set sorts the paths, so statements come in the same order whatever order the directory is
  // listed in. That matters because a later motion statement overwrites values from an earlier
  // one.
  for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(folder), {})) {
    if (path.extension() != ".txt") continue;
    std::ifstream file(path);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    std::ranges::move(Statement::Parse(text, path.string()), std::back_inserter(statements));
  }
  return statements;
}

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream file(path);
  // Flushed before the test, as a full disk may show only once the buffer is written out.
  if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: bake_roads CONTENT BAKED");
  const fs::path content = argv[1], baked = argv[2];
  const auto files = RoadBook::Bake(ReadAll(content / "roads"));
  // Baking comes first and throws on a bad statement, so old output is removed only when its
  // replacement is complete in memory. The removal also drops templates of roads that are gone.
  fs::remove_all(baked / "roads");
  for (const auto& [path, text] : files) Write(baked / path, text);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
