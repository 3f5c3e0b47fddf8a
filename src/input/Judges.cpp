/*
 * Builds the judge list and binds each judge to a pad. SeatAtPad looks up the pad's button for
 * each configured vote number, and BuildJudges seats the pads in order, up to MaxJudges, each with
 * the lights of its position.
 */
#include "input/Judges.h"

#include <algorithm>

#include "input/GamepadDevices.h"
#include "model/Settings.h"

TJudge& TJudgeList::Add() {
  FJudges.push_back(std::make_unique<TJudge>());
  return *FJudges.back();
}

void SeatAtPad(TJudge& Judge, TMyJoyStick& Pad, const TVoteButtonNumbers& Numbers) {
  Judge.JoyStick = &Pad;
  for (size_t Vote = 0; Vote < VoteButtons.size(); ++Vote) {
    // Each vote is looked up on its own, so the result depends only on that vote's configured
    // number.
    Judge.Votes[Vote] = Pad.Buttons.FindButton(Numbers[Vote]);
  }
}

void BuildJudges(TJudgeList& Judges, TSysJoySticks& JoySticks, const TSettings& Config,
                 const TJudgeLights& RedLights, const TJudgeLights& BlueLights) {
  const auto Pads = JoySticks.LockList();
  // Pads past MaxJudges get no judge here.
  const int32_t Count = std::min(Pads.Count(), MaxJudges);
  for (int32_t Index = 0; Index < Count; ++Index) {
    TMyJoyStick& Pad = Pads[Index];
    TJudge& Judge = Judges.Add();
    SeatAtPad(Judge, Pad, Config.VoteButtonNumbers);
    Judge.RedIndicator = RedLights[static_cast<size_t>(Index)];
    Judge.BlueIndicator = BlueLights[static_cast<size_t>(Index)];
  }
}
