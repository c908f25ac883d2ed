// What every shop does around a purchase.
#pragma once

#include <string>

#include "game/screens/dialog/dialog.h"

namespace vellora::shop {

enum class Currency { Coins, Stars };

void PlayButtonSound();
double& Balance(Currency currency);
const char* IconOf(Currency currency);

// False while another purchase is being asked about.
bool IsOpen();
// Shuts the shops until the next dialog closes. When the player is short of `price`, that dialog is the notice saying
// so, and the answer is false.
bool BeginPurchase(Currency currency, double price);
// Asks whether to unlock `name` for `stars`, or says that they are too few.
void AskToUnlock(Dialog::TypeDialog dialog, const std::string& name, double stars);

}  // namespace vellora::shop
