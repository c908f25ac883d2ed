/*
 * Keeps the leaderboard of the player, real friends and made-up rivals, and stores it in a file.
 * Load reads the list, trims it and fills it with default entries if it is empty or of an older
 * version; after that, changes go through Merge and the Update methods. The player stands in it
 * under a placeholder id until UpdateMyID puts the account in its place. Ranks are positions in
 * the list, so they match the scores only after SortTopScore.
 */
#include "game/services/friends/local_friend_list.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <numeric>
#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "engine/io/nrbf_record.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/services/social/by_score.h"
#include "game/services/social/fb_controller.h"

namespace vellora {

// These are the class names used in the saved record, where a plus sign joins a nested class to
// its outer one, as in .NET. They are part of the file format and need not follow a rename in the
// code.
template <>
constexpr std::string_view nrbf::kClassName<UserInfo> = "UserInfo";
template <>
constexpr std::string_view nrbf::kClassName<LocalFriendList::SaveDetail> = "LocalFriendList+SaveDetail";

namespace {

// Load adds the default entries to a list with a lower version, and Save refuses to write one.
constexpr int kCurrentVersion = 1;
// Both the names and the score ranges come from the first 20 rows of the sheet, so it must have at
// least that many.
constexpr int kRivalCount = 20;
// Room for many thousands of friends.
constexpr std::size_t kListBytes = 8 << 20;

bool Stands(const UserInfo& entry, const std::string& playerId) {
  return entry._Auth_ID == playerId || entry._Auth_ID == LocalFriendList::kPlaceholderId;
}

// Keeps the best, and the player wherever they stand.
void KeepTheBest(std::vector<UserInfo>& entries) {
  if (entries.size() <= LocalFriendList::kMaxEntries) return;
  // A stable sort leaves equal scores in their earlier order, so ties are cut the same way each
  // time.
  std::ranges::stable_sort(entries, std::greater{}, &UserInfo::_Score);
  const std::string& playerId = SaveGame::Data()._Auth_ID;
  const auto mine = std::ranges::find_if(entries, [&](const UserInfo& entry) { return Stands(entry, playerId); });
  const auto last = entries.begin() + (LocalFriendList::kMaxEntries - 1);
  // If the player falls below the cut, they take the last place kept and the entry there is
  // dropped instead. With a limit of 3 and the player fifth, the player becomes third. The test
  // against end() covers a list without the player.
  if (mine > last && mine != entries.end()) std::iter_swap(last, mine);
  entries.erase(last + 1, entries.end());
}

// Counts from 0 and gives -1 for an id that is not there. In the order rival, friend, player, the
// player's rank is 2 with rivals and 1 without. A rival is skipped before its id is compared, so
// it has no rank when rivals are not counted.
int RankOf(const std::vector<UserInfo>& entries, const std::string& authId, bool countRivals) {
  int rank = 0;
  for (const UserInfo& entry : entries) {
    if (entry._localFriend && !countRivals) continue;
    if (entry._Auth_ID == authId) return rank;
    ++rank;
  }
  return -1;
}

}  // namespace

void LocalFriendList::OnCreated() {
  Instance = this;
  SavePath = Files::Persistent("friendlist.data");
}

void LocalFriendList::Load() {
  // Emptied first, so that a file that is missing or fails to decode leads on to the default
  // entries below.
  _saveDetail = {};
  try {
    if (Files::Exists(SavePath)) _saveDetail = nrbf::Decode<SaveDetail>(Files::Read(SavePath, kListBytes));
  } catch (const std::exception& error) {
    Log::Warning("{} is unreadable and is made anew: {}", SavePath.string(), error.what());
  }
  KeepTheBest(_saveDetail._listFriend);
  // Friends unmade while no list was loaded.
  if (FBController::Instance && FBController::Instance->IsFriendListWhole()) {
    KeepFriendsOf(FBController::Instance->FriendInfo());
  }
  if (_saveDetail._version >= kCurrentVersion && !_saveDetail._listFriend.empty()) return;
  // Set before SortTopScore, whose Save would otherwise turn the list away as not loaded.
  _saveDetail._version = kCurrentVersion;
  _saveDetail._indexFriend = -1;
  AddDefaultEntries();
  SortTopScore();
}

void LocalFriendList::Save() {
  // Until the list has been loaded there is nothing to put in the file's place.
  if (_saveDetail._version < kCurrentVersion) return;
  try {
    Files::Write(SavePath, nrbf::Encode(_saveDetail));
  } catch (const FileError& error) {
    // A failed write is only logged: the list stays in memory, and the next Save tries again.
    Log::Warning("{}", error.what());
  }
}

// Each row of the sheet is a rung of the ladder, and who stands on it is drawn anew for each player.
void LocalFriendList::AddDefaultEntries() {
  UserInfo player;
  player._Auth_ID = kPlaceholderId;
  player._Name = "Player";
  player._AvatarURL = "";
  Merge(player);

  const auto& sheet = Design()._FileVellora_Friends._Sheetfriend;
  std::vector<int> unused(kRivalCount);
  std::iota(unused.begin(), unused.end(), 0);
  for (int rung = 0; rung < kRivalCount; ++rung) {
    const auto drawn = unused.begin() + Random::Range(0, static_cast<int>(unused.size()));
    UserInfo rival;
    // The name and id come from the drawn row, the score from the rung's row. If rung 0 draws 4,
    // the rival has the name in sheet[4], the id friend_5 and a score from the range in sheet[0].
    rival._Name = sheet[*drawn].name;
    rival._Auth_ID = "friend_" + std::to_string(*drawn + 1);
    rival._Score = Random::Range(sheet[rung].min, sheet[rung].max);
    rival._localFriend = true;
    // Erasing the number keeps a rival from being drawn twice. It also invalidates the iterator,
    // so this comes after its last use.
    unused.erase(drawn);
    Merge(rival);
  }
}

void LocalFriendList::SortTopScore() {
  SortByScore(_saveDetail._listFriend);
  Save();
}

void LocalFriendList::AddFriend(const UserInfo& user) {
  // Only a new entry is written at once. A better score for a known friend stays in memory until
  // the next Save.
  if (Merge(user)) Save();
}

bool LocalFriendList::Merge(const UserInfo& user) {
  bool isNew = true;
  for (UserInfo& entry : _saveDetail._listFriend) {
    if (entry._Auth_ID != user._Auth_ID) continue;
    isNew = false;
    // An entry is replaced whole, and only by a higher score, so a changed name or avatar with the
    // same score is not taken over.
    if (user._Score > entry._Score) entry = user;
    // A friend who has pulled ahead again can be chased again.
    if (entry._passChallenge && !entry._localFriend && entry._Score > SaveGame::Data().highScore) {
      entry._passChallenge = false;
    }
  }
  if (isNew) {
    _saveDetail._listFriend.push_back(user);
    // In a full list the new entry may be cut again at once, and Merge still returns true.
    KeepTheBest(_saveDetail._listFriend);
  }
  return isNew;
}

void LocalFriendList::UpdateMyScore(const UserInfo& user) {
  for (UserInfo& entry : _saveDetail._listFriend) {
    // Goes on to the next entry of the player if UpdateScore returns false. Nothing is saved here;
    // HudTopRun calls SortTopScore next, which does that.
    if (Stands(entry, user._Auth_ID) && entry.UpdateScore(user._Score)) return;
  }
}

void LocalFriendList::UpdateMyID(const UserInfo& user) {
  auto& entries = _saveDetail._listFriend;
  const auto mine = std::ranges::find_if(entries, [&](const UserInfo& entry) { return Stands(entry, user._Auth_ID); });
  // The placeholder is gone when this folder has been used with another account.
  if (mine == entries.end()) return AddFriend(user);
  *mine = user;
  Save();
}

void LocalFriendList::KeepFriendsOf(const std::vector<UserInfo>& friends) {
  std::set<std::string> named;
  for (const UserInfo& user : friends) named.insert(user._FB_ID);
  const std::string& playerId = SaveGame::Data()._Auth_ID;
  const std::size_t erased = std::erase_if(_saveDetail._listFriend, [&](const UserInfo& entry) {
    // Rivals and the player are exempt, as neither is expected among the named friends. An empty
    // list of friends therefore removes every real friend.
    return !entry._localFriend && !Stands(entry, playerId) && !named.contains(entry._FB_ID);
  });
  if (erased > 0) Save();
}

bool LocalFriendList::IsMy(int position) const {
  return Stands(_saveDetail._listFriend.at(position), SaveGame::Data()._Auth_ID);
}

int LocalFriendList::GetCurrentRank() const { return GetCurrentRank(SaveGame::Data()._Auth_ID); }

// The rank counts from 0, while the cards count from 1.
int LocalFriendList::GetCurrentRank(const std::string& authId) const {
  return RankOf(_saveDetail._listFriend, authId, /*countRivals=*/true);
}

int LocalFriendList::GetCurrentRankFriend() const { return GetCurrentRankFriend(SaveGame::Data()._Auth_ID); }

int LocalFriendList::GetCurrentRankFriend(const std::string& authId) const {
  return RankOf(_saveDetail._listFriend, authId, /*countRivals=*/false);
}

}  // namespace vellora
