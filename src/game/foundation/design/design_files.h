// The catalogue of the design asset: its files, their sheets, and the byte at which each sheet begins.
// The begin bytes are the asset's format and do not move.
#pragma once

#include "game/foundation/design/sheet.h"
#include "game/foundation/design/sheets/collection_rows.h"
#include "game/foundation/design/sheets/offer_rows.h"
#include "game/foundation/design/sheets/quest_rows.h"
#include "game/foundation/design/sheets/reward_rows.h"
#include "game/foundation/design/sheets/run_rows.h"
#include "game/foundation/design/sheets/text_rows.h"

namespace vellora::design {

/// Challenge quests and achievements.
struct FileVellora_Challenges : ClassFile<FileVellora_Challenges> {
  using Sheetquest_design = Sheet<QuestRow>;
  using Sheetquest_type = Sheet<QuestTypeRow>;
  using Sheetquest_achievement_type = Sheet<QuestTypeRow>;
  using Sheetachievements = Sheet<AchievementRow>;
  using Sheetquest_design_old = Sheet<OldQuestRow>;

  // The number in braces counts from the start of the whole asset, not of this file. The numbers
  // rise through the entire catalogue, from 994 here to 52195 in the last file, so the distance to
  // the next begin bounds a sheet: 9591 - 994 = 8597 bytes for this one.
  Sheetquest_design _Sheetquest_design{994};
  // This sheet and the next both hold `QuestTypeRow`, so their aliases name one C++ type. The
  // member name and the begin byte tell them apart; an overload on the sheet type could not.
  Sheetquest_type _Sheetquest_type{9591};
  Sheetquest_achievement_type _Sheetquest_achievement_type{14983};
  Sheetachievements _Sheetachievements{15244};
  // Has a row type of its own, so its rows cannot be passed where a `QuestRow` is expected. It
  // keeps its place in the asset: the next begin, 23220, lies 7364 bytes on.
  Sheetquest_design_old _Sheetquest_design_old{15856};
  // Names the sheets in the order of declaration, which is also that of the begin bytes. A new
  // sheet has to be entered here as well, because a macro sees just the names it is given.
  VELLORA_MEMBERS(_Sheetquest_design, _Sheetquest_type, _Sheetquest_achievement_type, _Sheetachievements,
                  _Sheetquest_design_old)
};

/// Goals of the daily quest.
struct FileVellora_DailyQuest : ClassFile<FileVellora_DailyQuest> {
  using SheetDaily_Quest = Sheet<DailyQuestRow>;
  using SheetDaily_Description = Sheet<DailyDescriptionRow>;

  SheetDaily_Quest _SheetDaily_Quest{23220};
  // The last sheet of a file is bounded by the first of the next file: 23751 - 23348 = 403 bytes
  // up to `_SheetBonus_Box`.
  SheetDaily_Description _SheetDaily_Description{23348};
  VELLORA_MEMBERS(_SheetDaily_Quest, _SheetDaily_Description)
};

/// The three-day welcome box.
struct FileVellora_BonusBox : ClassFile<FileVellora_BonusBox> {
  using SheetBonus_Box = Sheet<BonusBoxRow>;
  using SheetBonus_Character = Sheet<BonusCharacterRow>;

  // Has 24 bytes before the next begin, so a number that is wrong by a little would soon reach
  // into the character rows.
  SheetBonus_Box _SheetBonus_Box{23751};
  SheetBonus_Character _SheetBonus_Character{23775};
  VELLORA_MEMBERS(_SheetBonus_Box, _SheetBonus_Character)
};

/// Relics and their owners.
struct FileVellora_Relic : ClassFile<FileVellora_Relic> {
  using SheetReview = Sheet<RelicOwnerRow>;
  using SheetRelics = Sheet<RelicRow>;

  // Holds the owners of the relics, as its `RelicOwnerRow` shows, whatever the name suggests; the
  // relics themselves are in `_SheetRelics`.
  SheetReview _SheetReview{23843};
  SheetRelics _SheetRelics{24163};
  VELLORA_MEMBERS(_SheetReview, _SheetRelics)
};

/// Rewards of the daily quest.
struct FileVellora_DailyReward : ClassFile<FileVellora_DailyReward> {
  using SheetReward = Sheet<DailyRewardRow>;
  using SheetLarge_Reward = Sheet<DailyRewardRow>;
  using SheetTime = Sheet<DailyRewardTimeRow>;
  using SheetReward_Character_Error = Sheet<EmptyRow>;

