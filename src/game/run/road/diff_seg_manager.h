// Loads segment assets by path and keeps them for the life of the game.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "game/run/road/diff_seg_params.h"

namespace vellora {

class DiffSegManager : public Component {
 public:
  static inline Ref<DiffSegManager> _this;

  void OnCreated() override;

  // Null when there is no such asset.
  std::shared_ptr<DiffSegParams> getParams(const std::string& resourcePath, bool useCached);
  std::shared_ptr<SegCoinParams> getCoinParams(const std::string& resourcePath, bool useCached);

 private:
  std::map<std::string, std::shared_ptr<DiffSegParams>> _dictCached;
  std::map<std::string, std::shared_ptr<SegCoinParams>> _coinCached;
};

}  // namespace vellora
