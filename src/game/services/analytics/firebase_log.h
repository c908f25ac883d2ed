// Local counters of the moments that analytics reports, kept in a file. Nothing in the game counts with it.
#pragma once

#include <filesystem>

#include "engine/core/component.h"
#include "engine/io/members.h"

namespace vellora {

class Firebase_Log : public Component {
 public:
  // Each counter starts at zero, so the value-initialised record that DataDefault assigns is a
  // record of zeros.
  struct LogDetail {
    int _normal_run = 0, _normal_run_retry = 0, _normal_run_complete = 0;
    int _hard_run = 0, _hard_run_retry = 0, _hard_run_complete = 0;
    int _insane_run = 0, _insane_run_retry = 0, _insane_run_complete = 0;
    int _1st_revive = 0, _2nd_revive = 0, _3rd_revive = 0;
    int _magnet_collected = 0, _slow_mo_triggered = 0, _star_collected = 0, _video_recorded = 0;
    int _free_start = 0, _star_start = 0;
    int _chest_1 = 0, _chest_2 = 0, _chest_3 = 0;
    int _revive_1 = 0, _revive_2 = 0, _revive_3 = 0;
    int _normal_price = 0, _jackpot_price = 0, _run_finish = 0;

    // Repeats the counters above in the order of their declaration; one added to the struct has to
    // be added here as well, or the list no longer covers the record.
    VELLORA_MEMBERS(_normal_run, _normal_run_retry, _normal_run_complete, _hard_run, _hard_run_retry,
                    _hard_run_complete, _insane_run, _insane_run_retry, _insane_run_complete, _1st_revive, _2nd_revive,
                    _3rd_revive, _magnet_collected, _slow_mo_triggered, _star_collected, _video_recorded, _free_start,
                    _star_start, _chest_1, _chest_2, _chest_3, _revive_1, _revive_2, _revive_3, _normal_price,
                    _jackpot_price, _run_finish)
  };

  // Each OnCreated overwrites this, so it refers to the component created last.
  static inline Ref<Firebase_Log> Instance;

  // Counts not yet saved are lost either way: the file's record replaces them, or zeros do.
  void Load();
  void Save() const;
  // Changes memory only; the file keeps its old counts until Save runs.
  void DataDefault() { _logDetail = {}; }

  void OnCreated() override;

  std::filesystem::path SavePath;
  LogDetail _logDetail;
};

}  // namespace vellora
