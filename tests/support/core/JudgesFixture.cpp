/*
 * Sets up and tears down the judges fixture. The program folder and the fake sound player are
 * installed on construction and withdrawn on destruction. BuildJudgesAndScoring wires the
 * joysticks, judges, vote check and gamepad source in order, because each needs the one before it.
 */
#include "support/core/JudgesFixture.h"

#include "platform/ProgramDir.h"

TJudgesFixture::TJudgesFixture() {
  EXPECT_TRUE(FDir.isValid());
  SetProgramDirForTest(FDir.path());
  Config.LoadConfig();
  SetSoundPlayer(&Sound);
}

TJudgesFixture::~TJudgesFixture() {
  SetSoundPlayer(nullptr);
  SetProgramDirForTest(QString());
}

TJudgeLights TJudgesFixture::RedLightsOfJudges() {
  return {&RedLights[0], &RedLights[1], &RedLights[2], &RedLights[3]};
}

TJudgeLights TJudgesFixture::BlueLightsOfJudges() {
  return {&BlueLights[0], &BlueLights[1], &BlueLights[2], &BlueLights[3]};
}

void TJudgesFixture::BuildJudgesAndScoring(TJoystickApi& Api) {
  JoySticks.emplace(Api);
  BuildJudges(Judges, *JoySticks, Config, RedLightsOfJudges(), BlueLightsOfJudges());
  Scoring.emplace(
      Judges, Mgr, HandSet, Config, [] { return true; }, PlayCue);
  Gamepads.emplace(Judges);
  Scoring->AddSource(*Gamepads);
}

void TJudgesFixture::PollAndCheck() {
  JoySticks->Poll();
  Scoring->CheckJudgeVotes();
}
