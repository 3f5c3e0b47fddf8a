/*
 * Keeps a list of attached views and forwards each clock and winner-rules call to every view in
 * attach order, except errors, which reach only the first view.
 */
#include "match/MatchViews.h"

#include <algorithm>

void TMatchViews::Attach(TMatchView& View) {
  // A view attached twice stays listed once, keeping its first place.
  if (std::find(FViews.begin(), FViews.end(), &View) == FViews.end()) FViews.push_back(&View);
}

// Detaching a view that is not attached does nothing.
void TMatchViews::Detach(TMatchView& View) { std::erase(FViews, &View); }

void TMatchViews::ForEach(const std::function<void(TMatchView&)>& Show) const {
  // A view may detach while it draws (a window closing): walk a copy.
  const std::vector<TMatchView*> Views = FViews;
  for (TMatchView* View : Views) Show(*View);
}

void TMatchViews::ShowJudgeLight(TSide Side, int32_t Judge, TColor Color) const {
  ForEach([&](TMatchView& View) { View.ShowJudgeLight(Side, Judge, Color); });
}

void TMatchViews::SetClockTime(double Seconds) {
  ForEach([&](TMatchView& View) { View.SetClockTime(Seconds); });
}
void TMatchViews::SetClockColor(TColor Color) {
  ForEach([&](TMatchView& View) { View.SetClockColor(Color); });
}
void TMatchViews::SetStateText(const QString& Text) {
  ForEach([&](TMatchView& View) { View.SetStateText(Text); });
}
void TMatchViews::SetStateColor(TColor Color) {
  ForEach([&](TMatchView& View) { View.SetStateColor(Color); });
}
void TMatchViews::SetPauseButtonCaption(const QString& Caption) {
  ForEach([&](TMatchView& View) { View.SetPauseButtonCaption(Caption); });
}
void TMatchViews::SetInjuryButtonCaption(const QString& Caption) {
  ForEach([&](TMatchView& View) { View.SetInjuryButtonCaption(Caption); });
}
void TMatchViews::ShowClockExists(bool ClockExists) {
  ForEach([&](TMatchView& View) { View.ShowClockExists(ClockExists); });
}

void TMatchViews::ShowWinner(TSide Winner, bool Lit) {
  ForEach([&](TMatchView& View) { View.ShowWinner(Winner, Lit); });
}

void TMatchViews::HideWinner() {
  ForEach([](TMatchView& View) { View.HideWinner(); });
}

void TMatchViews::ShowRoundsWon(int32_t RedRounds, int32_t BlueRounds) {
  ForEach([=](TMatchView& View) { View.ShowRoundsWon(RedRounds, BlueRounds); });
}

void TMatchViews::ShowError(const QString& Message) {
  // With no view attached the message is dropped; otherwise only the earliest attached view
  // decides how it is shown.
  if (!FViews.empty()) FViews.front()->ShowError(Message);
}
