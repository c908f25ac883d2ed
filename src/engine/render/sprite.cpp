/*
 * Finds pictures by name and decodes them only when their size or pixels are needed. A sprite with
 * a path can read its file again, so it may give its pixels away; one made from a bitmap has an
 * empty path and must keep its only copy. That difference decides the branches in the methods
 * below.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/io/assets.h"

namespace vellora {
namespace {

using PathIndex = std::map<std::string, std::string, std::less<>>;

// A picture answers to every ending of its path; a whole path wins over the ending of a longer one.
const PathIndex& PicturePaths() {
  static std::filesystem::path indexedFolder;
  static PathIndex paths;
  // The index is rebuilt only when the assets' folder changes, so files added to the same folder
  // later are not found.
  if (indexedFolder == Assets::Folder()) return paths;
  indexedFolder = Assets::Folder();
  paths.clear();
  for (const std::string_view extension : {".svg", ".png"}) {
    for (const std::string& path : Assets::List("", extension)) {
      const std::string name = path.substr(0, path.size() - extension.size());
      // Assignment replaces an ending entered earlier, while emplace below replaces nothing.
      // "ui/icons/star.svg" answers to "ui/icons/star", "icons/star" and "star".
      paths[name] = path;
      for (size_t slash = name.find('/'); slash != name.npos; slash = name.find('/', slash + 1)) {
        paths.emplace(name.substr(slash + 1), path);
      }
    }
  }
  return paths;
}

}  // namespace

const Sprite* Sprite::Find(std::string_view name) {
  static std::map<std::string, Sprite> loaded;
  const PathIndex& paths = PicturePaths();
  const auto path = paths.find(name);
  if (path == paths.end()) return nullptr;
  // Keyed by path, so all names of a file share one sprite. Map entries do not move, so the
  // pointer stays good as others load.
  return &loaded.try_emplace(path->second, Sprite(path->second)).first->second;
}

const Sprite* Sprite::Get(std::string_view name) {
  const Sprite* sprite = Find(name);
  if (!sprite) throw std::runtime_error(fmt::format("there is no picture called \"{}\"", name));
  return sprite;
}

Sprite::Sprite(std::string name, Bitmap bitmap)
    : _name(std::move(name)), _size(bitmap.width, bitmap.height), _native(std::move(bitmap)) {}

// The name must be taken before the path is moved from, and the ending tested after _path has it.
Sprite::Sprite(std::string path)
    : _name(path.substr(0, path.rfind('.'))), _path(std::move(path)), _isVector(_path.ends_with(".svg")) {}

Bitmap Sprite::Decode(int width, int height) const { return Bitmap::Decode(Assets::Read(_path), _path, width, height); }

void Sprite::Measure() const {
  if (_path.empty() || _size != glm::ivec2(0)) return;
  Bitmap pixels = Decode();
  _size = {pixels.width, pixels.height};
  // Kept for TakePixels, so measuring first does not cost a second read.
  if (!_isVector) _native = std::move(pixels);
}

// A picture that has not been measured is read once, and measured from what was read: an SVG costs as much to
// measure as to draw.
Bitmap Sprite::TakePixels() const {
  // Given away once; the next call decodes again. Callers must first rule out a sprite without a
  // path.
  if (!_native.pixels.empty()) return std::exchange(_native, {});
  Bitmap pixels = Decode();
  _size = {pixels.width, pixels.height};
  return pixels;
}

Vec2 Sprite::Size() const {
  Measure();
  return _size;
}

Bitmap Sprite::Rasterise(float scale) const {
  if (_isVector && scale != 1.0f) {
    // At least one pixel each way: 10 by 3 at a scale of 0.1 gives 1 by 1, not 1 by 0. Pictures
    // that are not vectors ignore the scale.
    const glm::ivec2 size = glm::max(glm::round(Size() * scale), 1.0f);
    return Decode(size.x, size.y);
  }
  if (_path.empty()) return _native;
  return TakePixels();
}

const Texture& Sprite::AsTexture() const {
  if (_texture) return *_texture;
  if (_path.empty()) {
    _texture = std::make_unique<Texture>(_native, kSampling);
  } else {
    _texture = std::make_unique<Texture>(
        TakePixels(), [this] { return Decode(); }, kSampling);
  }
  return *_texture;
}

void Sprite::LetGo() const {
  // A texture without a file behind it is kept, as it was given no callback to decode its pixels
  // again.
  if (_texture && !_path.empty()) _texture->LetGo();
}

}  // namespace vellora
