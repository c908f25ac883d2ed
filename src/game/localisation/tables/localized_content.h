// Something on screen that follows the current language.
#pragma once

namespace vellora {

class ILocalizedContent {
 public:
  virtual int languageIndex() const = 0;
  /// An index of 0 or more means: show the current language.
  virtual void SetLanguageIndex(int index) = 0;

 protected:
  ~ILocalizedContent() = default;
};

}  // namespace vellora
