// A road as the segment lists know it: what the spawner must be able to ask before a tile of it exists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellora {

class MarkupReader;

// X_00 is anything narrower than X_10, and is served like it.
enum class WidthRoad { X_10, X_15, X_20, X_00 };

// Position in the lists that hold one entry for each of X_10, X_15 and X_20.
inline int WidthSlot(WidthRoad width) { return width == WidthRoad::X_00 ? 0 : static_cast<int>(width); }
void ReadWidth(MarkupReader& reader, std::string_view attribute, WidthRoad& width);

struct RoadTemplate {
  // The template "roads/<name>". It lasts as long as the program. Throws ContentError when there is none.
  static RoadTemplate* Find(std::string_view name);
  // Those that an attribute lists.
  static std::vector<RoadTemplate*> ReadList(MarkupReader& reader, std::string_view attribute);
  static RoadTemplate* Read(MarkupReader& reader, std::string_view attribute);

  std::string Path() const;
  WidthRoad HeadWidth() const;

  std::string name;
  // Written by the segment that was entered last, and passed on to every tile made from this.
  int _indexInSegment = -1;  // -1 for a road that is no segment's candidate
  int _indexArea = 0;
};

}  // namespace vellora
