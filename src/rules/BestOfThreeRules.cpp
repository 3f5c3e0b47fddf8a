#include "rules/BestOfThreeRules.h"

#include <cmath>

#include "model/ScoreKeeper.h"
#include "model/Settings.h"
#include "platform/Logging.h"
#include "rules/RulesHost.h"

namespace {

// Gam-jeoms are whole; the manager keeps them as penalty totals.
int32_t GamJeoms(double PenaltyTotal) {
  return static_cast<int32_t>(std::trunc(PenaltyTotal + 0.1));
}

TRoundScores RoundScores(const TScoreKeeper& ScoreMgr) {
  return {ScoreMgr.RedScore(), ScoreMgr.BlueScore(), GamJeoms(ScoreMgr.RedPenalty()),
          GamJeoms(ScoreMgr.BluePenalty())};
}

}  // namespace

QString TBestOfThreeRules::Name() const { return QStringLiteral("BestOfThree"); }

int32_t TBestOfThreeRules::RoundCount(const TSettings&) const { return TBestOfThree::MaxRounds; }

int32_t TBestOfThreeRules::MaxVotePoints() const { return TBestOfThree::MaxTechniquePoints; }

int32_t TBestOfThreeRules::MaxTechniquePoints() const { return TBestOfThree::MaxTechniquePoints; }

void TBestOfThreeRules::CountTechnique(TBestOfThree& Rounds, TSide Side, int32_t Points) const {
  Rounds.AddTechnique(Side, Points);
}

std::optional<int32_t> TBestOfThreeRules::TakeBackTechnique(TBestOfThree& Rounds, TSide Side,
                                                            int32_t) const {
  const int32_t Points = Rounds.TakeBackTechnique(Side);
  if (Points == 0) return std::nullopt;
  return Points;
}

void TBestOfThreeRules::NewGame(TRulesHost& Host) const {
  Host.Rounds().NewMatch();
  ApplyPenaltyCounting(Host);
  Host.ShowRoundsWon();
}

// A decided match starts again only with a new game. The round after a
// decided one starts from nothing; its scores are cleared only now, so the
// board keeps the decided round's until then.
bool TBestOfThreeRules::StartRound(TRulesHost& Host) const {
  TBestOfThree& Rounds = Host.Rounds();
  if (Rounds.MatchWinner() != TWinner::None) return false;
  ApplyPenaltyCounting(Host);
  if (!Rounds.RoundDecided()) return true;
  Rounds.StartNextRound();
  Host.ScoreMgr().ResetScores();
  return true;
}

void TBestOfThreeRules::ScoreChanged(TRulesHost& Host) const { CheckRoundLimits(Host); }

void TBestOfThreeRules::PenaltyChanged(TRulesHost& Host) const { CheckRoundLimits(Host); }

// Two rounds won: no break, the match is over.
void TBestOfThreeRules::BreakStarted(TRulesHost& Host) const {
  EndRoundOnTime(Host);
  if (Host.Rounds().MatchWinner() != TWinner::None) Host.StopClock();
}

// A run stopped before its round was decided keeps the round and the time
// shown, as under the classic rules.
void TBestOfThreeRules::RunEnded(TRulesHost& Host, bool TimeUp) const {
  if (TimeUp) EndRoundOnTime(Host);
  Host.ShowClockInRoundColor();
  if (!Host.Rounds().RoundDecided()) return;
  Host.ClearRoundTime();
  MoveMatchOn(Host);
}

void TBestOfThreeRules::ResumeRounds(TRulesHost& Host,
                                     const std::vector<TBestOfThree::TRoundRecord>& Rounds,
                                     bool RoundDecided) const {
  Host.Rounds().Restore(Rounds, RoundDecided);
  ApplyPenaltyCounting(Host);
  Host.ShowRoundsWon();
}

// After every score and gam-jeom: the point gap wins the round, the
// gam-jeom limit loses it, both at once.
void TBestOfThreeRules::CheckRoundLimits(TRulesHost& Host) {
  const TBestOfThree& Rounds = Host.Rounds();
  if (Rounds.RoundDecided() || Rounds.MatchWinner() != TWinner::None) return;
  const TSettings& Config = Host.Config();
  const TRoundResult Result = TBestOfThree::CheckLimits(
      RoundScores(Host.ScoreMgr()),
      {.PointGap = Config.RoundPointGap, .GamJeomLimit = Config.GamJeomLimit});
  if (Result.Winner == TWinner::None) return;
  // The decided state first: its state text then gives way to the round's winner.
  if (Result.Reason == TRoundReason::PointGap) Host.ShowLimitReached(TLimit::PointGap);
  DecideRound(Host, Result);
  if (Host.ClockExists()) {
    Host.StopClock();
  } else {
    // Entered with no clock running: no run's end will move the match on.
    MoveMatchOn(Host);
  }
  Host.UpdateCommands();
}

// The round's time is up: the score, the tie-breaks, then the referee.
void TBestOfThreeRules::EndRoundOnTime(TRulesHost& Host) {
  if (Host.Rounds().RoundDecided()) return;
  const int32_t Round = Host.ScoreMgr().Round();
  TRoundResult Result = Host.Rounds().DecideByScore(RoundScores(Host.ScoreMgr()));
  if (Result.Winner == TWinner::None) {
    const std::optional<TSide> Referee = Host.RefereeDecision(Round);
    if (!Referee) {
      qCWarning(LogRules) << "round" << Round << "tied after every tie-break and no referee to ask";
      return;
    }
    Result.Winner = WinnerOf(*Referee);
  }
  DecideRound(Host, Result);
}

void TBestOfThreeRules::DecideRound(TRulesHost& Host, const TRoundResult& Result) {
  const int32_t Round = Host.ScoreMgr().Round();
  Host.Rounds().RecordRound(Round, Result);
  Host.RoundDecided(Round, Result);
}

// The match's winner once a side has two rounds, else the next round.
void TBestOfThreeRules::MoveMatchOn(TRulesHost& Host) {
  const TWinner Winner = Host.Rounds().MatchWinner();
  if (Winner != TWinner::None) {
    Host.ScoreMgr().SetWinner(Winner);
    return;
  }
  Host.NextRound();
}
