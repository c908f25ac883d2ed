/*
 * Makes the finished products: models, pictures, lettering and filled-in templates. Each method
 * first looks whether its callback in _products is set and returns at once if not, leaving the
 * statement's arguments unread. Otherwise it reads its arguments, builds or draws the result and
 * hands it to the callback. Models and pictures both go through Build, which makes a separate
 * figure from the statement's block.
 */
#include <fmt/format.h>

#include "interpreter.h"
#include "lettering.h"

namespace vellora::shapes {
namespace {

std::vector<Colour> ReadColours(Arguments& arguments) {
  std::vector<Colour> colours;
  for (const Value& value : arguments.Rest()) colours.push_back(value.AsColour());
  return colours;
}

glm::ivec2 ReadSize(Arguments& arguments) {
  // Checked as whole pixels, so a size of 0.5 has already become 0 and is refused.
  const glm::ivec2 size = arguments.Pair("size", Vec2(256));
  if (size.x < 1 || size.y < 1) throw std::runtime_error("a picture needs a size");
  return size;
}

Shot ReadShot(Arguments& arguments) {
  Shot shot;
  shot.size = ReadSize(arguments);
  shot.view = arguments.Pair("view", shot.view);
  shot.look = arguments.Vector("look", shot.look);
  shot.span = arguments.Number("span", shot.span);
  shot.margin = arguments.Number("margin", shot.margin);
  shot.fov = arguments.Number("fov", shot.fov);
  // Follows the view unless given, so view must be read first: a view of (30, 20) puts the sun at
  // (55, -15).
  shot.sun = arguments.Pair("sun", shot.view + Vec2(25, -35));
  shot.sunlight = arguments.FindColour("sunlight").value_or(shot.sunlight);
  shot.shade = arguments.FindColour("shade").value_or(shot.shade);
  shot.fog = arguments.Number("fog", shot.fog);
  shot.bloom = arguments.Number("bloom", shot.bloom);
  shot.sky = ReadColours(arguments);
  return shot;
}

// "x,y,x,y,..." in fractions of the picture.
std::vector<Vec2> Corners(const Value& value) {
  std::vector<Vec2> corners;
  // Starts at the second number of each pair, so an odd number left at the end is ignored and an
  // empty value gives no corners.
  for (size_t i = 1; i < value.numbers.size(); i += 2) corners.emplace_back(value.numbers[i - 1], value.numbers[i]);
  return corners;
}

}  // namespace

void Interpreter::MakeModel(Call& call) {
  if (!_products.model) return;
  const std::string name = call.arguments.Name();
  Figure figure = Build(call);
  figure.name = name;
  if (figure.Posed().empty()) throw std::runtime_error(fmt::format("there is nothing to see of '{}'", name));
  // Done once the whole figure is built, because a clip may name a successor that is defined after
  // it. An empty name passes.
  for (const Clip& clip : figure.clips) ClipNamed(figure, clip.next);
  _products.model(figure);
}

void Interpreter::MakePicture(Call& call) {
  if (!_products.picture) return;
  Arguments& arguments = call.arguments;
  const std::string name = arguments.Name(), clipName = arguments.Text("clip"), subject = arguments.Text("on");
  const float time = arguments.Number("time", 0);
  const bool grey = arguments.Flag("grey"), round = arguments.Flag("round");
  const auto window = arguments.Find("window");
  const auto border = arguments.FindColour("border");
  Shot shot = ReadShot(arguments);

  const Figure figure = Build(call);
  const Clip* clip = ClipNamed(figure, clipName);
  if (!subject.empty()) {
    const int node = figure.FindNode(subject);
    if (node < 0) throw std::runtime_error(fmt::format("no node is called '{}'", subject));
    // With a subject, look is an offset from that node's position at the chosen moment: a node at
    // (0, 1.5, 0) and a look of (0, 0.1, 0) aim at (0, 1.6, 0).
    shot.look += Vec3(figure.ModelFromNode(node, clip, time)[3]);
  }
  Image image = Photograph(figure.Posed(clip, time), shot);
  // Grey comes before the cuts, which bring in the border, so the border keeps its own colour.
  if (grey) image.TurnGrey();
  if (round) image.CutRound(border);
  if (window) image.CutTo(Corners(*window), border);
  _products.picture(name, image);
}

void Interpreter::MakeLettering(Call& call) {
  if (!_products.picture) return;
  const std::string name = call.arguments.Name(), text = call.arguments.Next().text;
  const glm::ivec2 size = ReadSize(call.arguments);
  const Colour border = call.arguments.FindColour("border").value_or(Colour(0));
  const std::vector<Colour> colours = ReadColours(call.arguments);
  call.arguments.CheckAllRead();
  _products.picture(name, Letter(text, size, colours, border));
}

void Interpreter::MakeTemplate(Call& call) {
  if (!_products.objectTemplate) return;
  const std::string name = call.arguments.Name();
  const std::filesystem::path pattern = _root / (call.arguments.Text("from") + ".pattern");
  call.arguments.CheckAllRead();
  // Noted before reading, so the file is on record even if ReadText throws.
  _filesRead.insert(pattern);
  _products.objectTemplate(name, Interpolate(ReadText(pattern), *call.context.scope));
}

}  // namespace vellora::shapes
