/*
 * Takes the rating dialog through the stages STAR, REVIEW and THANKS, kept in _rattingState. A tap
 * on the stars either submits at once, from four stars up, or leads to a review form whose Yes
 * button submits. SubmitRating sends the stars with the text and moves on to the thanks. Changes
 * on screen run as tweens, so a step that comes at the end of one has to allow for the stage
 * having changed meanwhile.
 */
#include "game/screens/dialog/dialog.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/core/tween.h"
#include "engine/io/links.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/common/fades.h"
#include "game/screens/common/primary_touch.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/dialog/dialog_panels.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/web/ratting_analytics.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace vellora {
namespace {

constexpr const char* kRatingTitle = "LOVE VELLORA?";
constexpr float kStageSeconds = 0.5f;
constexpr int kStarsWithoutReview = 4;
constexpr int kTopRating = 5;
constexpr float kQuestionY = 40, kThanksY = -30;

}  // namespace

void Dialog::StartRating() {
  _numStar = 0;
  // SubmitRating sends whatever this field holds, even when the review stage was skipped, so an
  // old text must not remain.
  _inputReview->SetText("");
  _thanksHeart->SetActive(false);
  ShowStars(0);
  ChangeRattingStage(RattingState::STAR);
}

void Dialog::ShowStars(int lit) {
  for (int i = 0; i < std::ssize(_stars); ++i) _stars[i]->SetSprite(i < lit ? _starActive : _starLock);
}

void Dialog::ChangeRattingStage(RattingState target) {
  _rattingState = target;
  // The stage changes at once but the form follows half a second later. The chosen stars stay in
  // view for that time, and further taps on them are refused.
  if (target == RattingState::REVIEW) Tween::Call(*this, kStageSeconds, [this] { OnStageReview(); });
  if (target == RattingState::THANKS) ThankforRate();
  if (target != RattingState::STAR) return;
  _strTitle->SetText(kRatingTitle);
  PlaceAt(_dialogRate->_strDesc, 0, kQuestionY);
  _rectRateStar->SetActive(true);
  _rectReview->SetActive(false);
  // A fade left over from an earlier thanks stage would go on hiding the button that is shown
  // again here.
  Tween::KillAll(_btClick);
  _btClick->SetActive(true);
  SetAlpha(_btClick, 1);
}

void Dialog::OnButtonClickStar() {
  const Touch* touch = PrimaryTouch();
  if (!touch || _rattingState != RattingState::STAR) return;
  // Takes the star closest to the finger, so a tap between two stars counts as well.
  const auto nearest = std::ranges::min_element(_stars, {}, [touch](const Ref<ui::Image>& star) {
    return glm::distance(star->GetRect().ScreenPosition(), touch->position);
  });
  // Counted from zero: the third star gives 2, which is 3 stars and asks for a review, while the
  // fourth gives 3, which is 4 stars and submits.
  _numStar = static_cast<int>(nearest - _stars.begin());
  ShowStars(_numStar + 1);
  _numStar + 1 >= kStarsWithoutReview ? SubmitRating() : ChangeRattingStage(RattingState::REVIEW);
}

void Dialog::OnStageReview() {
  _strTitle->SetText("WRITE A REVIEW");
  _inputReview->SetText("");
  _rectRateStar->SetActive(false);
  FadeIn(_rectReview, kStageSeconds);
  FadeIn(_btYes, kStageSeconds);
  FadeIn(_btNo, kStageSeconds);
}

void Dialog::SubmitRating() {
  const auto& save = SaveGame::Data();
  const int stars = _numStar + 1;
  Firebase_Analytics::Analytics_game_ratingit(stars);
  RattingAnalytics::instance->SendRattingAnalytics(save._Auth_ID, save._FB_ID, std::to_string(stars),
                                                   std::string(Trim(_inputReview->GetText())));
  ChangeRattingStage(RattingState::THANKS);
  // Four stars end with the thanks; five also open the store page.
  if (stars < kTopRating) return;
  Links::Open(platform::Config().storePageUrl);
  HudController::Instance->_varLike._state = HudController::varLikeConfig::kPageOpened;
}

// The like page ends here too, on its own panel.
void Dialog::ThankforRate() {
  // Set here too, since the method can be entered without ChangeRattingStage and the end of the
  // fade below tests it.
  _rattingState = RattingState::THANKS;
  SaveGame::Data().RatingState = -1;
  _strTitle->SetText(kRatingTitle);
  _rectRateStar->SetActive(true);
  _rectReview->SetActive(false);
  for (const Ref<ui::Button>& button : {_btYes, _btNo}) {
    button->SetClickable(false);
    FadeOut(button, kStageSeconds);
  }
  // Held by value for the callback, so that the text hidden now is the one shown later, even if
  // _dialog has changed by then. A panel without a text just gets the heart.
  const Ref<ui::Text> thanks = _dialog->_strDesc;
  if (thanks) thanks->SetActive(false);
  FadeOut(_btClick, kStageSeconds, [this, thanks] {
    // If the dialog has gone back to another stage during the fade, the thanks must not appear on
    // it.
    if (_rattingState != RattingState::THANKS) return;
    _btOut->SetActive(true);
    FadeIn(_thanksHeart, kStageSeconds);
    if (!thanks) return;
    thanks->SetText("Thanks for your feedback.");
    PlaceAt(thanks, 0, kThanksY);
    thanks->SetActive(true);
  });
}

}  // namespace vellora
