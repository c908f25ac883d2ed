// Draws the animation of each jump from the current character's weighted lists.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace vellora {

struct AnimConfig {
  std::string _animBegin;
  std::string _animEnd;
  // A relative weight, so a list needn't add up to 100: weights 100 and 300 come up one time in
  // four and three times in four.
  float _percent = 100;
};

struct AnimCharacter {
  std::vector<AnimConfig> _listShortJump;
  std::vector<AnimConfig> _listLongJump;
};

class AnimCharacterConfig : public Component {
 public:
  static inline Ref<AnimCharacterConfig> Instance;

  // Sized by Bind; a character's number is its index here.
  std::vector<AnimCharacter> _listAnimChar;  // by character

  void Init(int character);
  int Character() const { return _indexChar; }
  int AnimShortJump();
  int AnimLongJump();
  std::string JumpShortBegin() const;
  std::string JumpShortEnd() const;
  std::string JumpBegin() const;

  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  const AnimCharacter& Current() const;

  // The last draw for each kind of jump, as an index into the current character's list, or -1 for
  // the default animation.
  int _indexShort = -1;
  int _indexLong = -1;
  int _indexChar = 0;
};

}  // namespace vellora
