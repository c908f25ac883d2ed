// The scrolling grid of character avatars: those ready to use, then those whose shards are still being collected.
#pragma once

#include <string>
#include <vector>

#include "engine/core/tween.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

// The folder of the avatars that are cut to a circle.
inline constexpr const char* kRoundAvatars = "avatars/round";

class AvatarInterface;
class Sprite;

class HudAvatarCharacter : public Component {
 public:
  static inline Ref<HudAvatarCharacter> Instance;

  // `atlas` is a folder of pictures: "avatars", "avatars/round" or "avatars/shard". Null when it has none for them.
  static const Sprite* SetSpriteAvatar(int character, int skin, const std::string& atlas);

  // Drops any shards beyond those needed.
  static bool isReadyToUnlock(int character);
  static std::string getProcessStr(int character);
  static float getProcessFloat(int character);

  // Gives a cell to every listed character that has none yet.
  void InitListAvatarNew();
  void SortListAvatar();
  void ReloadListAvatar();
  void ChangeAvatarCharacterChoosing(int character, int skin, bool first);
  void SetCursor(int position, bool isFirst);

  int CharacterAt(int position) const;
  // -1 for a character without a cell.
  int PositionOf(int character) const;

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }

 private:
  void AddCell(int character);
  void ScrollTo(int sibling);

  std::string _avatar;  // the template of a cell
  std::vector<Ref<AvatarInterface>> _listAvatar;
  Ref<Object> _rectReadyUse, _rectNotAvaille, _headerNotAvaille;
  Ref<ui::ScrollView> _scrollRect;
  Tween _scrolling;
};

}  // namespace vellora
