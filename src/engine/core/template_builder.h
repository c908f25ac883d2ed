// Builds the objects of one template: first the whole tree, then every component's Bind, then the handlers.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/markup.h"

namespace vellora {

class TemplateBuilder {
 public:
  // The new tree is bound but still asleep: no other hook has run. Throws ContentError and leaves nothing behind.
  static Object& Build(const Markup& element, Object& parent);

 private:
  friend class Binder;

  // An element that declares components, and which of its attributes have been read.
  struct Declaration {
    const Markup& element;
    Object& fileRoot;
    std::vector<Component*> components;
    std::vector<bool> used;
  };

  void Populate(Object& object, const Markup& element, Object& fileRoot);
  void Declare(Object& object, const Markup& element, Object& fileRoot);
  void ReadObjectAttributes(Object& object, MarkupReader& read);
  void BindAll();

  std::deque<Declaration> _declarations;
  // Child elements that are not objects; each must be taken by Binder::Rows.
  std::vector<const Markup*> _rows;
  std::vector<std::function<void()>> _afterBinding;
  const Declaration* _binding = nullptr;
};

}  // namespace vellora
