// The built-in English texts, which come before any loaded table and need none of the localisation files.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace vellora::TrackingNameByID {

/// Texts by key, read on first use.
const std::map<std::string, std::string, std::less<>>& trackingName();

}  // namespace vellora::TrackingNameByID
