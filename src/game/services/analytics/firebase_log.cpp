/*
 * Keeps one record of counters in an NRBF file under the persistent path. OnCreated sets the path
 * that Load and Save share, so it has to run before either.
 */
#include "game/services/analytics/firebase_log.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/nrbf_record.h"

namespace vellora {
namespace {

constexpr std::size_t kLogBytes = 1 << 20;

}  // namespace

template <>
constexpr std::string_view nrbf::kClassName<Firebase_Log::LogDetail> = "Firebase_Log+LogDetail";

void Firebase_Log::OnCreated() {
  Instance = this;
  SavePath = Files::Persistent("log.data");
}

void Firebase_Log::Load() {
  try {
    if (Files::Exists(SavePath)) {
      _logDetail = nrbf::Decode<LogDetail>(Files::Read(SavePath, kLogBytes));
      return;
    }
  } catch (const std::exception& error) {
    Log::Warning("{} is unreadable and is made anew: {}", SavePath.string(), error.what());
  }
  // Reached when there is no file, or when reading or decoding it threw.
  DataDefault();
  Save();
}

void Firebase_Log::Save() const { Files::Write(SavePath, nrbf::Encode(_logDetail)); }

}  // namespace vellora
