/*
 * Turns XML files into Markup trees in two stages. Reader converts the text to elements as
 * written; Expander then fills in templates, repeats and "$" names, and ApplyStyles adds the
 * theme's defaults last. `library` holds the results of both stages along with the constants and
 * styles, and everything here shares it. Constants and styles are copied in during expansion, so a
 * theme must be loaded before the content that uses it: a tree already expanded keeps its old
 * values.
 */
#include "engine/core/markup.h"

#include <map>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/text.h"
#include "engine/io/assets.h"

namespace vellora {
namespace {

// The transparent comparison lets find take a string_view without building a string. References to
// entries stay valid while others are added, which Load, Written and LoadTheme rely on.
template <class T>
using Table = std::map<std::string, T, std::less<>>;

// Limits two things: how deep elements nest within a file, and how long a chain of templates may
// grow.
constexpr int kDeepestNesting = 96;
constexpr int kMostRepeats = 4096;

// A file as expanded, and the round of ForgetUnused in which it was last loaded.
struct Expanded {
  Markup markup;
  int round = 0;
};

struct Library {
  std::vector<std::string> searchFolders{""};
  Table<Markup> written;
  Table<Expanded> expanded;
  int round = 0;
  Table<std::string> constants;
  Table<Markup> styles;
} library;

// The first folder that has the file wins, so the order of the search folders matters. The result
// is empty when none has it.
std::string FileOf(std::string_view path) {
  for (const std::string& folder : library.searchFolders) {
    std::string file = fmt::format("{}{}{}.xml", folder, folder.empty() ? "" : "/", path);
    if (Assets::Exists(file)) return file;
  }
  return {};
}

// Turns one file's text into elements exactly as written.
class Reader {
 public:
  // Keeps a view and a reference, so the text and the file name must outlive the reader. The
  // elements it returns hold copies.
  Reader(std::string_view text, const std::string& file) : _text(text), _file(file) {}

  Markup Read() {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(_text.data(), _text.size());
    if (!result) throw ContentError(fmt::format("{}:{}: {}", _file, LineAt(result.offset), result.description()));
    Markup root = Convert(document.document_element(), 0);
    root.isRoot = true;
    return root;
  }

 private:
  // Offsets come in rising order.
  int LineAt(std::ptrdiff_t offset) {
    // Goes on from where the last call stopped, so the text is counted through once for the whole
    // file and not once per element.
    for (; _counted < offset && _counted < std::ssize(_text); ++_counted) _line += _text[_counted] == '\n';
    return _line;
  }

  Markup Convert(const pugi::xml_node& node, int depth) {
    Markup element{.name = node.name(), .file = _file, .line = LineAt(node.offset_debug())};
    // Checked before the children are visited, which bounds the recursion.
    if (depth > kDeepestNesting) element.Fail("the elements are nested too deeply");
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      if (element.Find(attribute.name()))
        element.Fail(fmt::format("the attribute \"{}\" is given twice", attribute.name()));
      element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : node.children()) {
      // With its default options pugixml drops comments and text that is only blanks, so
      // indentation does not fail here; other text does.
      if (child.type() != pugi::node_element) element.Fail("text belongs in an attribute");
      element.children.push_back(Convert(child, depth + 1));
    }
    return element;
  }

