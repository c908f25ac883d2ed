// The JSON form of the two offer flows. Unlike the rest of the save they are read leniently: a value of the wrong
// kind is skipped, and does not make the save unreadable.
#pragma once

#include "engine/io/json_record.h"
#include "game/foundation/save/flow_records.h"

namespace vellora {
namespace save {

template <class Flow>
struct FlowConverter {
  static JsonRecord::Json Write(const Flow& flow) { return JsonRecord::Write(flow); }

  static void Read(const JsonRecord::Json& json, Flow& flow) {
    flow = Flow();
    flow.Members([&]<class Member>(std::string_view name, Member& member) {
      const auto value = json.find(name);
      if (value == json.end()) return;
      if constexpr (std::is_same_v<Member, DateTime>) {
        if (value->is_string()) member = DateTime::ParseIso(value->get<std::string>()).value_or(member);
      } else {
        if (value->is_number_integer()) member = Member{static_cast<int>(value->get<std::int64_t>())};
      }
    });
  }
};

using DailyFlowConverter = FlowConverter<DailyFlow>;
using RetensionFlowConverter = FlowConverter<RetensionFlow>;
using CharacterConverter = FlowConverter<DailyFlow>;

}  // namespace save

template <>
struct JsonRecord::Converter<save::DailyFlow> : save::DailyFlowConverter {};
template <>
struct JsonRecord::Converter<save::RetensionFlow> : save::RetensionFlowConverter {};

}  // namespace vellora
