/*
 * Splits one JSON pack into a text and a parser per entry, then parses the entries on worker
 * threads. `Initialize` reads the bundled asset, and `ParseDesignText` builds both maps on the
 * calling thread before it starts the workers, which then read the maps without a lock. `Register`
 * and `UnRegister` therefore must not be called while workers run. The last worker to finish sets
 * `isInited`.
 */
#include "game/foundation/design/pack/design_data_parser.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/json_record.h"
#include "engine/io/stored_settings.h"
#include "game/foundation/design/pack/orvane_encryption.h"
#include "game/foundation/design/pack/parser_extension.h"

namespace vellora {
namespace {

constexpr const char* kVersionEntry = "ver";
constexpr const char* kVersionSetting = "_design_version_";
constexpr const char* kCacheFile = "/miravel_cached_constant.json";
constexpr int kMaxWorkers = 3;

// A string entry comes back without its quotes and a number as its digits, but a nested object or
// array gives an empty text. Entries with structure must therefore be stored as JSON inside a
// string.
std::string TextOf(const JsonRecord::Json& node) {
  if (node.is_string()) return node.get<std::string>();
  return node.is_structured() ? "" : node.dump();
}

}  // namespace

DesignDataParser::~DesignDataParser() {
  if (_busyWorkers > 0 || IsInited()) Workers::JoinAll();
  // Another parser may have taken over `Current` since, and its pointer must stay.
  if (Current == this) Current = nullptr;
}

void DesignDataParser::Initialize() {
  if (IsInited()) return;
  Current = this;
  Reload();
}

void DesignDataParser::Reload() {
  isInited = false;
  // `Assets::Read` may throw before any parsing starts; raising the flag first makes `HasFailed`
  // true in that case too.
  _failed = true;  // until the pack has been read
  ParseDesignText(Assets::Read(DESIGN_DATA_PACK_PATH));
}

void DesignDataParser::ParseDesignText(const std::string& text) {
  if (_busyWorkers > 0) Workers::JoinAll();
  isInited = false;
  _failed = false;
  try {
    RegisterAll(text);
  } catch (const JsonError& error) {
    _failed = true;
    return Log::Error("The design pack is damaged: {}", error.what());
  }
  StoredSettings::SetString(kVersionSetting, Version);
  StartWorkers();
  WriteCache(text);
}

void DesignDataParser::RegisterAll(const std::string& text) {
  // Clearing comes before parsing, so damaged text leaves no entries of the previous pack. It also
  // destroys the old parsers, which ends every pointer obtained from `Get`.
  nodeMap.clear();
  _designMaps.clear();
  const JsonRecord::Json pack = JsonRecord::Parse(text);
  JsonRecord::Expect(pack.is_object(), "an object");
  for (const auto& [key, node] : pack.items()) {
    nodeMap[key] = TextOf(node);
    // The version entry is kept as text only and gets no parser.
    if (key != kVersionEntry) Register(key, ParserExtension::MapDesignKey(key));
  }
  Version = ReadFileResource(kVersionEntry);
}

void DesignDataParser::StartWorkers() {
  const int count = static_cast<int>(_designMaps.size());
  // Rounding up keeps the workers within three. Seven entries give a share of 3 and the ranges
  // 0-3, 3-6 and 6-7; three entries give a share of 2 and two workers. An empty pack still gets
  // one worker, because a worker is what sets `isInited`.
  const int share = count / kMaxWorkers + 1;
  const int workers = std::max(1, (count + share - 1) / share);
  // Set before the first worker starts, or a quick one could reach zero while others are still to
  // come.
  _busyWorkers = workers;
  for (int worker = 0; worker < workers; ++worker) {
    const int first = worker * share;
    const int end = std::min(first + share, count);
    Workers::Run(fmt::format("ThreadLoadingJson{}", worker + 1), [this, first, end] {
      for (int position = first; position < end; ++position) LoadEntry(_designMaps[position]);
      // Exactly one worker sees the count reach zero. The release store pairs with the acquire
      // load in `IsInited`, so a thread that sees true also sees the parsed data.
      if (--_busyWorkers == 0) isInited.store(true, std::memory_order_release);
    });
  }
}

void DesignDataParser::LoadEntry(const Entry& entry) const {
  try {
    if (entry.parser->LoadInternal()) entry.parser->LoadDesign(ReadFileResource(entry.key));
  } catch (const std::exception& error) {
    // One bad entry must not keep the game from starting: its parser stays empty.
    Log::Warning("Design pack entry {}: {}", entry.key, error.what());
  }
}

void DesignDataParser::WriteCache(const std::string& text) {
  const Files::Path cache = Files::Persistent(kCacheFile);
  try {
    Files::Write(cache, text);
  } catch (const FileError& error) {
    return Log::Warning("{}", error.what());
  }
  // The digest and path are stored only after the write succeeded, so they do not describe a file
  // that failed to be written. A failed write leaves the parsed pack in use.
  StoredSettings::SetString(PP_MD5_KEY, OrvaneEncryption::Md5Sum(text));
  StoredSettings::SetString(PP_PATH_KEY, cache.string());
  StoredSettings::Store();
}

void DesignDataParser::Register(const std::string& key, std::unique_ptr<IBaseParser> parser) {
  if (!Find(key)) _designMaps.push_back({key, std::move(parser)});
}

void DesignDataParser::UnRegister(const std::string& key) {
  std::erase_if(_designMaps, [&](const Entry& entry) { return entry.key == key; });
}

IBaseParser* DesignDataParser::Find(const std::string& key) const {
  const auto found = std::ranges::find(_designMaps, key, &Entry::key);
  return found == _designMaps.end() ? nullptr : found->parser.get();
}

std::string DesignDataParser::ReadFileResource(const std::string& key) const {
  const auto found = nodeMap.find(key);
  return found == nodeMap.end() ? "" : found->second;
}

Routine DesignDataParser::LoadDesignAll() {
  // An index stays usable if the list grows between frames, where an iterator could dangle.
  for (std::size_t position = 0; position < _designMaps.size(); ++position) {
    if (!_designMaps[position].parser->LoadInternal()) continue;
    LoadEntry(_designMaps[position]);
    co_await NextFrame();
  }
  co_await NextFrame();
  isInited = true;
}

// The parameters are taken by value because the coroutine still needs them after its caller has
// moved on.
Routine DesignDataParser::GetConstantFile(std::string address,
                                          std::function<void(std::optional<std::string>)> callback) {
  const HttpCall call = Http::Send(HttpRequest::Get(address));
  co_await Until([&] { return call.IsDone(); });

  std::optional<std::string> text;
  try {
    const HttpResponse& response = call.Response();
    // A ".gz" body is expected as Base64 of a length-prefixed gzip stream, the form that
    // `Compress` makes, not as a raw gzip file. Any other status leaves `text` empty, and the
    // callback runs either way.
    if (response.Ok())
      text = address.ends_with(".gz") ? OrvaneEncryption::Decompress(response.body, true) : response.body;
  } catch (const std::exception& error) {
    Log::Warning("The downloaded design pack is damaged: {}", error.what());
  }
  callback(text);
}

}  // namespace vellora