  std::string_view _text;
  const std::string& _file;
  std::ptrdiff_t _counted = 0;
  int _line = 1;
};

// With `wantedBy`, a missing file is reported at the file and line of the element that asked for
// it.
const Markup& Written(std::string_view path, const Markup* wantedBy = nullptr) {
  if (const auto known = library.written.find(path); known != library.written.end()) return known->second;
  const std::string file = FileOf(path);
  if (file.empty()) {
    const std::string message = fmt::format("there is no content file \"{}.xml\"", path);
    if (wantedBy) wantedBy->Fail(message);
    throw ContentError(message);
  }
  // The right side is evaluated first, so a file that fails to parse leaves no empty entry behind.
  return library.written[std::string(path)] = Reader(Assets::Read(file), file).Read();
}

const std::string& Required(const Markup& element, std::string_view attribute) {
  const std::string* value = element.Find(attribute);
  if (!value) element.Fail(fmt::format("the attribute \"{}\" is missing", attribute));
  return *value;
}

// Parameters hide constants of the same name. Inserted values are not scanned again, so a "$"
// within one stays as it is.
std::string Substitute(std::string_view text, const Table<std::string>& parameters, const Markup& element) {
  constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
  const auto valueOf = [&](std::string_view name) -> const std::string* {
    if (const auto found = parameters.find(name); found != parameters.end()) return &found->second;
    const auto found = library.constants.find(name);
    return found == library.constants.end() ? nullptr : &found->second;
  };

  std::string result;
  for (std::size_t at; (at = text.find('$')) != text.npos;) {
    result += text.substr(0, at);
    text.remove_prefix(at + 1);
    if (text.starts_with('$')) {
      result += '$';
      text.remove_prefix(1);
      continue;
    }
    const bool braced = text.starts_with('{');
    // The hyphen is a name letter, so "$i-2" looks up "i-2"; it takes "${i}-2" to end the name
    // earlier.
    const std::string_view name =
        braced ? text.substr(1, text.find('}') - 1) : text.substr(0, text.find_first_not_of(kNameLetters));
    const std::string* value = valueOf(name);
    if (!value) element.Fail(fmt::format("there is no parameter or constant \"${}\"", name));
    result += *value;
    // A braced name takes up two characters more than its letters: for "${n}px" this removes three
    // after the "$" and leaves "px".
    text.remove_prefix(std::min(text.size(), name.size() + (braced ? 2 : 0)));
  }
  return result.append(text);
}

// A replaced attribute moves to the end. `attribute` must not be one of the element's own, since
// that list changes before it is copied.
void SetAttribute(Markup& element, const Markup::Attribute& attribute) {
  std::erase_if(element.attributes, [&](const Markup::Attribute& other) { return other.name == attribute.name; });
  element.attributes.push_back(attribute);
}

// Gives the same empty text for a missing attribute as for an empty one; where the difference
// matters, callers ask Required first.
std::string TakeAttribute(Markup& element, std::string_view name) {
  const std::string* found = element.Find(name);
  std::string value = found ? *found : "";
  std::erase_if(element.attributes, [name](const Markup::Attribute& attribute) { return attribute.name == name; });
  return value;
}

// Of several styles the last wins, and the element's own attributes win over all.
void ApplyStyles(Markup& element) {
  const std::string list = TakeAttribute(element, "style");
  const std::vector<std::string_view> names = SplitWords(list);
  // Goes backwards and adds only what is still missing. For "a b", the attributes of b come first,
  // and a fills in the rest.
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    const auto style = library.styles.find(*name);
    if (style == library.styles.end()) element.Fail(fmt::format("there is no style \"{}\"", *name));
    for (const Markup::Attribute& attribute : style->second.attributes) {
      if (!element.Find(attribute.name)) element.attributes.push_back({attribute.name, attribute.value, true});
    }
  }
  for (Markup& child : element.children) ApplyStyles(child);
}

// Resolves <Use>, <Repeat> and "$".
class Expander {
 public:
  Expander(Table<std::string> parameters, int depth) : _parameters(std::move(parameters)), _depth(depth) {}

  // The root of a file; `use` is the element that brings it in, which loses the attributes that are parameters.
  static Markup Root(Markup root, Markup& use, int depth) {
    // Each Use goes one level deeper, so a template that brings itself in ends here and does not
    // recurse for ever.
    if (depth > kDeepestNesting) use.Fail("the template uses itself");
    Table<std::string> parameters;
    const std::string declared = TakeAttribute(root, "params");
    for (std::string_view parameter : SplitList(declared)) {
      // For "a b=default", a has no "=" and must be given by the Use, while b falls back to
      // "default".
      const std::size_t equals = parameter.find('=');
      const std::string name(parameter.substr(0, equals));
      if (!use.Find(name) && equals == parameter.npos) use.Fail(fmt::format("the parameter \"{}\" is missing", name));
      // Taking the attribute off `use` keeps it from being set on the root in Used. A default may
      // name constants, but not other parameters.
      parameters[name] = use.Find(name) ? TakeAttribute(use, name) : Substitute(parameter.substr(equals + 1), {}, root);
    }
    // A new Expander, so the template sees only its declared parameters and none of the caller's.
    // Values passed in were already filled in by the caller.
    Markup result = Expander(std::move(parameters), depth).Element(root);
    result.isRoot = true;
    return result;
  }

  Markup Element(const Markup& written) const {
    Markup element = WithoutChildren(written);
    if (element.name == "Use") element = Used(std::move(element));
    // For a Use, `element` is by now the template's root with its own children. Those written
    // inside the Use follow them, and are expanded with the caller's parameters.
    AppendChildren(written, element);
    return element;
  }

 private:
  Markup WithoutChildren(const Markup& written) const {
    Markup element{written.name, written.attributes, {}, written.file, written.line};
    for (Markup::Attribute& attribute : element.attributes)
      attribute.value = Substitute(attribute.value, _parameters, written);
    return element;
  }

  Markup Used(Markup use) const {
    Required(use, "template");
    const std::string path = TakeAttribute(use, "template");
    Markup root = Root(Written(path, &use), use, _depth + 1);
    // What is left on `use` after Root has taken the parameters overrides the attributes of the
    // template's root, "style" included.
    for (const Markup::Attribute& attribute : use.attributes) SetAttribute(root, attribute);
    return root;
  }

