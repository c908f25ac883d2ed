// Small values that outlast the game, by key, in a file of the persistent folder.
#pragma once

#include <string>

namespace vellora::StoredSettings {

bool Has(const std::string& key);
// A value of another type reads as the fallback.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void Remove(const std::string& key);
void RemoveAll();

// Writes what has changed; a failure is logged. The engine does so on quitting and on losing focus.
void Store();
// Forgets what was read, so that the next use reads the file again.
void Reset();

}  // namespace vellora::StoredSettings
