/*
 * Runs load requests one at a time and keeps the tables they yield. Enqueue appends a task and
 * makes sure that a routine is running; at the end of a frame Step starts the front task or, once
 * it is over, takes it out, installs its table on success, refreshes the registered contents and
 * then reports the result. Language indices and text positions are both defined by the meta table,
 * so a language can be installed only while the meta table in use lists it.
 */
#include "game/localisation/tables/localization_manager.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "game/localisation/tables/load_task.h"

namespace vellora {
namespace {

using localisation::LoadTask;

// Otherwise the state is the index of the current language.
constexpr int kNothingLoaded = -2;
constexpr int kMetaOnly = -1;

struct Content {
  int id;
  ILocalizedContent* content;

  bool operator==(const Content&) const = default;
};

struct Store {
  int state = kNothingLoaded;
  localisation::MetaTable meta;
  std::vector<std::string> texts;

  std::deque<std::shared_ptr<LoadTask>> tasks;
  Ref<Component> stepper;  // owns the routine that steps the tasks
  RoutineHandle stepping;
} store;

std::vector<Content> contents;  // oldest first
std::vector<int> freeContentIds;

// The -1 that Find gives for an unknown name comes out as nothing here, and so does a position
// past the end, as when the meta table names more texts than the language file holds.
std::optional<std::string> EntryAt(const std::vector<std::string>& entries, int index) {
  if (index < 0 || index >= std::ssize(entries)) return std::nullopt;
  return entries[index];
}

void Submit(LoadTask& task) {
  if (task.type == TaskType::LoadMeta) {
    store.meta = std::move(task.meta);
    // The old texts were placed by the old meta table, and the state was an index into its
    // languages, so neither may outlast it.
    store.texts.clear();
    store.state = kMetaOnly;
  } else if (const int index = LocalizationManager::GetLanguageIndex(task.detail); index >= 0) {
    store.texts = std::move(task.texts);
    store.state = index;
  } else {
    Log::Error("Submit: the meta table does not list the language {}", task.detail);
  }
}

void Complete(LoadTask& task) {
  const TaskResult result = task.Result();
  // Table and contents are up to date before the result is reported, so a callback already reads
  // the new texts. Cancelled and failed tasks skip this step but are reported all the same.
  if (result == TaskResult::Success) {
    Submit(task);
    LocalizationManager::UpdateContents();
  }
  if (task.callback) task.callback(result);
  LocalizationManager::taskCompleted(task.type, result, task.detail);
}

/// Completes the tasks that are over, and starts the first that is not.
void Step() {
  while (!store.tasks.empty()) {
    const std::shared_ptr<LoadTask> task = store.tasks.front();
    if (!task->IsOver()) {
      // The read shares the task, which leaves the queue without waiting for it when cancelled.
      if (!std::exchange(task->started, true)) MainThread::Post([task] { task->Read(); });
      return;
    }
    // It leaves first, so that a task which its callback enqueues is not mistaken for a repeat of it.
    store.tasks.pop_front();
    Log::Guarded("localisation", [&] { Complete(*task); });
  }
}

Routine StepAtEndOfFrames() {
  for (;;) {
    co_await EndOfFrame();
    Step();
    // The routine ends with the queue, and Enqueue starts another when the next task comes.
    if (store.tasks.empty()) co_return;
    co_await NextFrame();
  }
}

/// `isInstalled` says whether the task's table is the one in use.
void Enqueue(LoadTask task, bool forceReload, bool isInstalled) {
  const auto isSameLoad = [&](const auto& queued) { return !queued->canceled && queued->detail == task.detail; };
  // A request that is not needed still passes through the queue, so that its callback hears
  // Cancel. If "en" is asked for twice while not installed, the second request is cancelled
  // without force; with force the first is cancelled and the second reads the file.
  task.canceled = !forceReload && (isInstalled || std::ranges::any_of(store.tasks, isSameLoad));
  if (!task.canceled) {
    // A new meta table makes every earlier load pointless; a new language, only the other languages.
    for (const auto& queued : store.tasks)
      queued->canceled |= task.type == TaskType::LoadMeta || queued->type == task.type;
  }
  store.tasks.push_back(std::make_shared<LoadTask>(std::move(task)));

  if (!store.stepper) {
    Object& host = Object::Create("localisation");
    host.KeepAcrossScenes();
    store.stepper = host.Add<Component>();
  }
  if (!store.stepping.IsRunning()) store.stepping = store.stepper->Start(StepAtEndOfFrames());
}

}  // namespace

// Raises kNothingLoaded to -1, so callers see one value for both states without a language.
int LocalizationManager::languageIndex() { return std::max(store.state, -1); }

std::string LocalizationManager::languageType() { return store.state >= 0 ? GetLanguageType(store.state) : ""; }

int LocalizationManager::languageCount() { return static_cast<int>(store.meta._languages.size()); }

bool LocalizationManager::isMetaLoaded() { return store.state >= kMetaOnly; }

bool LocalizationManager::hasTask() { return !store.tasks.empty(); }

void LocalizationManager::LoadMetaAsync(Callback callback, bool forceReload, bool fromPersistentPath) {
  Enqueue({TaskType::LoadMeta, metaFileName, fromPersistentPath, std::move(callback)}, forceReload, isMetaLoaded());
}

void LocalizationManager::LoadLanguageAsync(std::string type, Callback callback, bool forceReload,
                                            bool fromPersistentPath) {
  // Must be worked out before the type is moved into the task.
  const bool isCurrent = store.state >= 0 && languageType() == type;
  Enqueue({TaskType::LoadLanguage, std::move(type), fromPersistentPath, std::move(callback)}, forceReload, isCurrent);
}

void LocalizationManager::LoadLanguageAsync(int index, Callback callback, bool forceReload, bool fromPersistentPath) {
  LoadLanguageAsync(GetLanguageType(index), std::move(callback), forceReload, fromPersistentPath);
}

void LocalizationManager::Wait() {
  // Step also posts the read of the next task, but the loop reads that task itself straight away;
  // the posted read then finds it over and does nothing.
  while (hasTask()) {
    store.tasks.front()->Read();
    Step();
  }
}

const std::string& LocalizationManager::GetLanguageType(int index) { return store.meta._languages.at(index).Type; }

int LocalizationManager::GetLanguageIndex(std::string_view type) { return store.meta._languageIndices.Find(type); }

std::optional<std::string> LocalizationManager::GetLanguageAttribute(int index, std::string_view attributeName) {
  const int attribute = store.meta._languageAttributeIndices.Find(attributeName);
  return attribute < 0 ? std::nullopt : EntryAt(store.meta._languages.at(index).listText, attribute);
}

std::optional<std::string> LocalizationManager::GetLanguageAttribute(std::string_view type,
                                                                     std::string_view attributeName) {
  return GetLanguageAttribute(GetLanguageIndex(type), attributeName);
}

std::optional<std::string> LocalizationManager::GetTextAttribute(std::string_view textName) {
  return EntryAt(store.meta._textAttributes, store.meta._textIndices.Find(textName));
}

bool LocalizationManager::HasText(std::string_view textName) { return store.meta._textIndices.Find(textName) >= 0; }

std::string LocalizationManager::GetText(std::string_view textName) {
  if (textName.empty()) return {};
  return EntryAt(store.texts, store.meta._textIndices.Find(textName)).value_or(std::string(textName));
}

int LocalizationManager::AddContent(ILocalizedContent& content) {
  if (content.languageIndex() != languageIndex()) content.SetLanguageIndex(languageIndex());
  // With no free ids, those in use are exactly 0 to size - 1, so the size is a new one. After 1 is
  // removed from 0, 1 and 2, the size is 2, which is taken, and the freed 1 is used instead.
  int id = static_cast<int>(contents.size());
  if (!freeContentIds.empty()) {
    id = freeContentIds.back();
    freeContentIds.pop_back();
  }
  contents.push_back({id, &content});
  return id;
}

void LocalizationManager::RemoveContent(int contentId) {
  // Only an id that was in use is given back; freeing one twice would hand it to two contents.
  if (std::erase_if(contents, [=](const Content& entry) { return entry.id == contentId; }) > 0)
    freeContentIds.push_back(contentId);
}

void LocalizationManager::UpdateContents() {
  beforeContentsChange();
  // The loop runs over a copy because a refresh may change the list. A content added meanwhile is
  // not in the copy, but AddContent has already given it the current index.
  for (const Content& entry : std::vector(contents)) {
    // Refreshing one content may have removed another.
    if (std::ranges::count(contents, entry) > 0) entry.content->SetLanguageIndex(languageIndex());
  }
  afterContentsChange();
}

void LocalizationManager::Reset() {
  // The host is reached through the store, so it goes before the store is cleared. Callbacks of
  // queued tasks are dropped without a call, and a read already posted fills only its own task.
  // Registered contents and their ids are kept.
  if (store.stepper) store.stepper->Owner().Destroy();
  store.stepping.Stop();
  store = {};
}

}  // namespace vellora
