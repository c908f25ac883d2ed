// Reads the design pack, a JSON object whose entries are JSON texts of their own, on up to three threads.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/foundation/boot/game_service.h"
#include "game/foundation/design/pack/base_parser.h"

namespace vellora {

class DesignDataParser : public IGameService {
 public:
  static constexpr const char* kServiceKey = "DesignDataParser";
  static constexpr const char* DESIGN_DATA_PACK_PATH = "DesignData/DesignDataPack.bin";
  static constexpr const char* PP_MD5_KEY = "const_md5";
  static constexpr const char* PP_PATH_KEY = "const_path";

  static inline DesignDataParser* Current = nullptr;

  ~DesignDataParser() override;

  /// Throws when the pack cannot be read.
  void Initialize() override;
  bool IsInited() const override { return isInited.load(std::memory_order_acquire); }
  /// The pack could not be read, or is no JSON object: it will not get ready.
  bool HasFailed() const override { return _failed; }
  void Reload();
  /// Text that is no JSON object leaves the parser not ready.
  void ParseDesignText(const std::string& text);

  /// The first registration under a key wins.
  void Register(const std::string& key, std::unique_ptr<IBaseParser> parser);
  void UnRegister(const std::string& key);
  /// Null when the key has no parser; throws `std::bad_cast` when that is no T.
  template <class T>
  T* Get(const std::string& key) const {
    IBaseParser* parser = Find(key);
    return parser ? &dynamic_cast<T&>(*parser) : nullptr;
  }
  /// The entry's text, or an empty one.
  std::string ReadFileResource(const std::string& key) const;

  void RegisterParserError(std::function<void(int)> callback) { onParserError = std::move(callback); }
  /// Parses an entry a frame, in place of the worker threads.
  Routine LoadDesignAll();
  /// Fetches a pack from the web; an address that ends in ".gz" holds it compressed. Gives nothing on failure.
  static Routine GetConstantFile(std::string address, std::function<void(std::optional<std::string>)> callback);

  std::string Version;

 private:
  struct Entry {
    std::string key;
    std::unique_ptr<IBaseParser> parser;
  };

  IBaseParser* Find(const std::string& key) const;
  void RegisterAll(const std::string& text);
  void StartWorkers();
  void LoadEntry(const Entry& entry) const;
  static void WriteCache(const std::string& text);

  // Neither changes while the workers run.
  std::map<std::string, std::string> nodeMap;
  std::vector<Entry> _designMaps;

  std::atomic<int> _busyWorkers = 0;
  std::atomic<bool> isInited = false;
  bool _failed = false;
  std::function<void(int)> onParserError;
};

}  // namespace vellora