  SheetReward _SheetReward{29506};
  // Of the same type as `_SheetReward`, yet not of the same length: that one has 32 bytes up to
  // the next begin, this one 44.
  SheetLarge_Reward _SheetLarge_Reward{29538};
  // `SheetTime` means another type in `FileVellora_FreeGift`, where the rows are
  // `FreeGiftStepRow`, so the alias needs its file in front of it.
  SheetTime _SheetTime{29582};
  // A sheet of `EmptyRow` still takes room: 29606 - 29598 = 8 bytes. The other sheets of this row
  // type in the catalogue have the same distance to their next begin.
  SheetReward_Character_Error _SheetReward_Character_Error{29598};
  VELLORA_MEMBERS(_SheetReward, _SheetLarge_Reward, _SheetTime, _SheetReward_Character_Error)
};

/// The weekly character sale.
struct FileVellora_WeeklySaleOff : ClassFile<FileVellora_WeeklySaleOff> {
  using SheetCharacter = Sheet<EmptyRow>;
  using SheetSaleOff = Sheet<SaleOffRow>;
  using SheetPromotion_Line = Sheet<SaleWeekRow>;

  // Not the characters' own sheet: the `SheetCharacter` of `FileVellora_Character` holds
  // `CharacterRow`, this one `EmptyRow`.
  SheetCharacter _SheetCharacter{29606};
  SheetSaleOff _SheetSaleOff{29614};
  SheetPromotion_Line _SheetPromotion_Line{29626};
  VELLORA_MEMBERS(_SheetCharacter, _SheetSaleOff, _SheetPromotion_Line)
};

/// The free gift on its timer.
struct FileVellora_FreeGift : ClassFile<FileVellora_FreeGift> {
  using SheetTime = Sheet<FreeGiftStepRow>;
  using SheetReward_1 = Sheet<NamedRewardRow>;
  using SheetReward_2 = Sheet<NamedRewardRow>;

  SheetTime _SheetTime{29682};
  // Both reward sheets have the same type and the same 116 bytes, 29866 - 29750 and 29982 - 29866.
  // If their begin bytes were exchanged, neither the compiler nor a check of lengths would notice.
  SheetReward_1 _SheetReward_1{29750};
  SheetReward_2 _SheetReward_2{29866};
  VELLORA_MEMBERS(_SheetTime, _SheetReward_1, _SheetReward_2)
};

/// Pets and their skills.
struct FileVellora_Pets : ClassFile<FileVellora_Pets> {
  using SheetPets = Sheet<PetRow>;
  using SheetPets_des = Sheet<DescriptionRow>;
  using SheetPets_Skill_Description = Sheet<DescriptionRow>;
  using SheetCoin_Booster = Sheet<CoinBoosterLevelRow>;
  using SheetStar_Booster = Sheet<PetSkillLevelRow>;
  using SheetLure_Master = Sheet<PetSkillLevelRow>;

  SheetPets _SheetPets{29982};
  // Shares `DescriptionRow` with the skill texts below. This sheet has 1325 bytes up to the next
  // begin, the skill texts 227.
  SheetPets_des _SheetPets_des{30437};
  SheetPets_Skill_Description _SheetPets_Skill_Description{31762};
  // The three skill sheets have 128 bytes each, but this one is read as `CoinBoosterLevelRow` and
  // the other two as `PetSkillLevelRow`. Equal room is no sign of equal rows.
  SheetCoin_Booster _SheetCoin_Booster{31989};
  SheetStar_Booster _SheetStar_Booster{32117};
  SheetLure_Master _SheetLure_Master{32245};
  VELLORA_MEMBERS(_SheetPets, _SheetPets_des, _SheetPets_Skill_Description, _SheetCoin_Booster, _SheetStar_Booster,
                  _SheetLure_Master)
};

/// Single-use boosts and power-up levels.
struct FileVellora_Shop : ClassFile<FileVellora_Shop> {
  using SheetSingle_Use = Sheet<SingleUseRow>;
  using SheetPower_Up_Description = Sheet<DescriptionRow>;
  using SheetCoin_Magnet = Sheet<PowerUpLevelRow>;
  using SheetStar_Magnet = Sheet<PowerUpLevelRow>;
  using SheetTimeshift = Sheet<PowerUpLevelRow>;
  using SheetHead_Start = Sheet<HeadStartLevelRow>;

