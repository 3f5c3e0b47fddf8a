// The classic rules on their own: what a score, a penalty and a clock run's
// end decide, with the point gap, the point ceiling, disqualification and the
// sudden-death round all switched on.
#include <gtest/gtest.h>

#include "RulesTestHost.h"
#include "rules/RuleSet.h"

namespace {

struct TClassicCase {
  const char* Name;
  int32_t Red, Blue;
  double RedPenalty, BluePenalty;
  int32_t Round;
  bool SuddenDeathRound;
  TEvent Event;
  // What the rules did, in order, and where the match stands after it.
  const char* Actions;
  TWinner Winner;
  int32_t RoundAfter;
};

TSettings ClassicConfig() {
  TSettings Config;
  Config.Rules = QStringLiteral("Classic");
  Config.Rounds = 3;
  Config.DisqualifyPenalty = 4;
  Config.AutoCalcWinner = true;
  Config.UsePointGap = true;
  Config.PointGap = 7;
  Config.UsePointCeiling = true;
  Config.PointCeiling = 12;
  Config.UseSuddenDeath = true;
  Config.FirstToScore = true;
  Config.ResetScoreForSuddenDeath = true;
  return Config;
}

constexpr TWinner None = TWinner::None, Red = TWinner::Red, Blue = TWinner::Blue;
constexpr TEvent Score = TEvent::Score, Penalty = TEvent::Penalty, TimeUp = TEvent::TimeUp,
                 Stopped = TEvent::Stopped;

const TClassicCase Cases[] = {
    {"ScoresWithinTheLimitsDecideNothing", 5, 3, 0, 0, 1, false, Score, "", None, 1},
    {"ThePointGapWinsAndStopsTheClock", 10, 3, 0, 0, 1, false, Score, "point gap shown, stop clock",
     Red, 1},
    {"OwnPenaltiesNarrowTheGap", 10, 3, 1, 0, 1, false, Score, "", None, 1},
    {"ThePointCeilingWinsForTheLeader", 12, 8, 0, 0, 2, false, Score,
     "point ceiling shown, stop clock", Red, 2},
    {"ALevelCeilingDecidesNothing", 12, 12, 0, 0, 2, false, Score, "", None, 2},
    {"PenaltiesUpToTheLimitDisqualify", 0, 0, 0, 4, 1, false, Penalty, "stop clock", Red, 1},
    {"HalfPenaltiesShortOfTheLimitDoNot", 0, 0, 3.5, 0, 1, false, Penalty, "", None, 1},
    {"TheFirstLeadEndsTheSuddenDeathRound", 1, 0, 0, 0, 4, true, Score, "stop clock", None, 4},
    {"AHalfPenaltyIsNoLeadInSuddenDeath", 0, 0, 0, 0.5, 4, true, Penalty, "", None, 4},
    {"TimeUpMovesToTheNextRound", 5, 3, 0, 0, 1, false, TimeUp,
     "round colour, time cleared, next round", None, 2},
    {"TimeUpInTheLastRoundNamesTheLeader", 5, 3, 0, 0.5, 3, false, TimeUp,
     "round colour, time cleared", Red, 3},
    {"WholePenaltiesCountForTheOpponent", 4, 5, 0, 2, 3, false, TimeUp,
     "round colour, time cleared", Red, 3},
    {"ALevelLastRoundOpensTheSuddenDeathRound", 4, 4, 0.5, 0, 3, false, TimeUp,
     "round colour, time cleared, next round, sudden death", None, 4},
    {"AStopKeepsTheRound", 5, 3, 0, 0, 2, false, Stopped, "relight", None, 2},
    {"AStopWithADisqualifyingTotalNamesTheWinner", 5, 3, 4, 0, 2, false, Stopped, "relight", Blue,
     2},
    {"AStoppedSuddenDeathRoundGoesToTheExactLeader", 2, 1, 0, 0, 4, true, Stopped,
     "round colour, time cleared", Red, 4},
};

class ClassicRulesTest : public testing::TestWithParam<TClassicCase> {};

TEST_P(ClassicRulesTest, DecidesTheRoundAndTheMatch) {
  const TClassicCase& Case = GetParam();
  const TSettings Config = ClassicConfig();
  TRulesTestHost Host(Config);
  Host.Mgr.SetRound(Case.Round);
  Host.Mgr.SetRedScore(Case.Red);
  Host.Mgr.SetBlueScore(Case.Blue);
  Host.Mgr.SetRedPenalty(Case.RedPenalty);
  Host.Mgr.SetBluePenalty(Case.BluePenalty);
  Host.SuddenDeath = Case.SuddenDeathRound;
  Raise(RuleSetOf(Config), Host, Case.Event);
  EXPECT_EQ(Host.Actions.join(QStringLiteral(", ")).toStdString(), Case.Actions);
  EXPECT_EQ(Host.Mgr.Winner(), Case.Winner);
  EXPECT_EQ(Host.Mgr.Round(), Case.RoundAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassicRulesTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TClassicCase>& Info) {
                           return std::string(Info.param.Name);
                         });

// The sudden-death round starts from nothing when the settings say so.
TEST(ClassicRulesSuddenDeathTest, TheScoresStartAgainWhenTheSettingsSaySo) {
  for (const bool Reset : {true, false}) {
    TSettings Config = ClassicConfig();
    Config.ResetScoreForSuddenDeath = Reset;
    TRulesTestHost Host(Config);
    Host.Mgr.SetRound(3);
    Host.Mgr.SetRedScore(4);
    Host.Mgr.SetBlueScore(4);
    RuleSetOf(Config).RunEnded(Host, true);
    ASSERT_TRUE(Host.SuddenDeath);
    EXPECT_EQ(Host.Mgr.RedScore(), Reset ? 0 : 4);
    EXPECT_EQ(Host.Mgr.BlueScore(), Reset ? 0 : 4);
  }
}

// Without the automatic winner the last round's end leaves the decision to
// the operator.
TEST(ClassicRulesSuddenDeathTest, NoWinnerIsNamedWithoutTheAutomaticDecision) {
  TSettings Config = ClassicConfig();
  Config.AutoCalcWinner = false;
  TRulesTestHost Host(Config);
  Host.Mgr.SetRound(3);
  Host.Mgr.SetRedScore(6);
  RuleSetOf(Config).RunEnded(Host, true);
  EXPECT_EQ(Host.Mgr.Winner(), TWinner::None);
  EXPECT_FALSE(Host.SuddenDeath);
}

// A point is taken back one at a time; at 0 nothing is taken, but the score
// is still written. The technique keys score nothing and no technique is kept.
TEST(ClassicRulesTechniqueTest, APointIsAPoint) {
  const TSettings Config = ClassicConfig();
  const TRuleSet& Rules = RuleSetOf(Config);
  TBestOfThree Rounds;
  Rules.CountTechnique(Rounds, TSide::Red, 1);
  EXPECT_EQ(Rounds.PointsOf(TSide::Red, 1), 0);
  EXPECT_EQ(Rules.TakeBackTechnique(Rounds, TSide::Red, 3), 1);
  EXPECT_EQ(Rules.TakeBackTechnique(Rounds, TSide::Red, 0), 0);
  EXPECT_EQ(Rules.MaxTechniquePoints(), 0);
}

}  // namespace
