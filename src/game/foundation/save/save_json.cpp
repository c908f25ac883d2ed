/*
 * Turns the save record into JSON text and back by handing both directions to JsonRecord.
 */
#include "game/foundation/save/save_json.h"

#include "engine/io/json_record.h"
#include "game/foundation/save/flow_converters.h"

namespace vellora::save {

std::string ToJson(const DataSaveDetailNew& record) { return JsonRecord::Encode(record); }

DataSaveDetailNew FromJson(std::string_view text) { return JsonRecord::Decode<DataSaveDetailNew>(text); }

}  // namespace vellora::save
