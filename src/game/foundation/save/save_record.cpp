/*
 * Gives the save record's defaulted constructors, copy assignment and destructor a single compiled
 * home.
 */
#include "game/foundation/save/save_record.h"

namespace vellora::save {

DataSaveDetailNew::DataSaveDetailNew() = default;
DataSaveDetailNew::DataSaveDetailNew(const DataSaveDetailNew&) = default;
DataSaveDetailNew& DataSaveDetailNew::operator=(const DataSaveDetailNew&) = default;
DataSaveDetailNew::~DataSaveDetailNew() = default;

}  // namespace vellora::save
