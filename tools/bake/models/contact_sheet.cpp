/*
 * Draws a grid of captioned pictures, one for each chosen figure and frame. The figures are sorted
 * by name and filtered, Cell poses and photographs each one with its caption below, and the cells
 * are then copied row by row onto one sheet. All cells come out the same size, so the first one
 * sets the grid.
 */
#include "contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "lettering.h"

namespace vellora::shapes {
namespace {

constexpr int kCaptionHeight = 22;
constexpr Colour kSkyTop(0.36f, 0.47f, 0.64f, 1), kSkyBottom(0.76f, 0.72f, 0.72f, 1), kPaper(0.13f, 0.14f, 0.22f, 1);

Image Cell(const Figure& figure, float time, const SheetOptions& options) {
  const std::vector<Triangle> triangles = figure.Posed(figure.FindClip(options.clip), time);
  Shot shot;
  shot.size = glm::ivec2(options.cell);
  shot.view = options.view;
  shot.sun = options.view + Vec2(25, -35);
  shot.sky = {kSkyTop, kSkyBottom};
  const std::string caption = fmt::format("{}  ({})", figure.name.substr(figure.name.rfind('/') + 1), triangles.size());
  Image cell({options.cell, options.cell + kCaptionHeight}, kPaper);
  cell.Draw(Photograph(triangles, shot), {0, 0});
  cell.Draw(Letter(caption, {options.cell, kCaptionHeight}, {Colour(1)}, kPaper), {0, options.cell});
  return cell;
}

}  // namespace

Image ContactSheet(std::vector<Figure> figures, const SheetOptions& options) {
  // strverscmp compares runs of digits as numbers, so "tree2" comes before "tree10".
  std::ranges::sort(figures,
                    [](const Figure& a, const Figure& b) { return strverscmp(a.name.c_str(), b.name.c_str()) < 0; });
  std::vector<Image> cells;
  for (const Figure& figure : figures) {
    if (figure.name.find(options.only) == std::string::npos) continue;
    for (int frame = 0; frame < options.frames; ++frame) {
      // Four frames are taken at 0, 0.25, 0.5 and 0.75; time 1 is not shown.
      cells.push_back(Cell(figure, static_cast<float>(frame) / options.frames, options));
    }
  }
  if (cells.empty()) throw std::runtime_error("there is no model to show");
  const int count = static_cast<int>(cells.size()), columns = std::clamp(options.columns, 1, count);
  const glm::ivec2 pitch = cells[0].size;
  // Rounds the rows up: 10 cells in 8 columns need (10 + 7) / 8 = 2.
  Image sheet(pitch * glm::ivec2(columns, (count + columns - 1) / columns), kPaper);
  for (int i = 0; i < count; ++i) sheet.Draw(cells[i], pitch * glm::ivec2(i % columns, i / columns));
  return sheet;
}

}  // namespace vellora::shapes
