// The one modal dialog. Its type picks the content panel and decides what Yes, No and closing do.
// Open it through HudController::InitDialog.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/tween.h"
#include "game/screens/dialog/dialog_interface.h"
#include "game/shops/dialogs/dialog_shard_character.h"

namespace vellora {

class DialogBoostBuyNew;
class DialogChangeMode;
class DialogNormal;
class DialogOffer;
class DialogOfferCharacter;
class DialogSellectRun;

// Stages of the rating dialog. InitDialog goes back to NONE at each opening, before the rating is
// started.
enum class RattingState { NONE, STAR, REVIEW, THANKS };

// InitDialog and CloseDialog are the two ends of one cycle. Between them _type names the open
// dialog; it returns to None once the closing slide is over, and only then does RunFollowUp act on
// the answer.
class Dialog : public Component {
 public:
  enum class TypeDialog {
    Camera_permission,
    First_Play,
    Convert_Trophies,
    Buy_Character,
    Comfirm,
    Buy_Pet,
    Single_Use,
    Upgrade_Power_Up,
    Change_Mode,
    Diffcult_Lock,
    Login_FB,
    LikeFB,
    Ratting,
    Ask_Push_Notify,
    Buy_More_Star,
    Buy_More_Coin,
    Cloud_New_Data,
    Quit_Game,
    Promotion,
    Unlock_World,
    Sellect_Run,
    ShardCharacter,
    ConfirmBoostBuy,
    BoostBuyNew,
    OfferCharacter,
    Single_Use_X5,
    // Means that no dialog is open; CloseDialog does nothing in this state.
    None = 1001,
  };

  static inline Ref<Dialog> Instance;

  // Without a config the chosen panel's own box applies. obj carries an int index for types such
  // as ShardCharacter. No and Yes say which buttons to show, though some types hide both
  // regardless.
  void InitDialog(TypeDialog type, const std::string& title, const std::string& desc,
                  std::optional<DialogInterface::BoxConfig> config, std::any obj, bool No, bool Yes,
                  const std::string& strNo, const std::string& strYes);
  // Only starts the slide; the answer takes effect when it ends. complete runs later, once the
  // game-over layer has faded back in.
  void CloseDialog(bool Yes = false, const std::function<void()>& complete = {});
  Ref<DialogInterface> GetDialog() const { return _dialog; }

  void OnButtonYes();
  void OnButtonNo();
  // The close control and the back key: No while the question is open, otherwise a plain close.
  void OnButtonOut();
  void OnButtonLinkFB();
  void OnButtonRun();
  void OnButtonClickStar();
  void OnClickButtonArrowRight();
  void OnClickButtonArrowLeft();
  void OnPointerDownArrowRight();
  void OnPointerUpArrowRight();
  void OnPointerDownArrowLeft();
  void OnPointerUpArrowLeft();

  void ChangeRattingStage(RattingState target);
  void ThankforRate();

  void BuyShardCharacter(int numberOfShard, DialogShardCharacter::TypePurchase typePurchase);
  void UnlockAndPlayCharacter(int index, int skin);
  void TurnOnZezezaSwipe();
  void UnlockPetSkill();
  // Pet skills have one level in this version.
  void UpgradePetSkill() {}
  [[noreturn]] void BuyBoost(int boostNumber, int currentType);

  TypeDialog _type = TypeDialog::None;
  Ref<DialogOffer> _dialogOffer;

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  // Two layers of HudController and the game-over layer, which are faded out and take no taps
  // under a dialog. Both HudController and HudManager must exist when this is called.
  static std::array<Ref<ui::Group>, 3> LayersBeneath();
  // Handles what outlives a change of dialog: the time scale stopped by Quit_Game and the return
  // to the boost selection. Call it before _type changes.
  void TakeOverFrom(TypeDialog old, TypeDialog type);
  void SetDialog(TypeDialog type);
  void SetOffDialog();
  Ref<DialogInterface> PanelOf(TypeDialog type) const;
  void ApplyBox(const DialogInterface::BoxConfig& box, const std::string& desc);
  void PrepareType();
  void PlayEffectOpen();
  void Close(bool Yes);
  void RunFollowUp(TypeDialog type, bool Yes);
  void AfterPromotion();
  void AfterBoostSelection(bool run);
  void ActiveYes();
  void ActiveNo();
  bool AcceptPress();
  void LeaveSettings();

  void BuyCharacter();
  void PlayCharacterFromCollection(int character, int skin);
  void UnlockPet();
  void UnlockWorld();
  void SingleUse();
  void SingleUse_X5(int num);
  void BuySingleUse(int count, int paidFor);
  void UpgradePowerUp();

  void StartRating();
  void ShowStars(int lit);
  void OnStageReview();
  void SubmitRating();

  Ref<ui::Group> _canvas;
  Ref<ui::Rect> _rectBox;
  Ref<ui::Image> _shade;  // takes the colour of the box
  Ref<ui::Text> _strTitle;
  Ref<ui::Button> _btNo, _btYes, _btOut;
  // These panels share one class; PanelOf decides which types use which of them.
  Ref<DialogNormal> _dialogNormal, _dialogDiffcult, _dialogLinkFB, _dialogRate, _dialogConvertTrpophy;
  Ref<DialogChangeMode> _dialogChangeMode;
  Ref<DialogSellectRun> _dialogSellectRun;
  Ref<DialogShardCharacter> _dialogShardCharacter;
  Ref<DialogBoostBuyNew> _dialogBoostBuyNew;
  Ref<DialogOfferCharacter> _dialogOfferBuyCharacter;
  // The panel on show, or the last one shown; null until the first dialog opens.
  Ref<DialogInterface> _dialog;
  bool _pressButton = false;
  // Plays while the box slides out. It blocks a second close, and InitDialog completes it early so
  // that the old answer counts before the next box opens.
  Tween _closing;
  bool _coversBoostSelection = false;  // this dialog replaced "Select Boosts", which must come back after it
  std::any _obj;
  // Set by ConfirmBoostBuy and read when BoostBuyNew opens.
  int _boostType = 0;
  // The time scale from before Quit_Game, put back when another type takes over from it.
  float lastTimeScale = 1.0f;

  Ref<Object> _rectRateStar, _rectReview, _thanksHeart;
  Ref<ui::TextInput> _inputReview;
  Ref<ui::Button> _btClick;
  std::vector<Ref<ui::Image>> _stars;
  std::string _starLock, _starActive;
  RattingState _rattingState = RattingState::NONE;
  int _numStar = 0;
};

}  // namespace vellora
