/*
 * Feeds arbitrary bytes to the game's parsers and then uses what they produced, much as the
 * running game would. The table at the end pairs a read function with one that makes sample
 * inputs, and Readers() builds the Stage they depend on before handing the table out. The readers
 * work on shared singletons and on files in one temporary folder, so state carries over from input
 * to input unless a reader resets it. Where a parser refuses by throwing, Accepts surrounds the
 * parsing alone, so an exception from later use of the result still reaches the caller.
 */
#include "fuzz/readers.h"

#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/engine.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/design/game_design_param.h"
#include "game/foundation/design/sheet_reader.h"
#include "game/foundation/save/legacy_record.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/save/save_json.h"
#include "game/localisation/tables/table_forms.h"
#include "game/services/friends/local_friend_list.h"
#include "game/services/remote/remote_config_controller.h"
#include "game/shops/promotions/promotion_config.h"
#include "hosted/hostile_server.h"
#include "platform/hosted/hosted_cloud.h"
#include "platform/hosted/hosted_game_service.h"
#include "platform/hosted/hosted_remote_store.h"
#include "platform/hosted/hosted_social_network.h"
#include "platform/hosted/server.h"
#include "platform/local/secrets.h"
#include "platform/services.h"
#include "support/folders.h"

namespace vellora::fuzz {
namespace {

using namespace std::string_literals;
using Samples = std::vector<std::string>;

// The members are built before the constructor's body runs, so the engine is up by the time
// objects are created in it. The design tables are loaded ahead of the components.
struct Stage {
  Stage() {
    Log::SetEnabled(false);
    // A set date, so that code that depends on the day meets the same one when an input is
    // replayed.
    Clock::Simulate(DateTime(2027, 1, 6, 10));
    GameDesign::Instance().SetPathLoad("Design/");
    GameDesign::Instance().LoadAllData();
    Object::Create("tuning").Add<GameDesignParam>();
    Object::Create("save").Add<SaveGame>().DataLoad();
    Object::Create("friends").Add<LocalFriendList>().Load();
    Object::Create("promotions").Add<PromotionConfig>().DataLoad();
    Object::Create("remote").Add<RemoteConfigController>().Initialize();
  }

