#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/gl/gl.h"

namespace vellora {
namespace {

void CopyPremultiplied(const uint8_t* from, uint8_t* to, size_t pixelCount) {
  for (size_t i = 0; i < pixelCount; ++i, from += 4, to += 4) {
    const unsigned alpha = from[3];
    for (int channel = 0; channel < 3; ++channel)
      to[channel] = static_cast<uint8_t>((from[channel] * alpha + 127) / 255);
    to[3] = from[3];
  }
}

// Of premultiplied pixels.
bool AllGrey(const std::vector<uint8_t>& pixels) {
  for (size_t i = 0; i < pixels.size(); i += 4) {
    if (pixels[i] != pixels[i + 1] || pixels[i] != pixels[i + 2] || pixels[i + 3] != 255) return false;
  }
  return true;
}

// The red channel of each pixel.
std::vector<uint8_t> Reds(const uint8_t* pixels, size_t pixelCount) {
  std::vector<uint8_t> reds(pixelCount);
  for (size_t i = 0; i < pixelCount; ++i) reds[i] = pixels[i * 4];
  return reds;
}

struct Formats {
  GLint stored;
  GLenum given;
};

// Enough for a strip of a sheet's rows, cleared at once.
constexpr size_t kBlankBytes = size_t{64} * 1024;

Formats FormatsOf(bool oneChannel) { return oneChannel ? Formats{GL_R8, GL_RED} : Formats{GL_RGBA8, GL_RGBA}; }

// Rows of premultiplied pixels into one level of the bound texture: into its storage from `left`, or as the whole
// level. A picture of one channel keeps their red alone.
void SendRows(int level, int left, int top, int width, int rowCount, const uint8_t* rows, bool oneChannel,
              bool wholeLevel) {
  std::vector<uint8_t> reds;
  if (oneChannel) {
    reds = Reds(rows, size_t{1} * width * rowCount);
    rows = reds.data();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  }
  const Formats formats = FormatsOf(oneChannel);
  if (wholeLevel) {
    glTexImage2D(GL_TEXTURE_2D, level, formats.stored, width, rowCount, 0, formats.given, GL_UNSIGNED_BYTE, rows);
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, level, left, top, width, rowCount, formats.given, GL_UNSIGNED_BYTE, rows);
  }
  if (oneChannel) glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace

Texture::Texture(Bitmap bitmap, Sampling sampling) : Texture(std::move(bitmap), nullptr, sampling) {}

Texture::Texture(Bitmap bitmap, Source source, Sampling sampling)
    : _bitmap(std::move(bitmap)), _source(std::move(source)), _sampling(sampling) {
  const bool read = _source && !_bitmap.pixels.empty();
  const bool coverage = read && IsCoverage(_bitmap);
  CopyPremultiplied(_bitmap.pixels.data(), _bitmap.pixels.data(), _bitmap.pixels.size() / 4);
  if (read) _channels = AllGrey(_bitmap.pixels) ? Channels::Grey : coverage ? Channels::Coverage : _channels;
}

bool Texture::IsCoverage(const Bitmap& bitmap) {
  for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
    const unsigned alpha = bitmap.pixels[i + 3];
    for (int channel = 0; channel < 3; ++channel) {
      if ((bitmap.pixels[i + channel] * alpha + 127) / 255 != alpha) return false;
    }
  }
  return true;
}

// A sheet holds no picture of its own: what is written to it waits as patches until it is sent.
Texture Texture::Sheet(int width, int height, bool coverage) {
  Bitmap blank;
  blank.width = width;
  blank.height = height;
  Texture sheet(std::move(blank));
  sheet._isSheet = true;
  if (coverage) sheet._channels = Channels::Coverage;
  return sheet;
}

void Texture::Write(int x, int y, const Bitmap& patch) {
  if (_source) throw std::logic_error("a texture that is read from its source cannot be written to");
  if (x < 0 || y < 0 || x + patch.width > Width() || y + patch.height > Height()) {
    throw std::out_of_range("a patch lies outside its texture");
  }
  if (_isSheet && _bitmap.pixels.empty()) {
    if (_channels == Channels::Coverage && !IsCoverage(patch)) {
      throw std::invalid_argument("a sheet of coverage takes only white patches");
    }
    Patch& pending = _patches.emplace_back(x, y, patch);
    CopyPremultiplied(pending.pixels.pixels.data(), pending.pixels.pixels.data(), pending.pixels.pixels.size() / 4);
    return;
  }
  for (size_t row = 0; row < static_cast<size_t>(patch.height); ++row) {
    CopyPremultiplied(patch.pixels.data() + row * patch.width * 4,
                      _bitmap.pixels.data() + ((y + row) * Width() + x) * 4, patch.width);
  }
  _staleTop = _staleTop < _staleBottom ? std::min(_staleTop, y) : y;
  _staleBottom = std::max(_staleBottom, y + patch.height);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (_handle) {
    glBindTexture(GL_TEXTURE_2D, _handle.Id());
  } else {
    _handle = gl::Handle(gl::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _handle.Id());
    const Formats formats = FormatsOf(_channels != Channels::Colour);
    glTexImage2D(GL_TEXTURE_2D, 0, formats.stored, Width(), Height(), 0, formats.given, GL_UNSIGNED_BYTE, nullptr);
    if (_channels != Channels::Colour) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, _channels == Channels::Grey ? GL_ONE : GL_RED);
    }
    // Blending between two mipmaps would double the cost of every read on a software driver.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, axis, _sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    _staleTop = 0;
    _staleBottom = Height();
    _wasUploaded = true;
  }
  if (_staleTop < _staleBottom) Upload();
  if (!_patches.empty()) UploadPatches();
  glActiveTexture(GL_TEXTURE0);
}

