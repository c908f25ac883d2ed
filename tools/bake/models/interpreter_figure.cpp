/*
 * Turns statements into a Figure, made of nodes with triangles and of clips with tracks and
 * events. Each Call carries a context: the current node, matrix, side and clip. Methods that open
 * a node or clip change that context and run the nested statements with it, while those for
 * shapes, tracks and events write to whatever the context points at. A node must exist before a
 * track or a later block can name it, and bad input ends in a std::runtime_error.
 */
#include <fmt/format.h>

#include <algorithm>

#include "interpreter.h"
#include "kit.h"

namespace vellora::shapes {
namespace {

// Negates x and keeps y and z, so the twin of a part placed at (2, 1, 0) lands at (-2, 1, 0).
const Mat4 kMirror(Vec4(-1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0), Vec4(0, 0, 0, 1));

struct SidedName {
  std::string name;
  char side;
  bool mirrored;
};

// "arm*" stands for armR and its mirror image armL or, within such a pair, for the one on this side.
std::vector<SidedName> Sides(std::string name, char side) {
  if (!name.ends_with('*')) return {{name, side, false}};
  name.pop_back();
  // Not mirrored again: inside a mirrored node the matrix already holds the flip, and a second one
  // would undo it. Inside armL, "hand*" gives just handL.
  if (side) return {{name + side, side, false}};
  return {{name + 'R', 'R', false}, {name + 'L', 'L', true}};
}

int NodeNamed(const Figure& figure, const std::string& name) {
  const int node = figure.FindNode(name);
  if (node < 0) throw std::runtime_error(fmt::format("no node is called '{}'", name));
  return node;
}

Ease EaseNamed(const std::string& name) {
  static const std::map<std::string, Ease> kEases = {
      {"flow", Ease::Flow}, {"linear", Ease::Linear}, {"inout", Ease::InOut}, {"step", Ease::Step}};
  if (!kEases.contains(name)) throw std::runtime_error(fmt::format("no ease is called '{}'", name));
  return kEases.at(name);
}

// "time:value", or a value alone to hold. One number is a pitch, a height or an even scale.
Key ReadKey(const std::string& word, Channel channel, const Scope& scope) {
  const size_t colon = word.find(':');
  const bool timed = colon != std::string::npos;
  const Value value = Evaluate(timed ? word.substr(colon + 1) : word, scope);
  Key key{timed ? Evaluate(word.substr(0, colon), scope).AsNumber() : 0, value.AsVec3()};
  // A single number keeps only its own axis here: "0.5:30" on a turn track becomes time 0.5 and
  // (30, 0, 0), and "2" on a move track becomes time 0 and (0, 2, 0).
  if (value.numbers.size() == 1 && channel == Channel::Turn) key.value *= Vec3(1, 0, 0);
  if (value.numbers.size() == 1 && channel == Channel::Move) key.value *= Vec3(0, 1, 0);
  return key;
}

void CheckKeys(const Track& track) {
  if (track.keys.empty()) throw std::runtime_error("a track needs a key");
  // Starts below 0 so that a first key at time 0 passes the test for rising times, which also
  // refuses two keys at one time.
  float last = -1;
  for (const Key& key : track.keys) {
    if (key.time <= last || key.time < 0 || key.time > 1) throw std::runtime_error("times must rise from 0 to 1");
    last = key.time;
  }
  // In a cycle, time 1 is the same moment as time 0 of the next round, so a key there would
  // compete with the first one.
  if (track.cycles > 0 && last == 1) throw std::runtime_error("a repeating track returns to its first key by itself");
}

}  // namespace

void Interpreter::AddShape(Call& call) {
  std::vector<Triangle>& triangles = FigureOf(call).nodes[call.context.node].triangles;
  const std::vector<Mat4> placements = Placements(call);
  const Solid solid = FindShape(call.statement.verb)(call.arguments);
  // Comes after both Placements and the shape's maker, as each of them reads its own share of the
  // arguments.
  call.arguments.CheckAllRead();
  for (const Mat4& placement : placements) {
    for (const Triangle& triangle : Triangulate(solid, call.context.finish, placement)) {
      triangles.push_back(Transformed(triangle, call.context.matrix));
    }
  }
}

void Interpreter::AddNode(Call& call) {
  Figure& figure = FigureOf(call);
  const std::string pattern = call.arguments.Name();
  const Mat4 placement = Placements(call)[0];
  call.arguments.CheckAllRead();
  for (const auto& [name, side, mirrored] : Sides(pattern, call.context.side)) {
    if (figure.FindNode(name) >= 0) throw std::runtime_error(fmt::format("there is already a node '{}'", name));
    // The flip goes on the left of the placement, so the twin's position and its rotation are both
    // mirrored, within the axes of the enclosing node.
    const Mat4 matrix = call.context.matrix * (mirrored ? kMirror * placement : placement);
    Context context = call.context;
    // The index the new node is about to get, taken before push_back; the block needs it to add to
    // this node.
    context.node = static_cast<int>(figure.nodes.size());
    // The node keeps only the offset, in matrix[3]. Rotation, scale and flip stay in the matrix
    // and go into the triangles and the offsets of child nodes, so the offset must not be applied
    // a second time here.
    context.matrix = Mat4(glm::mat3(matrix));
    context.side = side;
    figure.nodes.push_back({name, call.context.node, Vec3(matrix[3]), context.matrix, {}});
    RunScoped(call.statement.block, context);
  }
}

void Interpreter::InNode(Call& call) {
  const Figure& figure = FigureOf(call);
  for (const auto& [name, side, mirrored] : Sides(call.arguments.Name(), call.context.side)) {
    Call inner = call;
    inner.context.node = NodeNamed(figure, name);
    // Brings back the axes the node was made with, including any flip, so shapes added later line
    // up with its first ones. That is why `mirrored` is not needed in this loop.
    inner.context.matrix = figure.nodes[inner.context.node].frame;
    inner.context.side = side;
    Group(inner);
  }
}

Figure Interpreter::Build(Call& call) {
  Figure figure;
  Call inner = call;
  // Node, matrix, side and clip are left at their defaults, so the new figure takes no position or
  // mirroring from the place it is built in. The pointer to the local figure is needed only until
  // Group returns.
  inner.context = {
      .scope = call.context.scope, .body = call.context.body, .figure = &figure, .depth = call.context.depth};
  Group(inner);
  return figure;
}

// Gives null for an empty name that matches nothing, which callers take as "no clip", but throws
// for a wrong one.
const Clip* Interpreter::ClipNamed(const Figure& figure, const std::string& name) {
  const Clip* clip = figure.FindClip(name);
  if (!clip && !name.empty()) throw std::runtime_error(fmt::format("no clip is called '{}'", name));
  return clip;
}

// A figure of its own, caught at one moment of a clip and added as plain triangles.
void Interpreter::AddPosed(Call& call) {
  Figure& figure = FigureOf(call);
  // Clip, time and placements are read before Build copies the call, so they belong to this
  // statement and not to the figure inside it.
  const std::string clip = call.arguments.Text("clip");
  const float time = call.arguments.Number("time", 0);
  const std::vector<Mat4> placements = Placements(call);
  const Figure posed = Build(call);
  for (const Triangle& triangle : posed.Posed(ClipNamed(posed, clip), time)) {
    for (const Mat4& placement : placements) {
      figure.nodes[call.context.node].triangles.push_back(Transformed(triangle, call.context.matrix * placement));
    }
  }
}

// A second clip of one name adds its tracks to the first, which lets a figure give a shared clip its own touch.
void Interpreter::AddClip(Call& call) {
  Figure& figure = FigureOf(call);
  if (call.context.clip) throw std::runtime_error("a clip cannot hold a clip");
  const std::string name = call.arguments.Name();
  auto found = std::ranges::find(figure.clips, name, &Clip::name);
  Clip& clip = found != figure.clips.end() ? *found : figure.clips.emplace_back();
  clip.name = name;
  // Reopening a clip can switch looping on but not off. The settings below fall back to the clip's
  // present values, so a second block changes only what it mentions.
  clip.loop |= call.arguments.Flag("loop");
  clip.seconds = call.arguments.Number("seconds", clip.seconds);
  clip.blend = call.arguments.Number("blend", clip.blend);
  clip.next = call.arguments.Text("next", clip.next);
  clip.flag = call.arguments.Text("flag", clip.flag);
  if (clip.seconds <= 0) throw std::runtime_error("a clip must take some time");
  // Points into figure.clips. Refusing a clip within a clip also protects this pointer, since
  // another emplace_back could move the elements.
  call.context.clip = &clip;
  Group(call);
}

void Interpreter::AddTrack(Call& call) {
  if (!call.context.clip) throw std::runtime_error("a track belongs in a clip");
  Arguments& arguments = call.arguments;
  const std::string& verb = call.statement.verb;
  std::string pattern = arguments.Name();
  const bool optional = pattern.ends_with('?');
  // The question mark has to go first, or Sides would not see the star in "arm*?".
  if (optional) pattern.pop_back();

  Track track;
  track.channel = verb == "move" ? Channel::Move : verb == "turn" ? Channel::Turn : Channel::Grow;
  track.ease = EaseNamed(arguments.Text("ease", "flow"));
  track.cycles = arguments.Flag("once") ? 0 : arguments.Number("cycles", call.context.clip->loop ? 1 : 0);
  track.lag = arguments.Number("lag", 0);
  const bool alternate = arguments.Flag("alternate");
  for (const std::string& word : arguments.RestAsWords())
    track.keys.push_back(ReadKey(word, track.channel, *call.context.scope));
  arguments.CheckAllRead();
  CheckKeys(track);

  // Side 0 makes a star always mean both nodes. The right one comes first and is stored as a copy,
  // so the changes made to `track` for the left one below do not reach it.
  for (const auto& [name, side, mirrored] : Sides(pattern, 0)) {
    if (optional && FigureOf(call).FindNode(name) < 0) continue;
    track.node = NodeNamed(FigureOf(call), name);
    if (mirrored && alternate) track.lag += 0.5f;
    // A mirror in x reverses movement along x and turns about y and z: a move of (1, 2, 3) becomes
    // (-1, 2, 3), a turn of (10, 20, 30) becomes (10, -20, -30). Growth is the same on both sides.
    if (mirrored && track.channel != Channel::Grow) {
      for (Key& key : track.keys) key.value *= track.channel == Channel::Move ? Vec3(-1, 1, 1) : Vec3(1, -1, -1);
    }
    call.context.clip->tracks.push_back(track);
  }
}

void Interpreter::AddEvent(Call& call) {
  if (!call.context.clip) throw std::runtime_error("an event belongs in a clip");
  const float time = call.arguments.Next().AsNumber();
  call.context.clip->events.push_back({time, call.arguments.Name()});
  call.arguments.CheckAllRead();
}

}  // namespace vellora::shapes
