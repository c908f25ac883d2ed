// The record of the binary save, which older versions wrote and which is still the fallback.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/foundation/save/save_record.h"

namespace vellora::save {

/// The current record's members, less the few that came later, in a slightly different order.
/// Those later members always hold their defaults here.
struct DataSaveDetail {
  DataSaveDetailNew shared;
  std::array<enumQuestState, 3> questState{enumQuestState::None, enumQuestState::None, enumQuestState::None};
  std::array<enumTypeQuest, 3> questType{enumTypeQuest::unknow, enumTypeQuest::unknow, enumTypeQuest::unknow};

  DataSaveDetailNew ToDataSaveDetailNew() const;

  void Members(auto&& visit) { Walk(*this, visit); }
  void Members(auto&& visit) const { Walk(*this, visit); }

 private:
  /// Whether the member is absent from this record, or stands elsewhere in it.
  static bool IsSkipped(std::string_view name);

  static void Walk(auto& self, auto& visit) {
    self.shared.Members([&]<class Member>(std::string_view name, Member& member) {
      if (name == "RatingState") visit("passedGDPR", self.shared.passedGDPR);
      if (name == "questState") visit(name, self.questState);
      if (name == "questType") visit(name, self.questType);
      // The binary form has no class for the remote event, so it must not even be compiled in.
      if constexpr (!std::is_same_v<std::remove_const_t<Member>, std::optional<SpecialEventRemoteConfig>>) {
        if (!IsSkipped(name)) visit(name, member);
      }
      if (name == "StateTutorial") {
        visit("_listShardSpawn", self.shared._listShardSpawn);
        visit("_listShardChest", self.shared._listShardChest);
      }
    });
  }
};

/// The binary form (MS-NRBF).
std::string ToBinary(const DataSaveDetail& record);
/// Throws on anything but a sound stream of the save's own classes.
DataSaveDetail FromBinary(std::string_view bytes);

}  // namespace vellora::save
