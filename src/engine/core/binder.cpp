/*
 * Resolves the names in a template element to objects, components and handlers for the component
 * being bound. An attribute, when present, overrides the plain lookup by name, and taking it also
 * marks it as read. Objects are found at once, but handlers are queued on the builder and resolved
 * later, since the component that offers one may not have been bound yet.
 */
#include "engine/core/binder.h"

#include <fmt/format.h>

#include "engine/core/template_builder.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"

namespace vellora {

Binder::Binder(TemplateBuilder& builder, const Markup& element, std::vector<bool>& used, Component& component)
    : MarkupReader(element, used), _builder(builder), _component(component) {}

Object* Binder::Follow(std::string_view path) const {
  Object* found = path.starts_with('/') ? _builder._binding->fileRoot.Find(path) : _component.Owner().Find(path);
  if (!found) Fail(fmt::format("{} needs an object \"{}\"", TypeName(typeid(_component)), path));
  return found;
}

// For Child("label"), the attribute label="." gives the owner itself, while without it a
// descendant called "label" is sought. A path written in an attribute must exist even for an
// optional child; only the plain lookup may come back null.
Object* Binder::Locate(std::string_view name, bool required) {
  if (const std::string* path = Take(name)) return Follow(*path);
  return required ? Follow(name) : _component.Owner().Find(name);
}

std::vector<Object*> Binder::LocateAll(std::string_view name) {
  const std::string* paths = Take(name);
  if (!paths) return Follow(name)->Children();
  std::vector<Object*> objects;
  for (std::string_view path : SplitList(*paths)) objects.push_back(Follow(path));
  return objects;
}

void Binder::FailMissingComponent(const Object& object, const std::type_info& type) const {
  Fail(fmt::format("{} needs a {} on \"{}\"", TypeName(typeid(_component)), TypeName(type), object.Name()));
}

void Binder::Action(std::string name, std::function<void()> call) {
  Offer(std::move(name), [call = std::move(call)](std::string_view) { call(); });
}

// Each action is stored in the form that takes a text; the one without parameters is wrapped to
// ignore it.
void Binder::Offer(std::string name, std::function<void(std::string_view)> call) {
  _component._actions.push_back({std::move(name), std::move(call)});
}

void Binder::Handler(std::string_view attribute, std::function<void()>& handler) {
  const std::string* text = Take(attribute);
  if (!text || text->empty()) return;

  const auto resolve = [&element = Element(),
                        &sender = _component.Owner()](std::string_view call) -> std::function<void()> {
    // "OnTab(2)" has its bracket at 5, so the name is "OnTab" and the argument "2". Without a
    // bracket, the whole call is the name and the argument is empty.
    const std::size_t open = call.find('(');
    const std::string argument(open == call.npos ? "" : call.substr(open + 1, call.rfind(')') - open - 1));
    // Starts at the sender itself, so a nearer object's action hides one of the same name further
    // up.
    for (const Object* object = &sender; object; object = object->Parent()) {
      for (const auto& component : object->Components()) {
        const auto action = std::ranges::find(component->_actions, call.substr(0, open), &Component::Action::name);
        if (action == component->_actions.end()) continue;
        // Holds a handle rather than a pointer, so a click after the receiver is destroyed does
        // nothing. The action is copied, which keeps it independent of the receiver's list.
        return [receiver = Ref<Component>(*component), run = action->call, argument] {
          if (receiver) run(argument);
        };
      }
    }
    element.Fail(fmt::format("nothing above \"{}\" offers the handler \"{}\"", sender.Name(), call));
  };
  // The text, the element, the sender and the handler field are held by pointer or reference, so
  // all must stay in place until this has run.
  _builder._afterBinding.emplace_back([resolve, text, &handler] {
    std::vector<std::function<void()>> calls;
    for (std::string_view call : SplitWords(*text, ";")) calls.push_back(resolve(Trim(call)));
    handler = [calls = std::move(calls)] {
      for (const auto& call : calls) call();
    };
  });
}

void Binder::Rows(std::string_view name, const std::function<void(MarkupReader&)>& read) {
  for (const Markup& row : Element().children) {
    if (row.name != name) continue;
    std::erase(_builder._rows, &row);
    Read(row, read);
  }
}

}  // namespace vellora
