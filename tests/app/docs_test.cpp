// What the README and the notes under docs/ show and link to is in the tree: a broken picture is the first thing a
// visitor would see.
#include <fstream>
#include <iterator>
#include <regex>

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "support/folders.h"

namespace vellora {
namespace {

// The pictures and relative links of a Markdown file whose targets are missing, as written. Code is not read, nor are
// addresses with a scheme; an anchor after a file name is left off.
std::vector<std::string> MissingTargets(const std::filesystem::path& document, int& checked) {
  std::ifstream stream(document);
  std::string text{std::istreambuf_iterator<char>(stream), {}};
  text = std::regex_replace(text, std::regex("```[^]*?```"), "");
  text = std::regex_replace(text, std::regex("`[^`\n]*`"), "");
  const std::regex link(R"re(\]\(\s*<?([^)\s>]+)>?(?:\s+"[^"]*")?\s*\))re");
  std::vector<std::string> missing;
  for (std::sregex_iterator found(text.begin(), text.end(), link), end; found != end; ++found) {
    const std::string target = (*found)[1];
    if (target.starts_with('#') || std::regex_search(target, std::regex("^[a-zA-Z][a-zA-Z0-9+.-]*:"))) continue;
    ++checked;
    const std::string file = target.substr(0, target.find('#'));
    if (!std::filesystem::exists(document.parent_path() / file)) missing.push_back(target);
  }
  return missing;
}

TEST(Docs, AMissingPictureOrFileIsFoundAndTheRestIsNot) {
  const test::TemporaryFolder folder;
  std::filesystem::create_directories(folder / "notes/pictures");
  Files::Write(folder / "notes/pictures/there.png", "");
  Files::Write(folder / "other.md", "");
  Files::Write(folder / "notes/page.md", R"(
![There](pictures/there.png) ![Gone](pictures/gone.png "a title")
[Up](../other.md#a-heading) [Away](https://example.org/x.md) [Here](#top) [Lost](../lost.md)
`[not a link](in/code.png)`
```
![in a block](pictures/block.png)
```
)");
  int checked = 0;
  EXPECT_THAT(MissingTargets(folder / "notes/page.md", checked),
              ::testing::ElementsAre("pictures/gone.png", "../lost.md"));
  EXPECT_EQ(checked, 4);
}

TEST(Docs, EveryPictureAndLinkOfTheReadmeAndTheNotesIsThere) {
  std::vector<std::filesystem::path> documents = {test::SourceFolder() / "README.md"};
  for (const auto& entry : std::filesystem::directory_iterator(test::SourceFolder() / "docs")) {
    if (entry.path().extension() == ".md") documents.push_back(entry.path());
  }
  int checked = 0;
  for (const std::filesystem::path& document : documents) {
    EXPECT_THAT(MissingTargets(document, checked), ::testing::IsEmpty()) << document.string();
  }
  EXPECT_GE(checked, 3) << "the README's pictures at least";
}

}  // namespace
}  // namespace vellora
