/*
 * Fills the two list screens from data that the caller has already put in order. Each Open spawns
 * its template, adds a row for each entry and writes the summary, and a Describe overload fills in
 * the row by the names of its parts. The rows are written once, so a screen shows the state at the
 * time it was opened.
 */
#include "platform/local/screens/standings_screen.h"

#include <fmt/format.h>

#include <iterator>
#include <utility>

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/core/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vellora::platform {
namespace {

constexpr const char* kMedals[] = {"icons/medal_gold", "icons/medal_silver", "icons/medal_bronze"};

void Label(Object& root, std::string_view name, std::string text) {
  root.At(name).Require<ui::Text>().SetText(std::move(text));
}

ui::Image& ImageOf(Object& root, std::string_view name) { return root.At(name).Require<ui::Image>(); }

void Describe(Object& row, const RankedScore& entry, int rank) {
  // Ranks begin at 1, so 1 to 3 have a medal and the index below stays between 0 and 2.
  const bool hasMedal = rank <= std::ssize(kMedals);
  if (hasMedal) ImageOf(row, "medal").SetSprite(kMedals[rank - 1]);
  // With no such sprite, the row keeps the picture that its template came with.
  if (ui::Image::HasSprite(entry.portrait)) ImageOf(row, "portrait").SetSprite(entry.portrait);
  row.At("medal").SetActive(hasMedal);
  row.At("mine").SetActive(entry.isPlayer);
  Label(row, "rank", std::to_string(rank));
  Label(row, "player", entry.name);
  Label(row, "score", FormatN0(static_cast<double>(entry.score)));
}

void Describe(Object& row, const AchievementProgress& entry) {
  row.At("unlocked").SetActive(entry.IsUnlocked());
  ImageOf(row, "emblem").SetGrey(!entry.IsUnlocked());
  ImageOf(row, "bar").SetFill(static_cast<float>(entry.percent / 100.0));
  Label(row, "goal", entry.achievement.description);
  // Cut off, not rounded: 99.9 shows as 99%, so that a locked row never claims 100%.
  Label(row, "percent", fmt::format("{}%", static_cast<int>(entry.percent)));
  Label(row, "points", fmt::format("{} pts", entry.achievement.points));
}

}  // namespace

void StandingsScreen::Open(const std::vector<RankedScore>& scores) {
  auto& screen = Templates::Spawn<StandingsScreen>("ui/services/leaderboard");
  // The rank is the position in the list, so two equal scores still get different ranks.
  int rank = 0;
  for (const RankedScore& entry : scores) {
    Describe(screen.AddRow(), entry, ++rank);
    // When no entry is the player's, the summary keeps the template's text.
    if (entry.isPlayer) Label(screen.Owner(), "summary", fmt::format("You are {} of {}", rank, scores.size()));
  }
}

void StandingsScreen::Open(const std::vector<AchievementProgress>& achievements) {
  auto& screen = Templates::Spawn<StandingsScreen>("ui/services/achievements");
  int unlocked = 0;
  for (const AchievementProgress& entry : achievements) {
    Describe(screen.AddRow(), entry);
    unlocked += entry.IsUnlocked();
  }
  Label(screen.Owner(), "summary", fmt::format("{} of {} unlocked", unlocked, achievements.size()));
}

void StandingsScreen::Bind(Binder& bind) {
  ServiceScreen::Bind(bind);
  bind.RequiredField("row", _rowTemplate);
  bind.Child("rows", _rows);
}

Object& StandingsScreen::AddRow() { return Templates::Spawn(_rowTemplate, _rows); }

}  // namespace vellora::platform
