// Rows of the sheets that hold little but text.
#pragma once

#include <string>

#include "engine/io/members.h"

namespace vellora::design {

// Sheet::Load fills the columns in the order in which VELLORA_MEMBERS passes them, so in these
// rows that list has to follow the columns of the asset.
struct DescriptionRow {
  std::string name;
  std::string desc;
  VELLORA_MEMBERS(name, desc)
};

struct TipRow {
  int num = 0;
  std::string text;
  VELLORA_MEMBERS(num, text)
};

struct MessageRow {
  std::string Text;
  VELLORA_MEMBERS(Text)
};

// The text sits between numbers, so a row has no fixed size: with the name "Ab" it takes 4 + 2 + 2
// + 4 + 4 = 16 bytes.
struct FriendRow {
  int num = 0;
  std::string name;
  int min = 0;  // bounds of the score drawn
  int max = 0;
  VELLORA_MEMBERS(num, name, min, max)
};

struct TrackingRow {
  int num = 0;
  std::string state;
  VELLORA_MEMBERS(num, state)
};

// Sheet::Load ignores column names, so this row and the other single-text rows below read the same
// bytes and differ only in the name of their member.
struct ProducerRow {
  std::string producer;
  VELLORA_MEMBERS(producer)
};

struct DesignersRow {
  std::string designers;
  VELLORA_MEMBERS(designers)
};

struct LeadArtistRow {
  std::string lead_3d_artist;
  VELLORA_MEMBERS(lead_3d_artist)
};

struct ArtistsRow {
  std::string artists;
  VELLORA_MEMBERS(artists)
};

struct ProgrammersRow {
  std::string programmers;
  VELLORA_MEMBERS(programmers)
};

struct MusicianRow {
  std::string musician;
  VELLORA_MEMBERS(musician)
};

struct StoryWriterRow {
  std::string story_writer;
  VELLORA_MEMBERS(story_writer)
};

struct TesterRow {
  std::string tester;
  VELLORA_MEMBERS(tester)
};

struct OperatorRow {
  std::string operators;
  VELLORA_MEMBERS(operators)
};

struct ThanksRow {
  std::string special_thanks_to;
  VELLORA_MEMBERS(special_thanks_to)
};

/// A heading of the credits.
struct PositionRow {
  std::string position;
  VELLORA_MEMBERS(position)
};

}  // namespace vellora::design
