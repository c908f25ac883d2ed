/*
 * Fills the store's product cards from the purchases catalogue, each card looking up its own
 * product by the name bound to it.
 */
#include "game/shops/store/hud_store.h"

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "game/foundation/design/pack/parser_extension.h"

namespace vellora {

void ItemShopInterface::Bind(Binder& bind) {
  bind.RequiredField("product", _product);
  bind.Child("productName", _strName);
  bind.Child("amount", _strValue);
}

void ItemShopInterface::LoadInfo() {
  const PurchasesData* product = ParserExtension::GDPurchases().GetValue(_product);
  // Set both ways, so a hidden card comes back if a later load finds its product.
  SetActive(product != nullptr);
  if (!product) return;
  _strName->SetText(product->name);
  // A value of 0 leaves the amount text as it was.
  if (product->value > 0) _strValue->SetText(FormatN0(product->value));
}

void HudStore::LoadInfoStore() {
  for (ItemShopInterface* card : Owner().GetAllInChildren<ItemShopInterface>()) card->LoadInfo();
}

}  // namespace vellora