  // The copies made by a Repeat go straight into the parent, so the finished tree has no element
  // for the Repeat itself.
  void AppendChildren(const Markup& written, Markup& parent) const {
    for (const Markup& child : written.children) {
      if (child.name == "Repeat") {
        AppendRepeats(child, parent);
      } else {
        parent.children.push_back(Element(child));
      }
    }
  }

  void AppendRepeats(const Markup& written, Markup& parent) const {
    std::vector<std::string> items;
    int count = 0;
    MarkupReader::Read(WithoutChildren(written), [&](MarkupReader& read) {
      // With "each", "count" is not read, so an element that gives both fails for its unread
      // attribute.
      if (!read.Field("each", items)) read.RequiredField("count", count);
      if (count < 0 || count > kMostRepeats) read.Fail("the count is out of range");
      // For count="3" this makes three empty items, so one loop serves both forms.
      items.resize(std::max<std::size_t>(items.size(), count));
    });
    // Works on a copy, so a nested Repeat hides the outer "$i" and "$n" only within itself.
    Expander inner = *this;
    for (std::size_t i = 0; i < items.size(); ++i) {
      inner._parameters["i"] = std::to_string(i);
      inner._parameters["n"] = std::to_string(i + 1);
      // A count of 0 here means that the items came from "each"; a written count="0" has no items
      // and never gets this far.
      if (count == 0) inner._parameters["item"] = items[i];
      inner.AppendChildren(written, parent);
    }
  }

  Table<std::string> _parameters;
  int _depth;
};

Markup Expand(const Markup& written) {
  // Takes the place of a Use and has no attributes, so a file loaded directly must give defaults
  // for all its parameters. Errors about a missing one point to the file itself.
  Markup nothing{.file = written.file, .line = written.line};
  Markup root = Expander::Root(written, nothing, 0);
  // Runs once, on the finished tree. Applied within each template, a style's defaults would
  // already be on the root and would win over the style that a Use asks for.
  ApplyStyles(root);
  return root;
}

}  // namespace

const Markup& Markup::Load(std::string_view path) {
  if (const auto known = library.expanded.find(path); known != library.expanded.end()) {
    known->second.round = library.round;
    return known->second.markup;
  }
  // A file that no <Use> has brought in is wanted as written only while it is expanded. Should one bring it in later,
  // it is read again.
  const bool isTemplate = library.written.contains(path);
  Expanded& expanded = library.expanded[std::string(path)] = {Expand(Written(path)), library.round};
  if (!isTemplate) library.written.erase(library.written.find(path));
  return expanded.markup;
}

// An entry loaded in round 4 survives the call that ends round 4; if it is not loaded during round
// 5, the next call drops it. Templates in library.written are not affected.
void Markup::ForgetUnused() {
  std::erase_if(library.expanded, [](const auto& entry) { return entry.second.round != library.round; });
  ++library.round;
}

bool Markup::Exists(std::string_view path) { return library.written.contains(path) || !FileOf(path).empty(); }

// The result is not kept in the library, and `fileName` serves only for messages. Templates that
// the text brings in are still looked up and kept as usual.
Markup Markup::Parse(std::string_view text, const std::string& fileName) {
  return Expand(Reader(text, fileName).Read());
}

void Markup::SetSearchFolders(std::vector<std::string> folders) { library.searchFolders = std::move(folders); }

// Entries are handled in order: one may use constants and styles that stand before it, and a later
// one of the same name replaces the earlier.
void Markup::LoadTheme(std::string_view path) {
  for (const Markup& written : Written(path).children) {
    if (written.name == "Use") {
      // The path is taken as written, so "$" names in it are not filled in.
      LoadTheme(Required(written, "template"));
      continue;
    }
    Markup entry = Expander({}, 0).Element(written);
    Required(entry, "name");
    // Taken off the entry, or every element with this style would receive "name" as a default.
    const std::string name = TakeAttribute(entry, "name");
    if (entry.name == "Constant") {
      library.constants[name] = Required(entry, "value");
    } else if (entry.name == "Style") {
      // Resolves the styles that this one builds on now, so that looking it up later needs only
      // its own attributes.
      ApplyStyles(entry);
      library.styles[name] = std::move(entry);
    } else {
      entry.Fail("a theme holds only Constant, Style and Use");
    }
  }
}

const std::string& Markup::Constant(std::string_view name) {
  const auto found = library.constants.find(name);
  if (found == library.constants.end()) throw ContentError(fmt::format("the theme has no constant \"{}\"", name));
  return found->second;
}

// Also puts the search folders back to the single empty one, and ends the life of every reference
// that Load and Constant have returned.
void Markup::Reset() { library = {}; }

// The pointer leads into `attributes` and holds only until that list changes.
const std::string* Markup::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

void Markup::Fail(std::string_view message) const { throw ContentError(fmt::format("{}:{}: {}", file, line, message)); }

}  // namespace vellora