  SheetSingle_Use _SheetSingle_Use{32373};
  // The same `DescriptionRow` as in the pets' file, so a change to that row type affects both
  // files.
  SheetPower_Up_Description _SheetPower_Up_Description{32668};
  SheetCoin_Magnet _SheetCoin_Magnet{32928};
  SheetStar_Magnet _SheetStar_Magnet{33056};
  // Has 34444 - 33184 = 1260 bytes, against 128 for each of the two magnets with the same
  // `PowerUpLevelRow`. The room of one power-up therefore says nothing about that of another.
  SheetTimeshift _SheetTimeshift{33184};
  // Levels of the head start have their own row type and cannot be handled as `PowerUpLevelRow`.
  SheetHead_Start _SheetHead_Start{34444};
  VELLORA_MEMBERS(_SheetSingle_Use, _SheetPower_Up_Description, _SheetCoin_Magnet, _SheetStar_Magnet, _SheetTimeshift,
                  _SheetHead_Start)
};

/// Values of the run as a whole.
struct FileVellora_Overall : ClassFile<FileVellora_Overall> {
  using SheetScoreBySpeed = Sheet<ScoreBySpeedRow>;
  using SheetMarMap = Sheet<DifficultyRow>;
  using SheetTip = Sheet<TipRow>;
  using SheetDori_Area = Sheet<AreaRow>;
  using SheetIce_Area = Sheet<AreaRow>;

  SheetScoreBySpeed _SheetScoreBySpeed{34612};
  SheetMarMap _SheetMarMap{34724};
  SheetTip _SheetTip{34756};
  // The two areas share `AreaRow`, so code that wants one of them has to choose the member; the
  // type does not tell which world it belongs to.
  SheetDori_Area _SheetDori_Area{35401};
  SheetIce_Area _SheetIce_Area{35794};
  VELLORA_MEMBERS(_SheetScoreBySpeed, _SheetMarMap, _SheetTip, _SheetDori_Area, _SheetIce_Area)
};

/// The playable characters.
struct FileVellora_Character : ClassFile<FileVellora_Character> {
  using SheetCharacter = Sheet<CharacterRow>;
  using SheetCharacter_Des = Sheet<CharacterTextRow>;
  using SheetCharacter_shard = Sheet<ShardRow>;

  SheetCharacter _SheetCharacter{36236};
  // The texts are kept apart from the values and take far more room: 5583 bytes up to the next
  // begin, against 1274 for `_SheetCharacter`.
  SheetCharacter_Des _SheetCharacter_Des{37510};
  SheetCharacter_shard _SheetCharacter_shard{43093};
  VELLORA_MEMBERS(_SheetCharacter, _SheetCharacter_Des, _SheetCharacter_shard)
};

/// The treasure-hunt event.
struct FileVellora_WeeklyTreasureHunt : ClassFile<FileVellora_WeeklyTreasureHunt> {
  using SheetParameter = Sheet<EventChestRow>;
  using SheetCharacter_Reward = Sheet<EmptyRow>;
  using SheetReward1 = Sheet<NamedRewardRow>;
  using SheetReward2 = Sheet<NamedRewardRow>;
  using SheetReward3 = Sheet<NamedRewardRow>;
  using SheetEvent_Line = Sheet<EventWeekRow>;
  using SheetReward_list = Sheet<EmptyRow>;
  using SheetParameter_Smallchest = Sheet<SmallChestRow>;

