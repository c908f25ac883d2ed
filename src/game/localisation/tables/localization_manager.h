// Holds the meta table and the texts of one language, loads them through a queue of tasks, and tells the localised
// contents whenever a table has been installed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "game/localisation/tables/localized_content.h"

namespace vellora {

enum class TaskType { LoadMeta, LoadLanguage };
enum class TaskResult { Success, Cancel, Failure };

class LocalizationManager {
 public:
  using Callback = std::function<void(TaskResult)>;

  static constexpr const char* targetFolder = "Localization";
  static constexpr const char* metaFileName = "meta";
  /// The language attribute that holds a language's own name.
  static constexpr const char* languageName = "LanguageName";

  static inline Signal<> beforeContentsChange;
  static inline Signal<> afterContentsChange;
  /// With "meta" or the language's type.
  static inline Signal<TaskType, TaskResult, const std::string&> taskCompleted;

  /// -1 and "" while no language is installed.
  static int languageIndex();
  static std::string languageType();
  static int languageCount();
  static bool isMetaLoaded();
  static bool hasTask();

  // Tasks run one at a time, and finish at the end of a later frame. One that is not forced is cancelled when its table
  // is installed or on its way. The persistent folder holds the JSON form; the packaged content, the binary form.
  static void LoadMetaAsync(Callback callback = {}, bool forceReload = false, bool fromPersistentPath = false);
  static void LoadLanguageAsync(std::string languageType, Callback callback = {}, bool forceReload = false,
                                bool fromPersistentPath = false);
  static void LoadLanguageAsync(int languageIndex, Callback callback = {}, bool forceReload = false,
                                bool fromPersistentPath = false);
  /// Finishes every queued task now.
  static void Wait();

  static const std::string& GetLanguageType(int languageIndex);
  /// -1 for an unknown type.
  static int GetLanguageIndex(std::string_view languageType);
  /// Nothing for an unknown attribute; throws for an unknown language.
  static std::optional<std::string> GetLanguageAttribute(int languageIndex, std::string_view attributeName);
  static std::optional<std::string> GetLanguageAttribute(std::string_view languageType, std::string_view attributeName);
  static std::optional<std::string> GetTextAttribute(std::string_view textName);
  static bool HasText(std::string_view textName);
  /// The name itself when there is no such text.
  static std::string GetText(std::string_view textName);

  /// The content must be removed, by the id returned, before it dies.
  static int AddContent(ILocalizedContent& content);
  static void RemoveContent(int contentId);
  static void UpdateContents();

  /// Back to nothing loaded and nothing queued.
  static void Reset();
};

}  // namespace vellora