void Texture::LetGo() {
  if (!_source) throw std::logic_error("only a texture that is read from its source can let its pixels go");
  _handle = {};
  _bitmap.pixels = std::vector<uint8_t>();
  _wasUploaded = false;
  _staleTop = _staleBottom = 0;
}

void Texture::Upload() const {
  if (_source && _bitmap.pixels.empty()) {
    Bitmap again = _source();
    if (again.width != Width() || again.height != Height()) throw std::runtime_error("a picture changed its size");
    CopyPremultiplied(again.pixels.data(), again.pixels.data(), again.pixels.size() / 4);
    _bitmap = std::move(again);
  }
  const bool oneChannel = _channels != Channels::Colour;
  // A sheet starts blank, and so does one whose display has gone, until its owner notices. It is cleared a strip at
  // a time: a picture of its whole size, made and let go of in the frame that first needs the sheet, cost that frame
  // several milliseconds.
  if (_isSheet && _bitmap.pixels.empty()) {
    static const std::vector<uint8_t> blank(kBlankBytes);
    const size_t row = size_t{4} * Width();
    const std::vector<uint8_t> wide(row > kBlankBytes ? row : 0);
    const int rows = std::max(1, static_cast<int>(kBlankBytes / row));
    for (int top = _staleTop; top < _staleBottom; top += rows) {
      SendRows(0, 0, top, Width(), std::min(rows, _staleBottom - top), (wide.empty() ? blank : wide).data(), oneChannel,
               false);
    }
    _staleTop = _staleBottom = 0;
    return;
  }
  SendRows(0, 0, _staleTop, Width(), _staleBottom - _staleTop, _bitmap.pixels.data() + size_t{4} * _staleTop * Width(),
           oneChannel, false);
  // Made here rather than by the driver: the software driver draws them, and then waits for everything that it has
  // been given each time that the picture is read, until it happens to reuse what it drew them with.
  if (_sampling.mipmaps) {
    Bitmap level = _bitmap.Halved();
    for (int index = 1;; ++index, level = level.Halved()) {
      SendRows(index, 0, 0, level.width, level.height, level.pixels.data(), oneChannel, true);
      if (level.width <= 1 && level.height <= 1) break;
    }
  }
  _staleTop = _staleBottom = 0;
  if (_source || _isSheet) _bitmap.pixels = std::vector<uint8_t>();
}

void Texture::UploadPatches() const {
  const bool oneChannel = _channels != Channels::Colour;
  for (const Patch& patch : _patches) {
    SendRows(0, patch.x, patch.y, patch.pixels.width, patch.pixels.height, patch.pixels.pixels.data(), oneChannel,
             false);
  }
  _patches.clear();  // Sheets have no mipmaps.
}

}  // namespace vellora
