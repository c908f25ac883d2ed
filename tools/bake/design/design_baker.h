// Turns content/design into the design asset and the design pack. Everything here throws TableError.
#pragma once

#include <filesystem>
#include <string>

#include "game/foundation/design/design_files.h"

namespace vellora::bake {

/// Reads <folder>/<file>/<sheet>.csv for every sheet of the catalogue.
design::DesignFiles ReadDesign(const std::filesystem::path& folder);

/// Checks what the game relies on: row counts, references between sheets, and placeholders in texts.
void CheckDesign(const design::DesignFiles& files);

/// Puts each sheet at its begin byte; one that runs into the next is an error.
std::string EncodeDesign(const design::DesignFiles& files);

/// The pack is written as plain JSON; the game wants each entry as a JSON text inside a string.
std::string EncodePack(const std::filesystem::path& source);

}  // namespace vellora::bake
