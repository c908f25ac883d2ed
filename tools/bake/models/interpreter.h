// Carries out the statements of a .shape file, and hands over the models, pictures and templates that they describe.
#pragma once

#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <set>

#include "arguments.h"
#include "picture.h"
#include "solid.h"

namespace vellora::shapes {

// Whoever wants only some kinds leaves the others empty, and their statements are skipped.
struct Products {
  std::function<void(const Figure&)> model{};
  std::function<void(const std::string& name, const Image&)> picture{};
  std::function<void(const std::string& name, const std::string& xml)> objectTemplate{};
};

class Interpreter {
 public:
  // `use` and `template` find their files under `root`.
  Interpreter(std::filesystem::path root, Products products);

  void RunFile(const std::filesystem::path& file);
  void RunText(std::string_view text, const std::string& fileName);
  const std::set<std::filesystem::path>& FilesRead() const { return _filesRead; }

 private:
  // The block that a part was called with, which its `body` statement runs.
  struct Body {
    const Block* block;
    const Body* outer;
  };

  // Where a statement stands. Each block works on a copy.
  struct Context {
    Scope* scope = nullptr;
    const Body* body = nullptr;
    Figure* figure = nullptr;
    Clip* clip = nullptr;
    int node = 0;
    Mat4 matrix{1};  // into the node's space
    char side = 0;   // 'R' or 'L' within a pair of nodes
    int depth = 0;
    Finish finish{};
  };

  struct Call {
    const Statement& statement;
    Arguments arguments;
    Context context;
  };

  void Run(const Block& block, const Context& context);
  void RunScoped(const Block& block, Context context, Scope locals = {});
  void Execute(Call& call);
  static std::vector<Mat4> Placements(Call& call);
  static Figure& FigureOf(const Call& call);

  // interpreter.cpp: names, parts and repetition
  void Use(Call& call);
  void Let(Call& call);
  void Palette(Call& call);
  void DefinePart(Call& call);
  void CallPart(Call& call, const Statement& part);
  void RunBody(Call& call);
  void Group(Call& call);
  void Repeat(Call& call);
  void If(Call& call);
  void RunPlaced(Call& call, const Block& block, const Scope& locals = {});

  // interpreter_figure.cpp: nodes, shapes and clips
  void AddShape(Call& call);
  void AddNode(Call& call);
  void InNode(Call& call);
  void AddPosed(Call& call);
  void AddClip(Call& call);
  void AddTrack(Call& call);
  void AddEvent(Call& call);
  Figure Build(Call& call);
  static const Clip* ClipNamed(const Figure& figure, const std::string& name);

  // interpreter_products.cpp
  void MakeModel(Call& call);
  void MakePicture(Call& call);
  void MakeLettering(Call& call);
  void MakeTemplate(Call& call);

  std::filesystem::path _root;
  Products _products;
  Scope _globals;
  std::list<Block> _sources;  // parts and palettes point into these
  std::map<std::string, const Statement*> _parts;
  std::map<std::string, const Statement*> _palettes;
  std::set<std::filesystem::path> _filesRead;
};

}  // namespace vellora::shapes
