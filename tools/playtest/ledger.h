// The player's coins and stars at one moment, and what could then add to them.
#pragma once

namespace vellora {

class Ledger {
 public:
  Ledger();

  // Throws PlayFailure when a balance is negative, or has grown since `before` by more than the runner picked up while
  // no reward was being shown.
  void Audit(const Ledger& before) const;

 private:
  struct Account {
    double balance = 0;
    double pickedUp = 0;  // in the current run
  };

  bool _isLoaded = false;
  bool _showsReward = false;
  Account _coins, _stars;
};

}  // namespace vellora
