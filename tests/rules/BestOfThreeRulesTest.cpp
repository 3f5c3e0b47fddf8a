// The best-of-three rules on their own: what a technique, a gam-jeom, the
// break and a clock run's end decide about the round and the match.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "RulesTestHost.h"
#include "rules/RuleSet.h"

namespace {

struct TBestOfThreeCase {
  const char* Name;
  // The winners of the rounds decided before this one.
  std::vector<TWinner> Decided;
  // This round's techniques and gam-jeoms.
  std::vector<int32_t> Red, Blue;
  int32_t RedGamJeoms, BlueGamJeoms;
  bool Clock;
  std::optional<TSide> Referee;
  TEvent Event;
  // What the rules did, in order, and where the match stands after it.
  const char* Actions;
  int32_t RedRounds, BlueRounds;
  // The match's winner on the manager, once named.
  TWinner Winner;
  int32_t RoundAfter;
};

TSettings BestOfThreeConfig() {
  TSettings Config;
  Config.Rules = QStringLiteral("BestOfThree");
  Config.GamJeomLimit = 5;
  Config.RoundPointGap = 12;
  // Settings of the classic rules, which these rules never follow.
  Config.Rounds = 5;
  Config.UseSuddenDeath = true;
  Config.UsePointGap = true;
  Config.PointGap = 1;
  Config.DisqualifyPenalty = 1;
  return Config;
}

constexpr TWinner None = TWinner::None, Red = TWinner::Red, Blue = TWinner::Blue;
constexpr TEvent Score = TEvent::Score, Penalty = TEvent::Penalty, Break = TEvent::Break,
                 TimeUp = TEvent::TimeUp, Stopped = TEvent::Stopped;

const TBestOfThreeCase Cases[] = {
    {"ScoresShortOfTheGapDecideNothing", {}, {3, 2}, {1}, 0, 4, true, {}, Score, "", 0, 0, None, 1},
    {"ThePointGapWinsTheRoundAndStopsTheClock",
     {},
     {5, 5, 2},
     {},
     0,
     0,
     true,
     {},
     Score,
     "point gap shown, round 1 to red by point gap, stop clock",
     1,
     0,
     None,
     1},
    {"GamJeomsCountInTheGap",
     {},
     {5, 5},
     {},
     0,
     2,
     true,
     {},
     Penalty,
     "point gap shown, round 1 to red by point gap, stop clock",
     1,
     0,
     None,
     1},
    {"TheGamJeomLimitLosesTheRound",
     {},
     {3},
     {},
     5,
     0,
     true,
     {},
     Penalty,
     "round 1 to blue by gam-jeoms, stop clock",
     0,
     1,
     None,
     1},
    {"ALimitWithNoClockEndsTheMatchOnTheSecondRoundWon",
     {Blue},
     {},
     {5, 4, 3},
     0,
     0,
     false,
     {},
     Score,
     "point gap shown, round 2 to blue by point gap",
     0,
     2,
     Blue,
     2},
    {"ALimitWithNoClockOpensTheNextRound",
     {},
     {5, 4, 3},
     {},
     0,
     0,
     false,
     {},
     Score,
     "point gap shown, round 1 to red by point gap, next round",
     1,
     0,
     None,
     2},
    {"AtTheBreakTheHigherScoreWins",
     {},
     {2},
     {1},
     0,
     0,
     true,
     {},
     Break,
     "round 1 to red by score",
     1,
     0,
     None,
     1},
    {"ASecondRoundWonEndsTheMatchAtTheBreak",
     {Red},
     {2},
     {1},
     0,
     0,
     true,
     {},
     Break,
     "round 2 to red by score, stop clock",
     2,
     0,
     None,
     2},
    {"ATieGoesToTurningKicks",
     {},
     {4, 1},
     {3, 2},
     0,
     0,
     true,
     {},
     TimeUp,
     "round 1 to red by turning kicks, round colour, time cleared, next round",
     1,
     0,
     None,
     2},
    {"ThenToHeadKicks",
     {},
     {2, 1},
     {3},
     0,
     0,
     true,
     {},
     TimeUp,
     "round 1 to blue by head kicks, round colour, time cleared, next round",
     0,
     1,
     None,
     2},
    {"ThenToBodyKicks",
     {},
     {1, 1},
     {2},
     0,
     0,
     true,
     {},
     TimeUp,
     "round 1 to blue by body kicks, round colour, time cleared, next round",
     0,
     1,
     None,
     2},
    {"AFullTieGoesToTheReferee",
     {Red},
     {1},
     {1},
     0,
     0,
     true,
     TSide::Blue,
     TimeUp,
     "referee asked, round 2 to blue by referee, round colour, time cleared, next round",
     1,
     1,
     None,
     3},
    {"AFullTieWithNoRefereeStaysUndecided",
     {},
     {1},
     {1},
     0,
     0,
     true,
     {},
     TimeUp,
     "referee asked, round colour",
     0,
     0,
     None,
     1},
    {"TheDecidingRoundsEndNamesTheMatchWinner",
     {Blue, Red},
     {},
     {2},
     0,
     0,
     true,
     {},
     TimeUp,
     "round 3 to blue by score, round colour, time cleared",
     1,
     2,
     Blue,
     3},
    {"AStopKeepsTheRoundAndItsScores",
     {},
     {3},
     {},
     0,
     0,
     true,
     {},
     Stopped,
     "round colour",
     0,
     0,
     None,
     1},
};

class BestOfThreeRulesTest : public testing::TestWithParam<TBestOfThreeCase> {};

// The host as the case finds it: the decided rounds, this round's
// techniques on the manager and in the tally, its gam-jeoms as penalties.
void Prepare(TRulesTestHost& Host, const TRuleSet& Rules, const TBestOfThreeCase& Case) {
  std::vector<TBestOfThree::TRoundRecord> Decided;
  for (const TWinner Winner : Case.Decided)
    Decided.push_back({static_cast<int32_t>(Decided.size()) + 1, {Winner, TRoundReason::Score}});
  Host.BestOfThree.Restore(Decided, false);
  Host.Mgr.SetRound(static_cast<int32_t>(Decided.size()) + 1);
  for (const TSide Side : {TSide::Red, TSide::Blue}) {
    int32_t Score = 0;
    for (const int32_t Points : Side == TSide::Red ? Case.Red : Case.Blue) {
      Rules.CountTechnique(Host.BestOfThree, Side, Points);
      Score += Points;
    }
    if (Side == TSide::Red) {
      Host.Mgr.SetRedScore(Score);
      Host.Mgr.SetRedPenalty(Case.RedGamJeoms);
    } else {
      Host.Mgr.SetBlueScore(Score);
      Host.Mgr.SetBluePenalty(Case.BlueGamJeoms);
    }
  }
  Host.Clock = Case.Clock;
  Host.Referee = Case.Referee;
}

TEST_P(BestOfThreeRulesTest, DecidesTheRoundAndTheMatch) {
  const TBestOfThreeCase& Case = GetParam();
  const TSettings Config = BestOfThreeConfig();
  const TRuleSet& Rules = RuleSetOf(Config);
  TRulesTestHost Host(Config);
  Prepare(Host, Rules, Case);
  Raise(Rules, Host, Case.Event);
  EXPECT_EQ(Host.Actions.join(QStringLiteral(", ")).toStdString(), Case.Actions);
  EXPECT_EQ(Host.BestOfThree.RoundsWon(TSide::Red), Case.RedRounds);
  EXPECT_EQ(Host.BestOfThree.RoundsWon(TSide::Blue), Case.BlueRounds);
  EXPECT_EQ(Host.Mgr.Winner(), Case.Winner);
  EXPECT_EQ(Host.Mgr.Round(), Case.RoundAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, BestOfThreeRulesTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TBestOfThreeCase>& Info) {
                           return std::string(Info.param.Name);
                         });

class BestOfThreeRulesHost : public testing::Test {
 protected:
  const TSettings Config = BestOfThreeConfig();
  const TRuleSet& Rules = RuleSetOf(Config);
  TRulesTestHost Host{Config};
};

// A decided round's scores stay on the board until the next round starts;
// then it starts from nothing.
TEST_F(BestOfThreeRulesHost, TheRoundAfterADecidedOneStartsFromNothing) {
  Rules.CountTechnique(Host.BestOfThree, TSide::Red, 3);
  Host.Mgr.SetRedScore(3);
  Host.Mgr.SetBluePenalty(1);
  Host.BestOfThree.RecordRound(1, {TWinner::Red, TRoundReason::Score});
  EXPECT_TRUE(Rules.StartRound(Host));
  EXPECT_FALSE(Host.BestOfThree.RoundDecided());
  EXPECT_EQ(Host.BestOfThree.PointsOf(TSide::Red, 3), 0);
  EXPECT_EQ(Host.Mgr.RedScore(), 0);
  EXPECT_EQ(Host.Mgr.BluePenalty(), 0);
  EXPECT_EQ(Host.BestOfThree.RoundsWon(TSide::Red), 1);
}

// A round still under way keeps its techniques when the clock starts again.
TEST_F(BestOfThreeRulesHost, ARestartedRoundKeepsItsTechniques) {
  Rules.CountTechnique(Host.BestOfThree, TSide::Blue, 2);
  Host.Mgr.SetBlueScore(2);
  EXPECT_TRUE(Rules.StartRound(Host));
  EXPECT_EQ(Host.BestOfThree.PointsOf(TSide::Blue, 2), 2);
  EXPECT_EQ(Host.Mgr.BlueScore(), 2);
}

// A decided match starts again only with a new game, which forgets its rounds.
TEST_F(BestOfThreeRulesHost, ADecidedMatchStartsAgainOnlyWithANewGame) {
  Host.BestOfThree.Restore(
      {{1, {TWinner::Blue, TRoundReason::Score}}, {2, {TWinner::Blue, TRoundReason::PointGap}}},
      false);
  Host.Mgr.SetBlueScore(4);
  EXPECT_FALSE(Rules.StartRound(Host));
  EXPECT_EQ(Host.Mgr.BlueScore(), 4);
  Rules.NewGame(Host);
  EXPECT_EQ(Host.Actions.join(QStringLiteral(", ")).toStdString(), "rounds won 0-0");
  EXPECT_TRUE(Rules.StartRound(Host));
}

// Once a round is decided, nothing more decides it until the next starts.
TEST_F(BestOfThreeRulesHost, ADecidedRoundIsDecidedOnce) {
  Host.BestOfThree.RecordRound(1, {TWinner::Red, TRoundReason::Score});
  Host.Mgr.SetBluePenalty(5);
  Rules.PenaltyChanged(Host);
  Rules.BreakStarted(Host);
  EXPECT_TRUE(Host.Actions.isEmpty()) << Host.Actions.join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(Host.BestOfThree.Rounds().size(), 1u);
}

// Techniques come back last first, each with its own points.
TEST_F(BestOfThreeRulesHost, TechniquesComeBackLastFirst) {
  Rules.CountTechnique(Host.BestOfThree, TSide::Red, 2);
  Rules.CountTechnique(Host.BestOfThree, TSide::Red, 5);
  EXPECT_EQ(Rules.TakeBackTechnique(Host.BestOfThree, TSide::Red, 7), 5);
  EXPECT_EQ(Rules.TakeBackTechnique(Host.BestOfThree, TSide::Blue, 7), std::nullopt);
  EXPECT_EQ(Rules.TakeBackTechnique(Host.BestOfThree, TSide::Red, 2), 2);
  EXPECT_EQ(Rules.TakeBackTechnique(Host.BestOfThree, TSide::Red, 0), std::nullopt);
}

// An interrupted match goes on with its decided rounds on the board.
TEST_F(BestOfThreeRulesHost, ResumedRoundsAreShown) {
  Rules.ResumeRounds(Host, {{1, {TWinner::Red, TRoundReason::Referee}}}, true);
  EXPECT_TRUE(Host.BestOfThree.RoundDecided());
  EXPECT_EQ(Host.Actions.join(QStringLiteral(", ")).toStdString(), "rounds won 1-0");
}

}  // namespace
