/*
 * Templates are built under the given parent, or under the root object if there is none, and then
 * woken by Lifecycle::Refresh. SpawnLater takes the same path through the main thread's queue.
 */
#include "engine/core/templates.h"

#include "engine/core/lifecycle.h"
#include "engine/core/template_builder.h"
#include "engine/core/threads.h"

namespace vellora::Templates {

Object& Spawn(const Markup& element, Object* parent) {
  Object& object = TemplateBuilder::Build(element, parent ? *parent : Object::Root());
  Lifecycle::Refresh(object);
  return object;
}

Object& Spawn(std::string_view path, Object* parent) { return Spawn(Markup::Load(path), parent); }

Object& Spawn(std::string_view path, const Vec3& worldPosition, const Quat& worldRotation, Object* parent) {
  Object& object = TemplateBuilder::Build(Markup::Load(path), parent ? *parent : Object::Root());
  // The pose has to be set between Build and Refresh, since Refresh runs the first hooks.
  object.SetPosition(worldPosition);
  object.SetRotation(worldRotation);
  Lifecycle::Refresh(object);
  return object;
}

void SpawnLater(std::string path, const Component& requester, Object* parent, std::function<void(Object&)> done) {
  // The root stands in for a missing parent already here, so that an empty `place` later can only
  // mean that the parent has gone.
  const Ref<Object> place = parent ? *parent : Object::Root();
  MainThread::Post([path = std::move(path), requester = Ref(&requester), place, done = std::move(done)] {
    if (!requester || !place) return;
    Object& object = Spawn(path, place);
    if (done) done(object);
  });
}

std::vector<std::string> WithLabel(std::string_view label) {
  std::vector<std::string> paths;
  for (const Markup& row : Markup::Load("labels/" + std::string(label)).children) {
    // The row's path is read straight into the new element of the list.
    MarkupReader::Read(row, [&](MarkupReader& read) { read.RequiredField("path", paths.emplace_back()); });
  }
  return paths;
}

}  // namespace vellora::Templates
