/*
 * Fills the gallery's entries: RelicPage spawns an entry in the given row, and RelicItem writes
 * the relic's look, effect text and quest progress into it. One relic number indexes the looks,
 * the design sheet and the save data, so the three must keep the same order.
 */
#include "game/shops/relics/relic_page.h"

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/core/templates.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/shops/relics/relic_hud_object.h"

namespace vellora {

void RelicItem::Bind(Binder& bind) {
  bind.Child("effect", _strValue);
  bind.Child("percent", _strPercent);
  bind.Child("percentPlate", _imgPer);
  bind.Child("model", _model);
  bind.Child("lettering", _imgName);
  bind.Child("icon", _icon);
}

void RelicItem::Show(int relic) {
  const RelicStruct& look = RelicHudObject::_this->_listRelic().at(relic);
  const design::RelicRow& row = Design()._FileVellora_Relic._SheetRelics[relic];
  _model->SetTexture(look._texture);
  _icon->SetSprite(look._iconGray);
  _imgName->SetSprite(look._name);
  _strValue->SetText(FormatText(row.desc, row.multiply_score));
  // The cast cuts off the fraction: a progress of 0.456 shows as 45%.
  _strPercent->SetText(fmt::format("{}%", static_cast<int>(SaveGame::_this->GetPercentRelicQuest(relic) * 100)));

  // A locked relic shows its grey icon and percentage instead of the model. The state is read
  // once, so a finished relic has to be activated before its entry is built.
  const bool locked = SaveGame::Data()._listRelic.at(relic)._state == SaveGame::Relic::StateRelic::Relic_Lock;
  _model->SetActive(!locked);
  _icon->SetActive(locked);
  _imgPer->SetActive(locked);
}

void RelicPage::Bind(Binder& bind) {
  bind.RequiredField("entry", _item);
  bind.Child("upper", GroupUp);
  bind.Child("lower", GroupDown);
}

RelicItem& RelicPage::InitRelicItem(Object& row, int relic) {
  auto& item = Templates::Spawn<RelicItem>(_item, &row);
  item.Show(relic);
  return item;
}

}  // namespace vellora
