/*
 * Runs parsed statements one by one: each gets its arguments and its own copy of the context, and
 * Execute picks the method, shape or part for its verb. Blocks nest through RunPlaced and
 * RunScoped, which pass on the matrix, the finish and a new scope linked to the outer one. Parts
 * and palettes are stored as pointers to their statements and carried out when they are named, so
 * the parsed sources stay alive as long as the interpreter.
 */
#include "interpreter.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>
#include <span>
#include <utility>

#include "kit.h"

namespace vellora::shapes {
namespace {

constexpr int kDeepestNesting = 100;

// Whatever is not given keeps its inherited value, so a finish set on a group reaches everything
// within. An inherited paint can be taken off with "none", but "sheet" cannot be undone further
// in.
void ReadFinish(Arguments& arguments, Finish& finish) {
  finish.material.paint = arguments.Text("paint", finish.material.paint);
  if (finish.material.paint == "none") finish.material.paint.clear();
  finish.material.glow = arguments.Number("glow", finish.material.glow);
  finish.smooth = arguments.Number("smooth", finish.smooth);
  finish.vary = arguments.Number("vary", finish.vary);
  finish.noise = arguments.Number("noise", finish.noise);
  finish.seed = arguments.Number("seed", finish.seed);
  finish.twoSided |= arguments.Flag("sheet");
  if (const auto colour = arguments.FindColour("fade")) finish.fade = colour;
  if (const auto colour = arguments.FindColour("top")) finish.top = colour;
  if (const auto colour = arguments.FindColour("stripe")) finish.stripe = colour;
}

void Assign(std::span<const std::string> assignments, Scope& scope) {
  for (const std::string& assignment : assignments) {
    const auto [name, expression] = SplitAssignment(assignment);
    // Each value is stored before the next expression is evaluated, so later assignments can build
    // on earlier ones.
    scope.values[name] = Evaluate(expression, scope);
  }
}

}  // namespace

Interpreter::Interpreter(std::filesystem::path root, Products products)
    : _root(std::move(root)), _products(std::move(products)) {}

void Interpreter::RunFile(const std::filesystem::path& file) {
  // The file is noted before it runs, so files that use each other do not go round in circles. A
  // second call with the same path does nothing.
  if (_filesRead.insert(file).second) RunText(ReadText(file), file.string());
}

void Interpreter::RunText(std::string_view text, const std::string& fileName) {
  // The list never moves its blocks, which keeps the pointers in _parts and _palettes valid when
  // more sources follow.
  Run(_sources.emplace_back(Parse(text, fileName)), {.scope = &_globals});
}

void Interpreter::Run(const Block& block, const Context& context) {
  for (const Statement& statement : block) {
    try {
      // The context is copied, so what a statement does to it ends with that statement. The scope
      // is shared through its pointer, which is how a let reaches the statements after it.
      Call call{statement, Arguments(statement, *context.scope), context};
      Execute(call);
    } catch (const SourceError& error) {
      // The error already names its place; each part call on the way out adds a line. Calls deeper
      // than 25 add none, so that endless recursion does not end in a hundred lines.
      if (!_parts.contains(statement.verb) || context.depth > kDeepestNesting / 4) throw;
      throw SourceError(fmt::format("{}\n{}: in '{}'", error.what(), statement.place, statement.verb));
    } catch (const std::exception& error) {
      throw SourceError(fmt::format("{}: {}", statement.place, error.what()));
    }
  }
}

// Both parameters are copies: the locals live until the block is done, and a let inside it is
// forgotten with them.
void Interpreter::RunScoped(const Block& block, Context context, Scope locals) {
  if (++context.depth > kDeepestNesting) throw std::runtime_error("a part calls itself without end");
  locals.outer = context.scope;
  context.scope = &locals;
  Run(block, context);
}

void Interpreter::Execute(Call& call) {
  static const std::map<std::string_view, void (Interpreter::*)(Call&)> kVerbs = {
      {"use", &Interpreter::Use},
      {"let", &Interpreter::Let},
      {"palette", &Interpreter::Palette},
      {"part", &Interpreter::DefinePart},
      {"body", &Interpreter::RunBody},
      {"group", &Interpreter::Group},
      {"repeat", &Interpreter::Repeat},
      {"around", &Interpreter::Repeat},
      {"if", &Interpreter::If},
      {"node", &Interpreter::AddNode},
      {"in", &Interpreter::InNode},
      {"pose", &Interpreter::AddPosed},
      {"clip", &Interpreter::AddClip},
      {"move", &Interpreter::AddTrack},
      {"turn", &Interpreter::AddTrack},
      {"grow", &Interpreter::AddTrack},
      {"event", &Interpreter::AddEvent},
      {"model", &Interpreter::MakeModel},
      {"picture", &Interpreter::MakePicture},
      {"lettering", &Interpreter::MakeLettering},
      {"template", &Interpreter::MakeTemplate},
  };
  // Built-in statements come first, then shapes, then parts.
  const std::string& verb = call.statement.verb;
  if (const auto known = kVerbs.find(verb); known != kVerbs.end()) return (this->*known->second)(call);
  if (FindShape(verb)) return AddShape(call);
  if (const auto part = _parts.find(verb); part != _parts.end()) return CallPart(call, *part->second);
  throw std::runtime_error(fmt::format("no statement or part is called '{}'", verb));
}

// Reads the attributes that everything placed has in common: one matrix, or two for `mirror`.
std::vector<Mat4> Interpreter::Placements(Call& call) {
  Arguments& arguments = call.arguments;
  // Also changes the finish in the call's context, so callers must copy that context afterwards.
  ReadFinish(arguments, call.context.finish);
  Mat4 matrix = glm::translate(Mat4(1), arguments.Vector("at", Vec3(0)));
  matrix *= glm::mat4_cast(FromEuler(arguments.Vector("turn", Vec3(0))));
  // Moves along the turned z axis and before the scale: with a yaw of 90 degrees, an "out" of 2
  // goes 2 along x, whatever the scale.
  matrix = glm::translate(matrix, Vec3(0, 0, arguments.Number("out", 0)));
  matrix = glm::scale(matrix, arguments.Vector("scale", Vec3(1)));
  // Normals are later transformed by the inverse, which a flattened space does not have.
  if (glm::determinant(matrix) == 0) throw std::runtime_error("a scale cannot be 0");
  if (!arguments.Flag("mirror")) return {matrix};
  // Multiplied from the left, it mirrors the placed thing across x = 0 of the surrounding space:
  // one at x = 3 gets a twin at x = -3.
  return {matrix, glm::scale(Mat4(1), Vec3(-1, 1, 1)) * matrix};
}

Figure& Interpreter::FigureOf(const Call& call) {
  if (!call.context.figure) throw std::runtime_error(fmt::format("'{}' belongs in a model", call.statement.verb));
  return *call.context.figure;
}

// A used file lends its names, palettes and parts; what it makes is made when it is baked itself.
void Interpreter::Use(Call& call) {
  // With all products empty, the statements that would make something are skipped until the old
  // ones are put back.
  const Products products = std::exchange(_products, {});
  for (const std::string& name : call.arguments.RestAsWords()) RunFile(_root / (name + ".shape"));
  _products = products;
  call.arguments.CheckAllRead();
}

void Interpreter::Let(Call& call) { Assign(call.statement.words, *call.context.scope); }

// With assignments after the name it defines a palette, replacing one of the same name; the name
// alone applies it. The expressions are evaluated on each use, in the scope of the user.
void Interpreter::Palette(Call& call) {
  const std::string name = call.arguments.Name();
  if (call.statement.words.size() > 1) {
    _palettes[name] = &call.statement;
  } else if (const auto palette = _palettes.find(name); palette != _palettes.end()) {
    Assign(std::span(palette->second->words).subspan(1), *call.context.scope);
  } else {
    throw std::runtime_error(fmt::format("no palette is called '{}'", name));
  }
}

void Interpreter::DefinePart(Call& call) {
  const std::string name = call.arguments.Name();
  if (FindShape(name) || !_parts.emplace(name, &call.statement).second) {
    throw std::runtime_error(fmt::format("the name '{}' is taken", name));
  }
}

void Interpreter::CallPart(Call& call, const Statement& part) {
  Scope parameters{call.context.scope};
  for (const std::string& parameter : std::span(part.words).subspan(1)) {
    const auto [name, fallback] = SplitAssignment(parameter);
    const auto given = call.arguments.Find(name);
    // A fallback is evaluated among the parameters read so far, so it can refer to those before
    // it.
    parameters.values[name] = given ? *given : Evaluate(fallback, parameters);
  }
  // Lives on the stack, which suffices because the part has run to its end before this returns.
  const Body body{&call.statement.block, call.context.body};
  call.context.body = &body;
  RunPlaced(call, part.block, parameters);
}

void Interpreter::RunBody(Call& call) {
  const Body* body = call.context.body;
  if (!body) throw std::runtime_error("'body' belongs in a part");
  // Within the block, a further body statement means the one handed to the part around the call,
  // not this block again.
  call.context.body = body->outer;
  RunPlaced(call, *body->block);
}

void Interpreter::Group(Call& call) { RunPlaced(call, call.statement.block); }

void Interpreter::RunPlaced(Call& call, const Block& block, const Scope& locals) {
  const std::vector<Mat4> placements = Placements(call);
  // Comes after all attributes were read and before anything runs, so a misspelt one stops the
  // statement before it makes anything.
  call.arguments.CheckAllRead();
  for (const Mat4& placement : placements) {
    Context context = call.context;
    context.matrix *= placement;
    RunScoped(block, context, locals);
  }
}

void Interpreter::Repeat(Call& call) {
  const std::vector<Mat4> placements = Placements(call);
  const float count = std::round(call.arguments.Next().AsNumber());
  const bool around = call.statement.verb == "around";
  const Vec3 step = call.arguments.Vector("step", Vec3(0));
  // Six copies around are 60 degrees apart. With a count of 0 the quotient goes unused, as the
  // loop below does not run.
  const Vec3 spin = call.arguments.Vector("spin", Vec3(0, around ? 360 / count : 0, 0));
  const std::string counter = call.arguments.Text("as", "i");
  call.arguments.CheckAllRead();
  for (const Mat4& placement : placements) {
    for (float i = 0; i < count; ++i) {
      Context context = call.context;
      // The step is taken before the spin, so copies advance in a straight line while they turn.
      context.matrix *= glm::translate(placement, step * i) * glm::mat4_cast(FromEuler(spin * i));
      // Five copies see t as 0, 0.25, 0.5, 0.75 and 1; a single one sees 0, thanks to the lower
      // limit of the divisor.
      RunScoped(call.statement.block, context, {nullptr, {{counter, {{i}}}, {"t", {{i / std::max(count - 1, 1.0f)}}}}});
    }
  }
}

void Interpreter::If(Call& call) {
  const bool holds = call.arguments.Next().AsNumber() != 0;
  call.arguments.CheckAllRead();
  // Runs without a scope of its own, so a let inside the block still holds after it.
  if (holds) Run(call.statement.block, call.context);
}

}  // namespace vellora::shapes
