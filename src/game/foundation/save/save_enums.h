// Enumerations of the save. They are stored as integers, so their values never change.
#pragma once

namespace vellora::save {

enum class enumQuestState { Doing, PreCompete, Complete, None };

enum class StateTutorial {
  Begin,
  Jump1,
  Jump2,
  MoveRight,
  MoveRightEnd,
  TurnLeftAtPlatform,
  TurnRightAtPlatform,
  Jump3,
  TrophyText,
  Complete,
};

enum class StateShowDialog { Dialog_None, Dialog_Show, Dialog_Done };

enum class SaveTripleCoin { Save_None, Save_Active, Save_Complete };

enum class TypeDifficult { Normal, Hard, Insane, SpecialEvent };

/// How the local save compares with its copy in the cloud.
enum class SynResult { NotSupport, Error, ServerIsNew, LocalIsNew, NotDataInServer, HasDataInServer };

}  // namespace vellora::save