  // Declared before the engine, which takes its path: members are destroyed in reverse order, so
  // the folder outlives the engine.
  test::TemporaryFolder data;
  Engine engine{test::ContentFolder(), data.Path()};
};

// A reader refuses bytes by throwing.
bool Accepts(const auto& read) {
  try {
    read();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before a reader opens it. Binary mode keeps line endings as they are.
void Put(const Files::Path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// What the menu asks of the save, the catalogue and the settings on arrival.
void AskAsTheMenuDoes() {
  save::DataSaveDetailNew& data = SaveGame::Data();
  data._dayLogin.SetDayLogin();
  data._dailyFlow.SetDailyFlow();
  data._retentionFlow.SetRetensionFlow();
  data._specialEvent.IsEnable();
  data._freeGift.IsEnable();
  if (data._weeklyEvent.IsEnable()) data._weeklyEvent.GetCharBonus();
  if (data._dailyReward.IsEnable()) data._dailyReward.SetNextTimeReset();
}

// Begins from the defaults, so that the previous input's save is not what the menu's questions are
// put to. The finished tutorial and the twelve plays are set afterwards because DataDefault would
// overwrite them.
void BecomeAVeteran() {
  SaveGame::_this->DataDefault();
  SaveGame::Data().StateTutorial = save::StateTutorial::Complete;
  SaveGame::Data()._countPlay = 12;
}

// A save that decodes must be usable, and what is stored of it must be readable again.
bool ReadSave(const auto& decode) {
  SaveGame& game = *SaveGame::_this;
  // If decoding throws, the assignment does not happen and the shared save keeps its former
  // contents.
  if (!Accepts([&] { game.dataSaveDetail = decode(); })) return false;
  game.SynDataSaveFromDesign();
  game.ConfigCurrentMultiScore();
  game.ConfigIndexOfStoreQuest15Min();
  AskAsTheMenuDoes();
  // This stands outside Accepts: a save that was accepted but cannot be read back after writing
  // throws to the caller.
  save::FromJson(save::ToJson(game.dataSaveDetail));
  return true;
}

bool ReadJsonSave(std::string_view bytes) {
  return ReadSave([&] { return save::FromJson(bytes); });
}

Samples JsonSaves() {
  // The shared save may hold anything by now, so it is reset before it serves as a sample. The
  // short text beside it covers a save with most fields absent.
  BecomeAVeteran();
  AskAsTheMenuDoes();
  return {save::ToJson(SaveGame::Data()), R"({"version": 1, "StateTutorial": 9, "currentQuestGroup": 2})",
          Files::Read(test::SourceFolder() / "tests/playthroughs/saves/rich.json")};
}

bool ReadBinarySave(std::string_view bytes) {
  // The conversion to the newer record runs inside the callable, so an exception from it counts as
  // a refusal too.
  return ReadSave([&] { return save::FromBinary(bytes).ToDataSaveDetailNew(); });
}

Samples BinarySaves() {
  BecomeAVeteran();
  return {save::ToBinary(SaveGame::Data().ToDataSaveDetail())};
}

bool ReadFriends(std::string_view bytes) {
  LocalFriendList& friends = *LocalFriendList::Instance;
  Put(friends.SavePath, bytes);
  friends.Load();
  // Load reports nothing, so acceptance is judged by the file: if it no longer holds the same
  // bytes, they count as refused. The comparison comes before the sort, so nothing the sort does
  // can alter the answer.
  const bool wasKept = Files::Read(friends.SavePath) == bytes;
  friends.SortTopScore();
  return wasKept;
}

// Gives whatever the file holds at this moment, so it has to be asked before ReadFriends
// overwrites it.
Samples FriendLists() { return {Files::Read(LocalFriendList::Instance->SavePath)}; }

bool ReadPromotions(std::string_view bytes) {
  PromotionConfig& catalogue = *PromotionConfig::Instance;
  Put(catalogue.SavePathJSON, bytes);
  catalogue.DataLoad();
  const bool wasKept = Files::Read(catalogue.SavePathJSON) == bytes;
  RemoteConfigController::Instance->Initialize();
  // The save is reset here so that the questions meet the new catalogue with a known player.
  BecomeAVeteran();
  AskAsTheMenuDoes();
  return wasKept;
}

Samples Catalogues() { return {Files::Read(PromotionConfig::Instance->SavePathJSON)}; }

bool ReadRemoteSettings(std::string_view bytes) {
  Put(Files::Persistent("remote-settings.json"), bytes);
  // Built after the file is written, and alive until the function returns, so the settings are
  // applied while the services exist.
  const platform::Services services({Files::PersistentFolder(), Files::PersistentFolder(), true, false});
  RemoteConfigController::Instance->SetValueDesign();
  BecomeAVeteran();
  AskAsTheMenuDoes();
  // No refusal can be observed here, so nothing but an exception speaks against an input.
  return true;
}

Samples RemoteSettings() {
  return {R"({"star_revive_start": 3, "daily_reward_time_reset": 4, "event_enable_run": 8, "android_time_show_ads": 1.5,
    "vqx_daily_flow": {"_dayStart": "5-Jun-2018", "_listPromo": ["Slo-Mo Pack", "Remove Ads"]},
    "vqx_retention_flow": {"_listPromo": ["Collector Pack"]},
    "vqx_Slo_Mo_Pack": {"_type": 4, "_isActive": true, "_percentOFF": 50, "_bonus_1": 2, "_bonus_value_1": 10},
    "special_event_config_new": {"_eventConfig": [{"_eventName": "Frost", "_dateStart": "01-01-2027",
      "_dateEnd": "01-02-2027", "_charId": 3, "_petId": -1, "_versionCode": 38}]}})"};
}

bool ReadDesign(std::string_view bytes) {
  design::DesignFiles files;
  // The same bytes go to one design file after another, and the first that throws ends the round:
  // true means that all of them loaded. The files are local, so the shared design tables stay as
  // they are.
  return Accepts([&] { files.Members([&](std::string_view, auto& file) { file.Load(bytes); }); });
}

Samples DesignAssets() { return {Assets::Read(Design().GetPathLoad())}; }

bool ReadLanguages(std::string_view bytes) {
  using namespace localisation;
  // Two tables, so that rows left by a failed JSON attempt do not mix with the binary one. The
  // attempts below stop at the first format that accepts the bytes.
  MetaTable fromJson, fromBinary;
  return Accepts([&] { ReadJsonMeta(bytes, fromJson); }) || Accepts([&] { ReadJsonTexts(bytes); }) ||
         Accepts([&] { ReadBinaryMeta(bytes, fromBinary); }) || Accepts([&] { ReadBinaryTexts(bytes); });
}

Samples LanguageFiles() {
  // One sample for each of the four attempts in ReadLanguages, in the same order. The suffix on
  // the binary ones matters: without it a string would end at its first zero byte.
  return {R"({"language_attributes": ["font"], "attributes_name": ["yes"], "attribute": [""],
              "language": [{"Type": "en", "listText": ["round"]}]})",
          R"({"Type": "en", "listText": ["Yes", "No"]})", "\1\0\0\0\4font\1\0\0\0\3yes\0\1\0\0\0\2en\5round"s,
          "\2\0\0\0\3Yes\2No"s};
}

// Every call of the hosted adapters, answered by a server with the bytes: the first picks the status. The session is
// had from a sound answer first, so that the calls that need one are made.
bool ReadServerAnswers(std::string_view bytes) {
  // Static, so that one server answers for the whole run; its replies are replaced for each input.
  static test::HostileServer hostile;
  constexpr int kStatuses[] = {200, 201, 400, 404, 429, 500};
  // A first byte of 8 gives 8 % 6 = 2 and so status 400. The cast makes bytes above 127 count the
  // same whether char is signed or not.
  const int status = bytes.empty() ? 200 : kStatuses[static_cast<unsigned char>(bytes[0]) % std::size(kStatuses)];
  const std::string body(bytes.empty() ? bytes : bytes.substr(1));
  hostile.On("GET", "/", test::HostileServer::Reply{200, R"({"objectId":"ann0000001","username":"Ann"})"});

  const Files::Path folder = Files::PersistentFolder();
  platform::WritePrivateFile(folder / "social.token", "r:ann");
  platform::Server server(hostile.Address(), "app");
  platform::HostedCloud cloud(server);
  platform::HostedSocialNetwork social(server, folder / "social.token", "");
  platform::HostedGameService games(server, social, folder / "game-service.json");
  platform::HostedRemoteStore remote(server, folder / "remote-cache.json");
  // Counts the answers still owed; each callback takes one off.
  int waiting = 0;
  const auto answered = [&waiting](const platform::Answer&) { --waiting; };
  const auto settle = [&] {
    // An answer may start further work, so joining the workers and running what they posted is
    // repeated. The limit of 1000 rounds turns a lost answer into a count above zero instead of a
    // hang.
    for (int frame = 0; frame < 1000 && waiting > 0; ++frame) {
      Workers::JoinAll();
      MainThread::RunPosted();
    }
  };
  ++waiting;
  cloud.SignIn("r:ann", answered);
  settle();

  for (const char* method : {"GET", "POST", "PUT"}) hostile.On(method, "/", test::HostileServer::Reply{status, body});
  const std::string object = "users_Data/ann0000001/save.dat";
  Files::Write(folder / "up.dat", "save");
  // The calls below that take the callback: four social, eight cloud and two game service ones. It
  // is set before the first of them, so an answer given during the call is counted. Fetch takes no
  // callback and is left out, and adding a call means raising this number.
  waiting = 14;
  social.Get("me", answered);
  social.Get("me/friends?limit=5&after=x", answered);
  social.Get("app/scores", answered);
  social.Post("me/scores", {{"score", "12"}}, answered);
  cloud.ReadUser("ann0000001", answered);
  cloud.WriteUser("ann0000001", R"({"_Score":3})", answered);
  cloud.FindUser("_FB_ID", "bob", answered);
  cloud.FindUsers("_FB_ID", {"bob", "cleo"}, answered);
  cloud.LastUsersBy("_Score", 3, answered);
  cloud.DownloadAddress(object, answered);
  cloud.Download(object, folder / "down.dat", answered);
  cloud.Upload(object, folder / "up.dat", answered);
  games.SignIn(answered);
  games.ReportScore("board", 5, answered);
  remote.Fetch();
  settle();
  remote.Find("key");
  // A lost answer leaves the count above zero and a repeated one takes it below, so either reads
  // as a failure.
  return waiting == 0;
}

Samples ServerAnswers() {
  // Each sample opens with the byte that picks the status: 0 gives 200 and 5 gives 500. The suffix
  // keeps the leading zero byte in the string.
  return {
      "\0"
      R"({"results":[{"objectId":"o1","owner":{"__type":"Pointer","className":"_User","objectId":"bob"},
            "data":{"_Auth_ID":"bob","_FB_ID":"bob","_Score":5}}]})"s,
      "\0"
      R"({"results":[{"objectId":"o2","name":"users_Data/ann0000001/save.dat","data":"c2F2ZQ==","size":4}]})"s,
      "\0"
      R"({"result":{"data":[{"id":"f1","name":"Fern","picture":"https://pictures.example/f1"}],"after":"c"}})"s,
      "\0"
      R"({"params":{"key":4,"other":"text"},"objectId":"ann0000001","sessionToken":"r:ann"})"s,
      "\5"
      R"({"code":209,"error":"Invalid session token"})"s};
}

// A name is both the word on the fuzzer's command line and the folder of the findings. After a
// rename here alone the old findings would be skipped without a failure.
constexpr Reader kReaders[] = {
    {"json_save", ReadJsonSave, JsonSaves},
    {"binary_save", ReadBinarySave, BinarySaves},
    {"friends", ReadFriends, FriendLists},
    {"promotions", ReadPromotions, Catalogues},
    {"remote_settings", ReadRemoteSettings, RemoteSettings},
    {"design", ReadDesign, DesignAssets},
    {"languages", ReadLanguages, LanguageFiles},
    {"server_answers", ReadServerAnswers, ServerAnswers},
};

}  // namespace

std::span<const Reader> Readers() {
  // Built once, on the first call. The functions in the table use singletons that it creates, so
  // they must not be called before this.
  static const Stage stage;
  return kReaders;
}

}  // namespace vellora::fuzz
