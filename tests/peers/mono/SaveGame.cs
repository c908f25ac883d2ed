// The game's binary save record and what it holds, under the names and in the order that the game writes them.
// A save that older versions wrote must always read, so this changes only with a new format.
using System;
using System.Collections.Generic;

public class PromotionConfig {
  public enum Promotion {}
}
public class QuestHudManager {
  public enum enumTypeQuest {}
}
public class SaveGame {
  [Serializable]
  public class AchivementDetail {
    public SaveGame.enumQuestState state;
    public float _percent;
  }
  [Serializable]
  public class CharacterShop {
    public SaveGame.CharacterShop.enumCharacterShopState state;
    public int currentTrophy;
    public int currentShard;
    public int indexSkin;
    public SaveGame.CharacterShop.enumCharacterStatus status;
    public List<SaveGame.SkinCharacter> ListSkin;
    public enum enumCharacterShopState {}
    public enum enumCharacterStatus {}
  }
  [Serializable]
  public class DailyBonus {
    public SaveGame.DailyBonus.enumStateBonus stateBonus;
    public DateTime _timeNextBonus;
    public int dayBonus;
    public enum enumStateBonus {}
  }
  [Serializable]
  public class DailyFlow {
    public DateTime _timeEnd;
    public SaveGame.DailyFlow.Status _state;
    public int _dayLogin;
    public int _indexBonus;
    public PromotionConfig.Promotion _typePromo;
    public enum Status {}
  }
  [Serializable]
  public class DailyQuest {
    public int CurrentGroup;
    public int CurrentIndex;
    public DateTime TimeToReset;
    public SaveGame.enumQuestState QuestState;
    public int CurrentDay5;
    public bool hadViewReward;
  }
  [Serializable]
  public class DailyReward {
    public int _day;
    public int _dayVip;
    public SaveGame.DailyReward.State _state;
    public DateTime _nextTime;
    public SaveGame.DailyReward.State _stateVip14;
    public DateTime _nextTimeVip;
    public enum State {}
  }
  [Serializable]
  public class DataSaveDetail {
    public SaveGame.DailyReward _dailyReward;
    public double totalDistanceRun;
    public int countDayRating;
    public int version;
    public double highScore;
    public double bestDistance;
    public double currentCoin;
    public List<SaveGame.CharacterShop> listCharacterShop;
    public bool isSoundOn;
    public bool isMusicOn;
    public int localNotificationState;
    public bool passedGDPR;
    public int RatingState;
    public ulong ActionPlay;
    public int currentQualitySetting;
    public SaveGame.StateTutorial StateTutorial;
    public List<SaveGame.ShardSpawn> _listShardSpawn;
    public List<SaveGame.ShardSpawn> _listShardChest;
    public int currentQuestGroup;
    public SaveGame.enumQuestState[] questState;
    public int countPerfectLanding;
    public double totalScorePoint;
    public int countPerfectJump;
    public int countLandingWhileDrivingLeft;
    public int countLandingWhileDrivingRight;
    public int countPerfectLandingWhileDrivingLeft;
    public int countPerfectLandingWhileDrivingRight;
    public double totalCoinCollect;
    public double totalCoinCollectWhileJumping;
    public int countPerfectGrinds;
    public int countDiveAcrossChasm;
    public int countTrophyTake;
    public int countTrophyTakeAtNight;
    public int countComboJumpAfterLanding;
    public int countMomentLandJump;
    public int countPerfectMomentLandJump;
    public int countComboCharmLand;
    public int countHitSandFall;
    public int countHitSandFallOnAir;
    public int countZicZac;
    public double bonusScorePoint;
    public List<SaveGame.QuestScoreIn15MinDetail> listQuestScoreIn15MinDetail;
    public List<SaveGame.AchivementDetail> listAchivementDetail;
    public double achivementScorePoint;
    public int achivementCountPerfectJump;
    public int achivementCountPerfectLanding;
    public double achivementScorePointOnAir;
    public double achivementCoinCollect;
    public int achivementTrophyTake;
    public float achivementSecondPlay;
    public SaveGame.DailyQuest dailyQuest;
    public int countTreasure;
    public int countGoldTreasure;
    public DateTime timeResetCollectTrophy;
    public int countLanding;
    public int countPerfectOneTouch;
    public int countLandingOneTouch;
    public int countDoubleJump;
    public int countTripleJump;
    public int countPerfectDoubleJump;
    public int countPerfectTripleJump;
    public int countPerfectJumpWhenMoon;
    public int countPerfectLandingWhenSun;
    public int countPerfectLandingWhenNoSunMoon;
    public int dayNewApp;
    public QuestHudManager.enumTypeQuest[] questType;
    public SaveGame.DailyBonus dailyBonus;
    public bool isShowAskNotify;
    public double ranking;
    public bool enabledNotify;
    public bool passHintJump;
    public double countPlayGame;
    public DateTime timeBuyDoubleCoin;
    public int countUseDoubleCoin;
    public double coinDouble;
    public bool isLikeFB;
    public SaveGame.StateShowDialog stateShowDouble;
    public SaveGame.SaveTripleCoin stateSaveTriple;
    public bool isNewUserApr2017;
    public List<SaveGame.Relic> _listRelic;
    public bool _isLoginFB;
    public string _Auth_ID;
    public string _FB_ID;
    public string _User_Name;
    public string _DataURL;
    public int _dataCloudStatus;
    public double _star;
    public SaveGame.FreeGift _freeGift;
    public SaveGame.WeeklyEvent _weeklyEvent;
    public SaveGame.StarRule _starRule;
    public SaveGame.TypeDifficult _typeCurrentPlay;
    public SaveGame.TypeDifficult _typeCurrentUnlock;
    public bool _isNewUnlockMode;
    public bool _isUseReplayKit;
    public int _numDontReplay;
    public bool _showPermissionFaceCame;
    public bool _convertTrohyToStar;
    public List<SaveGame.Pets> _listPet;
    public List<SaveGame.PowerUp> _listPowerUp;
    public int _numTimeShift;
    public int _stateOrvaneAds;
    public int _stateLikeFB;
    public int _stateRewardLogin;
    public int _stateConvertTrophy;
    public SaveGame.SegmentEventPass _segementEventPass;
    public SaveGame.SpecialEvent _specialEvent;
    public bool _showBeginning;
    public bool _signInGoogle;
    public int _countPlay;
    public bool _isTopFriend;
    public bool _isShadow;
    public SaveGame.SpecialOffer _specialOffer;
    public float _timeShowAds;
    public DateTime _timeDelayShowAds;
    public bool _beginShowAds;
    public SaveGame.DayLogin _dayLogin;
    public int _typeMapPlay;
    public double _countRun;
    public List<bool> _worldUnlock;
    public int _numRunCollectChest;
    public int _chestCollectInDay;
    public int _dayCollectChest;
    public int _numActiveCoin;
    public int _numHeadStart;
    public int _autoHeadStart;
    public int _numDoubleScore;
    public int _autoDoubleScore;
    public int _numAdsShowInDay;
    public List<SaveGame.WorldUnlock> _listWorld;
    public string _startDailyFlow;
    public SaveGame.DailyFlow _dailyFlow;
    public SaveGame.RetensionFlow _retentionFlow;
    public bool _notifyPromo;
    public bool _hadUseHeadStart;
  }
  [Serializable]
  public class DayLogin {
    public int _day;
    public DateTime _dayTime;
  }
  [Serializable]
  public class FreeGift {
    public DateTime _timeNext;
    public SaveGame.FreeGift.Status _state;
    public int _count;
    public int _countOpen;
    public int _day;
    public double _value;
    public enum Status {}
  }
  [Serializable]
  public class Pets {
    public SaveGame.Pets.enumPetState _state;
    public bool[] _slot;
    public enum enumPetState {}
  }
  [Serializable]
  public class PowerUp {
    public SaveGame.PowerUp.enumPowerUp _type;
    public int _level;
    public enum enumPowerUp {}
  }
  [Serializable]
  public class QuestScoreIn15MinDetail {
    public float SecondEnd;
    public double ScoreGet;
  }
  [Serializable]
  public class Relic {
    public SaveGame.Relic.TypeQuest _typeQuest;
    public SaveGame.Relic.typeRelic _type;
    public SaveGame.Relic.StateRelic _state;
    public int _characterUse;
    public double _currentValue;
    public enum StateRelic {}
    public enum TypeQuest {}
    public enum typeRelic {}
  }
  [Serializable]
  public class RetensionFlow {
    public DateTime _timeEnd;
    public SaveGame.RetensionFlow.Status _state;
    public int _dayLogin;
    public int _dayPlay;
    public int _indexBonus;
    public PromotionConfig.Promotion _typePromo;
    public enum Status {}
  }
  public enum SaveTripleCoin {}
  [Serializable]
  public class SegmentEventPass {
    public List<SaveGame.SegmentEventPass.ListRoad> _listSegment;
    [Serializable]
    public class ListRoad {
      public List<int> _roadIndex;
    }
  }
  [Serializable]
  public class ShardSpawn {
    public int _charIndex;
    public float _percent;
    public SaveGame.ShardSpawn.enumRarity _rarity;
    public enum enumRarity {}
  }
  [Serializable]
  public class SkinCharacter {
    public SaveGame.SkinCharacter.enumSkinState state;
    public enum enumSkinState {}
  }
  [Serializable]
  public class SpecialEvent {
    public DateTime _timeEnd;
    public DateTime _timeResetDay;
    public SaveGame.SpecialEvent.Status _state;
    public SaveGame.SpecialEvent.Status _stateFree;
    public int _week;
    public int _round;
    public int _numPlay;
    public int _weekBreak;
    public int _weekEnd;
    public int _syncNewContent;
    public int _numPlayNornal;
    public int _numPlayHard;
    public int _numPlayInsane;
    public bool _eventFromRemote;
    public enum Status {}
  }
  [Serializable]
  public class SpecialOffer {
    public SaveGame.SpecialOffer.TypePromo _typePromo;
    public List<SaveGame.SpecialOffer.TypePromo> _boughPromo;
    public List<SaveGame.SpecialOffer.Promotion> _listPromotion;
    public List<SaveGame.SpecialOffer.TypePromo> _listPassPromo;
    public int _indexBonus;
    public DateTime _timeEnd;
    public SaveGame.SpecialOffer.Status _state;
    public int _countRun;
    public int _countPopup;
    public bool _endDouble_Coin_Magnet;
    public bool _endDouble_Slo_Mo;
    public bool _endDouble_Score_Doubler;
    public bool _endDouble_Head_Start;
    [Serializable]
    public class Promotion {
      public SaveGame.SpecialOffer.TypePromo _type;
      public DateTime _timeEnd;
      public SaveGame.SpecialOffer.Status _state;
      public int _indexBonus;
    }
    public enum Status {}
    public enum TypePromo {}
  }
  [Serializable]
  public class StarRule {
    public DateTime _timeNext;
    public int _index;
    public SaveGame.StarRule.State _state;
    public bool _active;
    public enum State {}
  }
  public enum StateShowDialog {}
  public enum StateTutorial {}
  public enum TypeDifficult {}
  [Serializable]
  public class WeeklyEvent {
    public DateTime _timeEnd;
    public SaveGame.WeeklyEvent.Status _state;
    public int _week;
    public int _round;
    public bool _bough;
    public enum Status {}
  }
  [Serializable]
  public class WorldUnlock {
    public bool _unlock;
    public List<bool> _unlockArea;
  }
  public enum enumQuestState {}
}
