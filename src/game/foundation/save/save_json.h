// The JSON form of the save: one compact object with the record's members in order.
#pragma once

#include <string>
#include <string_view>

#include "game/foundation/save/save_record.h"

namespace vellora::save {

std::string ToJson(const DataSaveDetailNew& record);

/// Throws when the text is no JSON object or a member has the wrong type.
DataSaveDetailNew FromJson(std::string_view text);

}  // namespace vellora::save
