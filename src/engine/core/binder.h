// Connects a component to the template element that declares it.
//
// Every attribute of an element must be read by one of its components, so a misspelt name is an error with the file
// and line, as is a missing child or handler.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/markup.h"

namespace vellora {

class TemplateBuilder;

class Binder : public MarkupReader {
 public:
  Binder(TemplateBuilder& builder, const Markup& element, std::vector<bool>& used, Component& component);

  // Field, Choice, Has and Fail come from MarkupReader.

  // The nearest descendant called `name` (or its component T). An attribute `name="path"` points elsewhere: the path is
  // searched from this object, or from the top of the template when it begins with "/"; "." is this object.
  template <class T>
  void Child(std::string_view name, Ref<T>& handle) {
    handle = Part<T>(*Locate(name, true));
  }
  template <class T>
  void OptionalChild(std::string_view name, Ref<T>& handle) {
    if (Object* object = Locate(name, false)) handle = Part<T>(*object);
  }
  // The direct children of the descendant `name`, in order; or the objects that an attribute `name="a b c"` lists.
  template <class T>
  void Children(std::string_view name, std::vector<Ref<T>>& handles) {
    handles.clear();
    for (Object* object : LocateAll(name)) handles.push_back(Part<T>(*object));
  }
  // A component T of the same object.
  template <class T>
  void Sibling(Ref<T>& handle) {
    handle = Part<T>(_component.Owner());
  }

  // Offers a handler to the buttons and other senders at or below this object.
  void Action(std::string name, std::function<void()> call);
  template <class C, class R>
  void Action(std::string name, R (C::*method)()) {
    Action(std::move(name), [self = static_cast<C*>(&_component), method] { (self->*method)(); });
  }
  // For `onClick="OnTab(2)"`: the argument is a number, an enumeration's number, a bool or a text.
  template <class C, class R, class A>
  void Action(std::string name, R (C::*method)(A)) {  // NOLINT(performance-unnecessary-value-param): it is moved on
    Offer(std::move(name), [self = static_cast<C*>(&_component), method](std::string_view text) {
      std::remove_cvref_t<A> argument{};
      if (!ParseValue(text, argument)) throw std::invalid_argument("bad handler argument \"" + std::string(text) + '"');
      (self->*method)(argument);
    });
  }
  // Sets `handler` to the action that the attribute names, from the nearest object upwards that offers it; several may
  // be named, separated by ";". This happens once every component is bound. Without the attribute, `handler` stays as
  // it is.
  void Handler(std::string_view attribute, std::function<void()>& handler);

  // Reads each child element `<name .../>` as a row of data rather than as an object.
  void Rows(std::string_view name, const std::function<void(MarkupReader&)>& read);

 private:
  template <class T>
  T* Part(Object& object) const {
    if constexpr (std::is_same_v<T, Object>) {
      return &object;
    } else {
      T* part = object.Get<T>();
      if (!part) FailMissingComponent(object, typeid(T));
      return part;
    }
  }
  Object* Locate(std::string_view name, bool required);
  Object* Follow(std::string_view path) const;
  std::vector<Object*> LocateAll(std::string_view name);
  void Offer(std::string name, std::function<void(std::string_view)> call);
  [[noreturn]] void FailMissingComponent(const Object& object, const std::type_info& type) const;

  TemplateBuilder& _builder;
  Component& _component;
};

}  // namespace vellora