  SheetParameter _SheetParameter{44359};
  SheetCharacter_Reward _SheetCharacter_Reward{44451};
  // Begin bytes are not aligned: 44459 is odd, and the next begin follows after 71 bytes. Values
  // in the asset cannot be assumed to lie on a multiple of their size.
  SheetReward1 _SheetReward1{44459};
  SheetReward2 _SheetReward2{44530};
  SheetReward3 _SheetReward3{44610};
  SheetEvent_Line _SheetEvent_Line{44693};
  // Holds `EmptyRow`, so the rewards are found in the three numbered sheets above and not here.
  SheetReward_list _SheetReward_list{44881};
  // Small chests use `SmallChestRow`, while `_SheetParameter` uses `EventChestRow`; the similar
  // names do not make the two interchangeable.
  SheetParameter_Smallchest _SheetParameter_Smallchest{44889};
  VELLORA_MEMBERS(_SheetParameter, _SheetCharacter_Reward, _SheetReward1, _SheetReward2, _SheetReward3,
                  _SheetEvent_Line, _SheetReward_list, _SheetParameter_Smallchest)
};

/// Reserved for tracking.
struct FileVellora_Track : ClassFile<FileVellora_Track> {
  using SheetFirebase_log = Sheet<EmptyRow>;
  using SheetInit = Sheet<TrackingRow>;
  using SheetTutorial = Sheet<TrackingRow>;
  using SheetCharacter = Sheet<EmptyRow>;
  using SheetPet = Sheet<EmptyRow>;

  SheetFirebase_log _SheetFirebase_log{45009};
  // This sheet and the tutorial's are the two with `TrackingRow`. The other three hold `EmptyRow`
  // and take 8 bytes each.
  SheetInit _SheetInit{45017};
  SheetTutorial _SheetTutorial{45131};
  SheetCharacter _SheetCharacter{45249};
  SheetPet _SheetPet{45257};
  VELLORA_MEMBERS(_SheetFirebase_log, _SheetInit, _SheetTutorial, _SheetCharacter, _SheetPet)
};

/// The credits.
struct FileVellora_About : ClassFile<FileVellora_About> {
  using SheetProducer = Sheet<ProducerRow>;
  using SheetDesigners = Sheet<DesignersRow>;
  using SheetLead_3d_Artist = Sheet<LeadArtistRow>;
  using SheetArtists = Sheet<ArtistsRow>;
  using SheetProgrammers = Sheet<ProgrammersRow>;
  using SheetMusician = Sheet<MusicianRow>;
  using SheetStory_Writer = Sheet<StoryWriterRow>;
  using SheetTester = Sheet<TesterRow>;
  using SheetOperator = Sheet<OperatorRow>;
  using SheetSpecial_Thank = Sheet<ThanksRow>;
  using SheetPosition = Sheet<PositionRow>;

  // No two sheets of this file share a row type, so code written for one group of the credits does
  // not fit another without a template.
  SheetProducer _SheetProducer{45265};
  SheetDesigners _SheetDesigners{45282};
  SheetLead_3d_Artist _SheetLead_3d_Artist{45327};
  SheetArtists _SheetArtists{45350};
  SheetProgrammers _SheetProgrammers{45395};
  SheetMusician _SheetMusician{45449};
  SheetStory_Writer _SheetStory_Writer{45469};
  SheetTester _SheetTester{45498};
  SheetOperator _SheetOperator{45520};
  // The longest of the credits, with 797 bytes up to the next begin; the nine sheets before it
  // have 309 together.
  SheetSpecial_Thank _SheetSpecial_Thank{45574};
  SheetPosition _SheetPosition{46371};
  VELLORA_MEMBERS(_SheetProducer, _SheetDesigners, _SheetLead_3d_Artist, _SheetArtists, _SheetProgrammers,
                  _SheetMusician, _SheetStory_Writer, _SheetTester, _SheetOperator, _SheetSpecial_Thank, _SheetPosition)
};

/// The special-offer pop-up.
struct FileVellora_SpecialOffer : ClassFile<FileVellora_SpecialOffer> {
  using Sheetparam = Sheet<OfferParamRow>;
  using Sheetreward = Sheet<OfferContentsRow>;

  // The chests on the road have a `Sheetparam` too, but with `ChestParamRow`.
  Sheetparam _Sheetparam{46499};
  Sheetreward _Sheetreward{46537};
  VELLORA_MEMBERS(_Sheetparam, _Sheetreward)
};

/// The simulated friends of the leaderboard.
struct FileVellora_Friends : ClassFile<FileVellora_Friends> {
  using Sheetfriend = Sheet<FriendRow>;

