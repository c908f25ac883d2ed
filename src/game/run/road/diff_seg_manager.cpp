/*
 * Reads road assets through one cache for each asset type, keyed by path, and hands out shared
 * pointers to the results.
 */
#include "game/run/road/diff_seg_manager.h"

#include "engine/core/markup.h"

namespace vellora {
namespace {

template <class Params>
std::shared_ptr<Params> Fetch(std::map<std::string, std::shared_ptr<Params>>& cache, const std::string& path,
                              bool useCached) {
  std::shared_ptr<Params>& entry = cache[path];
  // A missing asset is looked for again on every call. A forced reload replaces the entry, while
  // earlier holders keep the old object.
  if (!entry || !useCached) {
    entry = Markup::Exists(path) ? std::make_shared<Params>(Params::Read(Markup::Load(path))) : nullptr;
  }
  return entry;
}

}  // namespace

void DiffSegManager::OnCreated() {
  // A later copy removes itself, so the first keeps its caches.
  if (_this) return Owner().Destroy();
  _this = this;
  Owner().KeepAcrossScenes();
}

std::shared_ptr<DiffSegParams> DiffSegManager::getParams(const std::string& resourcePath, bool useCached) {
  return Fetch(_dictCached, resourcePath, useCached);
}

std::shared_ptr<SegCoinParams> DiffSegManager::getCoinParams(const std::string& resourcePath, bool useCached) {
  return Fetch(_coinCached, resourcePath, useCached);
}

}  // namespace vellora
