/*
 * Runs the in-run banners from one shared list, `_listEffect`. Text notices wait there until
 * CheckContinueEffect releases the first of them, while the other kinds are added and started at
 * once. A banner goes through StartIn, the PlayIn routine, PlayOut and OnBannerLeft, which drops
 * its record and asks for the next notice. A record stays listed while its banner is on screen, so
 * the list also tells SlotOf and PlayOut what else takes up room. Beside this,
 * UpdateCheckFriendChallenge walks the friend chase up the friends list as the score grows.
 */
#include "game/screens/banners/effect_instant_game.h"

#include <algorithm>
#include <utility>

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "engine/io/nrbf.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/quests/hud_quest_in_game.h"
#include "game/run/runner/main_character.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/banners/effect_instant.h"
#include "game/screens/banners/effect_special_event.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/services/friends/local_friend_list.h"
#include "game/services/social/user_info.h"

namespace vellora {
namespace {

using Kind = EffectInstantGame::TypeEffectInstant;
using enum EffectInstantGame::TypeEffectInstant;

constexpr float kSlide = 0.5f;
constexpr float kStay = 2, kLongStay = 3;
constexpr float kAboveScreen = 75;
constexpr float kTopSlot = -75, kLoneSlot = -50, kLowerSlot = -180;
constexpr float kExitUnderTop = -100, kExitAlone = 30;
constexpr float kFriendDrop = 150;

const Colour kNoticeColour = ColourFromBytes(255, 255, 255, 178);
const Colour kRecordColour = ColourFromBytes(184, 235, 156, 178);

// The kinds that queue. CheckContinueEffect picks only from these, and OnBannerLeft frees
// `_isDownPlaying` only for these.
bool IsText(Kind kind) {
  return kind == _QuestComplete || kind == _UnlockDaily || kind == _UnlockRelic || kind == _NewHightScore ||
         kind == _NotifyText;
}

// These stay until the run ends or something pushes them aside.
bool IsSticky(Kind kind) { return kind == _DailyChallenge || kind == _SpecialEvent || kind == _FriendChallenge; }

// Slides and fades together.
Tween Glide(Component& banner, float y, float alpha) {
  // Earlier tweens go first, or two slides would pull at the same y and alpha. The fade is
  // returned so that callers can wait for it or hang a callback on it; the move takes just as
  // long.
  Tween::KillAll(banner);
  Tween::LocalMoveY(banner, y, kSlide).Ease(Ease::InOutQuad);
  return FadeTo(banner, alpha, kSlide).Ease(Ease::InOutQuad);
}

// A reference into the saved data, so a flag that PassTarget sets here is what Save() then writes.
std::vector<UserInfo>& Friends() { return LocalFriendList::Instance->_saveDetail._listFriend; }

// The entry above `rank` that is not the player's own; -1 when there is none.
int RivalAbove(int rank) {
  // With rank 5 the result is 4, or 3 when entry 4 is the player's own. Rank 0 gives -1, and so
  // does rank 1 when entry 0 is the player's.
  const int above = rank - 1;
  return above >= 0 && LocalFriendList::Instance->IsMy(above) ? above - 1 : above;
}

}  // namespace

void EffectInstantGame::Bind(Binder& bind) {
  bind.Child("dailyBanner", _effDailyChallenge);
  bind.Child("modeBanner", _effModeUnlock);
  bind.Child("questBanner", _effQuestComplete);
  bind.Child("noticeBanner", _effUnlock);
  bind.Child("eventBanner", _effSpecial);
  bind.Child("rivalBanner", _effFriendChallenge);
  bind.Child("mapBanner", _effUnlockMap);
}

void EffectInstantGame::OnCreated() {
  Instance = this;
  SetEndGame();
}

EffectInstant& EffectInstantGame::BannerOf(Kind type) const {
  switch (type) {
    case _DailyChallenge:
      return *_effDailyChallenge;
    case _ModeUnlock:
      return *_effModeUnlock;
    case _QuestComplete:
      return *_effQuestComplete;
    case _SpecialEvent:
      return *_effSpecial;
    case _FriendChallenge:
      return *_effFriendChallenge;
    case _ModeMap:
      return *_effUnlockMap;
    // Four of the text kinds share this one banner, which works because only one notice is out at
    // a time.
    default:
      return *_effUnlock;
  }
}

bool EffectInstantGame::HasEffect(Kind type) const { return std::ranges::count(_listEffect, type, &Effect::_type) > 0; }

void EffectInstantGame::AddQuestComplete(const std::string& text) { AddNotice(_QuestComplete, text, kStay); }
void EffectInstantGame::AddDailyChallengeUnlock(const std::string& text) { AddNotice(_UnlockDaily, text, kStay); }
void EffectInstantGame::AddRelicUnlock(const std::string& text) { AddNotice(_UnlockRelic, text, kStay); }
void EffectInstantGame::AddNewHighScore(const std::string& text) { AddNotice(_NewHightScore, text, kStay); }
void EffectInstantGame::AddNotify(const std::string& text) { AddNotice(_NotifyText, text, kLongStay); }

void EffectInstantGame::AddNotice(Kind type, const std::string& text, float stay) {
  _timeWaiteOut = stay;
  // If something blocks the notice now, it stays listed and gets its turn from a later
  // CheckContinueEffect.
  _listEffect.push_back({type, text});
  CheckContinueEffect();
}

// Skips the queue, so the banner can come in while a notice is showing. The record is listed
// before the routine starts, since PlayIn and PlayOut look the kinds up there.
void EffectInstantGame::AddAtOnce(Kind type) {
  _listEffect.push_back({type, {}});
  StartIn(type);
}

void EffectInstantGame::AddUnlockMode(int mode) {
  _timeWaiteOut = kStay;
  _effModeUnlock->Init(mode);
  AddAtOnce(_ModeUnlock);
}

void EffectInstantGame::AddUnlockMap() { AddAtOnce(_ModeMap); }

void EffectInstantGame::AddSpecialEvent(int maxRoad, bool isNew) {
  isNew ? _effSpecial->Init(maxRoad) : _effSpecial->SetSetValue();
  AddAtOnce(_SpecialEvent);
}

void EffectInstantGame::UpdateSpecialEvent(int currentRoad) {
  if (_effSpecial->IsActive()) _effSpecial->UpdateValue(currentRoad);
}

void EffectInstantGame::SetEndEvent() {
  if (_effSpecial->IsActive()) _effSpecial->SetEndEvent();
}

void EffectInstantGame::UpdateDailyChallengeValue(double dist, float val) {
  _effDailyChallenge->UpdateValue(dist, val);
}

void EffectInstantGame::OutDailyChallenge() {
  _isDailyPlay = true;
  PlayOut(_DailyChallenge, true);
}

void EffectInstantGame::CheckContinueEffect() {
  // `_isDownPlaying` is set from a notice's release until it has left, which keeps notices to one
  // at a time. The other two flags hold notices back while the daily or mode banner moves.
  if (_isDailyPlay || _isModePlay || _isDownPlaying) return;
  const auto next = std::ranges::find_if(_listEffect, IsText, &Effect::_type);
  if (next == _listEffect.end()) return;
  _isDownPlaying = true;
  // Text and tint are set only on release, because a waiting notice may share its banner with the
  // one on screen.
  ui::Text& label = *BannerOf(next->_type)._txtUnlock;
  label.SetText(next->_text);
  label.SetTint(next->_type == _NewHightScore ? kRecordColour : kNoticeColour);
  StartIn(next->_type);
}

void EffectInstantGame::StartIn(Kind type) {
  // Raised before the routine starts, so no notice is released during its waits. PlayIn lowers
  // both once the banner is in place.
  if (type == _DailyChallenge) _isDailyPlay = true;
  if (type == _ModeUnlock) _isModePlay = true;
  Start(PlayIn(type));
}

// A notice alone rests at -50; with a friend, mode, daily or event record listed it goes to -180.
// The event's own record is left out of its test, or it would push itself down.
float EffectInstantGame::SlotOf(Kind type) const {
  if (type == _DailyChallenge || type == _ModeUnlock || type == _FriendChallenge) return kTopSlot;
  // The treasure hunt's bar has the lone slot, so a notice goes under that too.
  const bool topTaken = HasEffect(_DailyChallenge) || HasEffect(_ModeUnlock) || HasEffect(_FriendChallenge) ||
                        (type != _SpecialEvent && HasEffect(_SpecialEvent));
  return topTaken ? kLowerSlot : kLoneSlot;
}

Routine EffectInstantGame::PlayIn(Kind type) {
  static constexpr Kind kGiveWay[] = {_DailyChallenge, _FriendChallenge};
  for (const Kind other : kGiveWay) {
    if (type != _ModeUnlock || !HasEffect(other)) continue;
    // Passing false keeps the record, so OnBannerLeft can start this banner again after the mode
    // banner has gone. The wait then lets a notice on screen finish; `_isModePlay` keeps a new one
    // from following it.
    PlayOut(other, false);
    co_await Until([this] { return !_isDownPlaying; });
  }
  if (type != _DailyChallenge && type != _FriendChallenge) {
    // Without a quest HUD the wait ends at once.
    co_await Until([] { return !HudQuestInGame::Instance || !HudQuestInGame::Instance->_isPlayEffect; });
  }

  EffectInstant& banner = BannerOf(type);
  banner.SetActive(true);
  PlaceAtY(banner, kAboveScreen);
  // The slot is chosen after the waits, from what is listed by now.
  Glide(banner, SlotOf(type), 1);
  co_await Seconds(kSlide);
  if (type == _DailyChallenge) _isDailyPlay = false;
  if (type == _ModeUnlock) _isModePlay = false;
  // A sticky banner's routine ends here, with its record still listed.
  if (IsSticky(type)) co_return;

  CharacterSoundPlay::_this->PlaySoundQuestComplete();
  co_await Seconds(_timeWaiteOut);
  // Holds notices back again while the mode banner leaves; OnBannerLeft lowers the flag.
  if (type == _ModeUnlock) _isModePlay = true;
  PlayOut(type, true);
}

void EffectInstantGame::PlayOut(Kind type, bool continued) {
  // A notice at -180 rises to 30, or only to -100 when the daily or mode banner is above it. A
  // friend banner that gives way sinks from -75 to -100, as the mode record is listed already.
  const float y = type == _DailyChallenge || type == _ModeUnlock         ? kAboveScreen
                  : HasEffect(_DailyChallenge) || HasEffect(_ModeUnlock) ? kExitUnderTop
                                                                         : kExitAlone;
  Glide(BannerOf(type), y, 0).OnComplete([this, type, continued] { OnBannerLeft(type, continued); });
}

void EffectInstantGame::OnBannerLeft(Kind type, bool continued) {
  if (type == _ModeUnlock) {
    _isModePlay = false;
    // These records were kept when their banners gave way, so StartIn is enough and nothing is
    // added to the list.
    if (HasEffect(_DailyChallenge)) {
      StartIn(_DailyChallenge);
    } else if (HasEffect(_FriendChallenge)) {
      StartIn(_FriendChallenge);
    }
  }
  if (type == _DailyChallenge) {
    _isDailyPlay = false;
    AddFriendChallenge(true);
  }
  if (!continued) return;
  if (IsText(type)) _isDownPlaying = false;
  // Switched off before the next notice is released, since that one may use the same banner and
  // switch it on again.
  BannerOf(type).SetActive(false);
  // Takes out the first record of the kind, which for notices is the one just shown; later ones of
  // the same kind keep their place.
  const auto record = std::ranges::find(_listEffect, type, &Effect::_type);
  if (record != _listEffect.end()) _listEffect.erase(record);
  CheckContinueEffect();
}

void EffectInstantGame::AddFriendChallenge(bool isNew) {
  const auto& save = SaveGame::Data();
  if (!save._isTopFriend || !save.IsTutorialComplete() || MainCharacter::_this->IsDie()) return;
  _isPlayNext = false;
  if (isNew) {
    // The chase starts one past the end of the list: with 10 entries the first target is 9, or 8
    // if 9 is the player's own.
    _currentRank = static_cast<int>(Friends().size());
    _friendRank = RivalAbove(_currentRank);
  }
  // Entry 0 gives no banner here, just as -1 does, so a list with a single entry starts none.
  if (_friendRank < 1) return;
  // A revive brings back the banner as it was: after the second entry is passed it still shows that face.
  if (isNew) _effFriendChallenge->InitFriend(_friendRank);
  AddAtOnce(_FriendChallenge);
}

void EffectInstantGame::UpdateCheckFriendChallenge() {
  const auto chaseIsOn = [this] {
    // Equal ranks mean that the chase is over: PassTarget leaves them so when there is nobody
    // further up.
    return _friendRank != _currentRank && _friendRank >= 0 && _friendRank < std::ssize(Friends());
  };
  // While a card is changing the ranks stand still, so the face being loaded remains the current
  // target.
  if (_isPlayNext || !chaseIsOn()) return;
  // Read before the loop, because PassTarget moves `_friendRank`. If the targets ahead have 100,
  // 200 and 300 points and the run has 250, one call passes two of them and the card changes once,
  // to the third.
  const double onCard = Friends()[_friendRank]._Score;
  bool switches = false;
  while (chaseIsOn() && PassTarget()) switches = switches || (chaseIsOn() && _friendRank > 0);
  // A card on its way out keeps its own rival's gap, gone to nothing; the next rival's shows with its face.
  if (switches) {
    _effFriendChallenge->ShowGap(onCard);
    SetNextFriend(_friendRank);
  } else {
    _effFriendChallenge->ShowGap(Friends()[_friendRank]._Score);
  }
}

// Moves the chase on by one entry when the run has beaten its target.
bool EffectInstantGame::PassTarget() {
  UserInfo& target = Friends()[_friendRank];
  // A tie does not pass the target.
  if (MainCharacter::_this->_currentScore <= target._Score) return false;
  // The exchange sets the flag and returns its old value, so an entry already marked as passed is
  // neither reported nor saved again. Local friends are skipped and stay unmarked.
  if (!target._localFriend && !std::exchange(target._passChallenge, true)) {
    HudController::Instance->_passFriendChalenge = true;
    HudController::Instance->_friendID = target._Auth_ID;
    LocalFriendList::Instance->Save();
  }
  _currentRank = _friendRank;
  // With no next rival `_friendRank` keeps its value, which ends the chase but leaves a valid
  // index for ShowGap.
  if (const int next = RivalAbove(_friendRank); next >= 0) _friendRank = next;
  return true;
}

void EffectInstantGame::SetNextFriend(int index) { Start(PlayNextFriend(index)); }

Routine EffectInstantGame::PlayNextFriend(int index) {
  EffectFriendChallenge& banner = *_effFriendChallenge;
  _isPlayNext = true;
  // Sinks 150 from wherever it is, for example from -75 to -225, and the new face is loaded only
  // when the old one has faded out.
  co_await Glide(banner, banner.Owner().LocalPosition().y - kFriendDrop, 0);
  banner.InitFriend(index);
  // The mode banner has the slot just now, and brings this one back when it leaves.
  if (!HasEffect(_ModeUnlock)) {
    PlaceAtY(banner, kAboveScreen);
    co_await Glide(banner, kTopSlot, 1);
  }
  CharacterSoundPlay::_this->PlaySoundNewHighScore();
  _isPlayNext = false;
}

void EffectInstantGame::SetEndGame() {
  // Routines stop first, so that none of them wakes later and moves a banner of the finished run.
  StopAllRoutines();
  for (Object* banner : Owner().Children()) {
    Tween::KillAll(banner);
    SetAlpha(banner, 0);
    banner->SetActive(false);
  }
  _listEffect.clear();
  // The stopped routines can no longer lower these flags, and one left raised would block later
  // notices or the friend chase.
  _isDownPlaying = _isDailyPlay = _isModePlay = _isPlayNext = false;
}

void EffectInstantGame::FakeOut(bool setNow) { FadeLayer(0, setNow); }

void EffectInstantGame::FakeIn(bool setNow) { FadeLayer(1, setNow); }

// Fades the layer's own group; the list, the flags and the banner routines carry on meanwhile.
void EffectInstantGame::FadeLayer(float alpha, bool setNow) {
  Tween::KillAll(*this);
  if (setNow) {
    SetAlpha(*this, alpha);
  } else {
    FadeTo(*this, alpha, kSlide);
  }
}

}  // namespace vellora
