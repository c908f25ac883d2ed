#include "game/services/analytics/firebase_log.h"

#include "engine/io/files.h"
#include "engine/io/nrbf_record.h"

namespace vellora {

template <>
constexpr std::string_view nrbf::kClassName<Firebase_Log::LogDetail> = "Firebase_Log+LogDetail";

void Firebase_Log::OnCreated() {
  Instance = this;
  SavePath = Files::Persistent("log.data");
}

void Firebase_Log::Load() {
  if (Files::Exists(SavePath)) {
    _logDetail = nrbf::Decode<LogDetail>(Files::Read(SavePath));
    return;
  }
  DataDefault();
  Save();
}

void Firebase_Log::Save() const { Files::Write(SavePath, nrbf::Encode(_logDetail)); }

}  // namespace vellora