  // The one sheet of its file, bounded by the reward calendar: 47490 - 46557 = 933 bytes.
  Sheetfriend _Sheetfriend{46557};
  VELLORA_MEMBERS(_Sheetfriend)
};

/// The reward calendar.
struct FileVellora_30DayReward : ClassFile<FileVellora_30DayReward> {
  using SheetDay = Sheet<CalendarDayRow>;
  using SheetType = Sheet<CalendarKindRow>;

  // The days and their kinds are separate sheets with separate row types, of 456 and 73 bytes.
  SheetDay _SheetDay{47490};
  SheetType _SheetType{47946};
  VELLORA_MEMBERS(_SheetDay, _SheetType)
};

/// The VIP track.
struct FileVellora_VIPAccess : ClassFile<FileVellora_VIPAccess> {
  using SheetVIP1 = Sheet<VipRow>;

  SheetVIP1 _SheetVIP1{48019};
  VELLORA_MEMBERS(_SheetVIP1)
};

/// The worlds.
struct FileVellora_World : ClassFile<FileVellora_World> {
  using SheetWorld = Sheet<WorldRow>;

  SheetWorld _SheetWorld{48043};
  VELLORA_MEMBERS(_SheetWorld)
};

/// Chests on the road.
struct FileVellora_ChestInGame : ClassFile<FileVellora_ChestInGame> {
  using Sheetparam = Sheet<ChestParamRow>;
  using Sheetfeet_spawn = Sheet<ChestPlaceRow>;
  using Sheetspawn_list = Sheet<ChestOfDayRow>;
  using Sheetreward_list = Sheet<ChestKindRow>;
  using Sheetchest_0 = Sheet<ChestRewardRow>;
  using Sheetchest_1 = Sheet<ChestRewardRow>;
  using Sheetchest_2 = Sheet<ChestRewardRow>;

  Sheetparam _Sheetparam{48134};
  Sheetfeet_spawn _Sheetfeet_spawn{48146};
  Sheetspawn_list _Sheetspawn_list{48210};
  Sheetreward_list _Sheetreward_list{48242};
  // The chest sheets count from 0, unlike the reward sheets of the treasure hunt, which count from
  // 1. All three share `ChestRewardRow`.
  Sheetchest_0 _Sheetchest_0{48344};
  Sheetchest_1 _Sheetchest_1{48412};
  Sheetchest_2 _Sheetchest_2{48468};
  VELLORA_MEMBERS(_Sheetparam, _Sheetfeet_spawn, _Sheetspawn_list, _Sheetreward_list, _Sheetchest_0, _Sheetchest_1,
                  _Sheetchest_2)
};

/// Promotion packs and their rotations.
struct FilePromotion : ClassFile<FilePromotion> {
  using SheetGeneral = Sheet<PackRow>;
  using SheetDetail_item = Sheet<PackContentsRow>;
  using SheetItem_list = Sheet<PackItemRow>;
  using SheetDaily_Flow = Sheet<FlowRow>;
  using SheetRetention_Flow = Sheet<FlowRow>;

  SheetGeneral _SheetGeneral{48536};
  SheetDetail_item _SheetDetail_item{49856};
  SheetItem_list _SheetItem_list{51111};
  // Both rotations use `FlowRow`, so one routine can read either; the caller decides which by the
  // member it passes.
  SheetDaily_Flow _SheetDaily_Flow{51696};
  SheetRetention_Flow _SheetRetention_Flow{51881};
  VELLORA_MEMBERS(_SheetGeneral, _SheetDetail_item, _SheetItem_list, _SheetDaily_Flow, _SheetRetention_Flow)
};

/// What the game says when a run ends.
struct FileDieMessage : ClassFile<FileDieMessage> {
  using SheetHit_Rock = Sheet<MessageRow>;
  using SheetMiss_platform = Sheet<MessageRow>;
  using SheetAbout_to_reach_highscore = Sheet<MessageRow>;
  using SheetBreak_highscore = Sheet<MessageRow>;

  // All four occasions share `MessageRow`, and just the member tells which one a message belongs
  // to.
  SheetHit_Rock _SheetHit_Rock{51964};
  SheetMiss_platform _SheetMiss_platform{52050};
  SheetAbout_to_reach_highscore _SheetAbout_to_reach_highscore{52122};
  // The last begin of the catalogue. No later number bounds this sheet, so its end cannot be
  // worked out from here.
  SheetBreak_highscore _SheetBreak_highscore{52195};
  VELLORA_MEMBERS(_SheetHit_Rock, _SheetMiss_platform, _SheetAbout_to_reach_highscore, _SheetBreak_highscore)
};

/// Every file, in load order.
struct DesignFiles {
  using FileVellora_Challenges = design::FileVellora_Challenges;
  using FileVellora_DailyQuest = design::FileVellora_DailyQuest;
  using FileVellora_BonusBox = design::FileVellora_BonusBox;
  using FileVellora_Relic = design::FileVellora_Relic;
  using FileVellora_DailyReward = design::FileVellora_DailyReward;
  using FileVellora_WeeklySaleOff = design::FileVellora_WeeklySaleOff;
  using FileVellora_FreeGift = design::FileVellora_FreeGift;
  using FileVellora_Pets = design::FileVellora_Pets;
  using FileVellora_Shop = design::FileVellora_Shop;
  using FileVellora_Overall = design::FileVellora_Overall;
  using FileVellora_Character = design::FileVellora_Character;
  using FileVellora_WeeklyTreasureHunt = design::FileVellora_WeeklyTreasureHunt;
  using FileVellora_Track = design::FileVellora_Track;
  using FileVellora_About = design::FileVellora_About;
  using FileVellora_SpecialOffer = design::FileVellora_SpecialOffer;
  using FileVellora_Friends = design::FileVellora_Friends;
  using FileVellora_30DayReward = design::FileVellora_30DayReward;
  using FileVellora_VIPAccess = design::FileVellora_VIPAccess;
  using FileVellora_World = design::FileVellora_World;
  using FileVellora_ChestInGame = design::FileVellora_ChestInGame;
  using FilePromotion = design::FilePromotion;
  using FileDieMessage = design::FileDieMessage;

  // Files carry no begin byte of their own. The numbers inside them are absolute, so moving a
  // member here changes its place in the order but not where its sheets begin.
  FileVellora_Challenges _FileVellora_Challenges;
  FileVellora_DailyQuest _FileVellora_DailyQuest;
  FileVellora_BonusBox _FileVellora_BonusBox;
  FileVellora_Relic _FileVellora_Relic;
  FileVellora_DailyReward _FileVellora_DailyReward;
  FileVellora_WeeklySaleOff _FileVellora_WeeklySaleOff;
  FileVellora_FreeGift _FileVellora_FreeGift;
  FileVellora_Pets _FileVellora_Pets;
  FileVellora_Shop _FileVellora_Shop;
  FileVellora_Overall _FileVellora_Overall;
  FileVellora_Character _FileVellora_Character;
  FileVellora_WeeklyTreasureHunt _FileVellora_WeeklyTreasureHunt;
  FileVellora_Track _FileVellora_Track;
  FileVellora_About _FileVellora_About;
  FileVellora_SpecialOffer _FileVellora_SpecialOffer;
  FileVellora_Friends _FileVellora_Friends;
  FileVellora_30DayReward _FileVellora_30DayReward;
  FileVellora_VIPAccess _FileVellora_VIPAccess;
  FileVellora_World _FileVellora_World;
  FileVellora_ChestInGame _FileVellora_ChestInGame;
  FilePromotion _FilePromotion;
  FileDieMessage _FileDieMessage;
  // The upper of two levels: this list names the files, and the list in each file names its
  // sheets. The order matches the declarations, and so the rising begin bytes.
  VELLORA_MEMBERS(_FileVellora_Challenges, _FileVellora_DailyQuest, _FileVellora_BonusBox, _FileVellora_Relic,
                  _FileVellora_DailyReward, _FileVellora_WeeklySaleOff, _FileVellora_FreeGift, _FileVellora_Pets,
                  _FileVellora_Shop, _FileVellora_Overall, _FileVellora_Character, _FileVellora_WeeklyTreasureHunt,
                  _FileVellora_Track, _FileVellora_About, _FileVellora_SpecialOffer, _FileVellora_Friends,
                  _FileVellora_30DayReward, _FileVellora_VIPAccess, _FileVellora_World, _FileVellora_ChestInGame,
                  _FilePromotion, _FileDieMessage)
};

}  // namespace vellora::design
