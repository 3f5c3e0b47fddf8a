// The rule sets as the rest of the program sees them: which one the Rules
// key names, and what each answers about rounds, penalties and votes.
#include <gtest/gtest.h>

#include "RulesTestHost.h"
#include "model/Settings.h"
#include "rules/RuleSet.h"

namespace {

// One stored Rules value and the rule-set name RuleSetOf should give for it.
struct TNameCase {
  const char* Stored;
  const char* RuleSet;
};

// Names are read without regard to case or surrounding blanks; anything
// else, an empty key included, reads as the classic rules.
TEST(RuleSetOfTest, TheRulesKeyChoosesTheRuleSet) {
  const TNameCase Cases[] = {
      {"Classic", "Classic"},
      {"BestOfThree", "BestOfThree"},
      {"bestofthree", "BestOfThree"},
      {"  BESTOFTHREE ", "BestOfThree"},
      {"", "Classic"},
      {"Best of three", "Classic"},
      {"Olympic", "Classic"},
  };
  for (const TNameCase& Case : Cases) {
    TSettings Config;
    Config.Rules = QString::fromLatin1(Case.Stored);
    // Streaming the stored value names the failing case in the message.
    EXPECT_EQ(RuleSetOf(Config).Name(), QLatin1String(Case.RuleSet)) << Case.Stored;
  }
}

TEST(RuleSetOfTest, EveryRuleSetIsChosenByItsOwnName) {
  const QStringList Names = RuleSetNames();
  // The list is checked in order: Classic first, then BestOfThree.
  EXPECT_EQ(Names, (QStringList{QStringLiteral("Classic"), QStringLiteral("BestOfThree")}));
  for (const QString& Name : Names) {
    TSettings Config;
    Config.Rules = Name;
    EXPECT_EQ(RuleSetOf(Config).Name(), Name);
  }
}

// Four settings go in; eight answers come out. Some answers may follow the settings and some are
// fixed by the rule set.
struct TAnswersCase {
  const char* Rules;
  // The settings the answers may follow.
  int32_t Rounds;
  bool UseSuddenDeath;
  bool UsePenaltyIncrement;
  bool ShowTotalPenalty;
  // What the rule set answers.
  int32_t RoundCount;
  bool SuddenDeath;
  bool PenaltyIncrement;
  bool ShowPenaltyTotal;
  bool HalfPenalties;
  bool ScoresEachRound;
  int32_t MaxVotePoints;
  int32_t MaxTechniquePoints;
};

class RuleSetAnswers : public testing::TestWithParam<TAnswersCase> {};

// For example, BestOfThree with Rounds 5 and UseSuddenDeath on still answers 3 rounds and no
// sudden death, while Classic answers 5 rounds and follows UseSuddenDeath.
TEST_P(RuleSetAnswers, FollowTheSettingsOnlyWhereTheRulesLeaveItOpen) {
  const TAnswersCase& Case = GetParam();
  TSettings Config;
  Config.Rules = QString::fromLatin1(Case.Rules);
  Config.Rounds = Case.Rounds;
  Config.UseSuddenDeath = Case.UseSuddenDeath;
  Config.UsePenaltyIncrement = Case.UsePenaltyIncrement;
  Config.ShowTotalPenalty = Case.ShowTotalPenalty;
  const TRuleSet& Rules = RuleSetOf(Config);
  EXPECT_EQ(Rules.RoundCount(Config), Case.RoundCount);
  EXPECT_EQ(Rules.SuddenDeath(Config), Case.SuddenDeath);
  EXPECT_EQ(Rules.PenaltyIncrement(Config), Case.PenaltyIncrement);
  EXPECT_EQ(Rules.ShowPenaltyTotal(Config), Case.ShowPenaltyTotal);
  EXPECT_EQ(Rules.HalfPenalties(), Case.HalfPenalties);
  EXPECT_EQ(Rules.ScoresEachRound(), Case.ScoresEachRound);
  EXPECT_EQ(Rules.MaxVotePoints(), Case.MaxVotePoints);
  EXPECT_EQ(Rules.MaxTechniquePoints(), Case.MaxTechniquePoints);
}

// Classic copies Rounds, UseSuddenDeath, UsePenaltyIncrement and ShowTotalPenalty into its
// answers, allows half penalties, caps votes at 3 and has no technique points. BestOfThree answers
// 3, false, true and true whatever the settings, scores each round and caps votes and techniques
// at 5.
INSTANTIATE_TEST_SUITE_P(RuleSets, RuleSetAnswers,
                         testing::Values(TAnswersCase{"Classic", 3, true, false, true, 3, true,
                                                      false, true, true, false, 3, 0},
                                         TAnswersCase{"Classic", 5, false, true, false, 5, false,
                                                      true, false, true, false, 3, 0},
                                         TAnswersCase{"BestOfThree", 5, true, false, false, 3,
                                                      false, true, true, false, true, 5, 5},
                                         TAnswersCase{"BestOfThree", 1, false, true, true, 3, false,
                                                      true, true, false, true, 5, 5}));

// A round's start and an interrupted match taken up set the manager's
// penalty counting to the rule set's.
TEST(RuleSetPenaltyCountingTest, StartAndResumeSetTheManagersCounting) {
  const struct {
    const char* Rules;
    bool UsePenaltyIncrement;
    bool ShowTotalPenalty;
  } Cases[] = {{"Classic", true, false}, {"Classic", false, true}, {"BestOfThree", false, false}};
  for (const auto& Case : Cases) {
    TSettings Config;
    Config.Rules = QString::fromLatin1(Case.Rules);
    Config.UsePenaltyIncrement = Case.UsePenaltyIncrement;
    Config.ShowTotalPenalty = Case.ShowTotalPenalty;
    const TRuleSet& Rules = RuleSetOf(Config);
    for (const bool Resume : {false, true}) {
      // Each pass builds a new host, so the start pass and the resume pass do not share manager
      // state.
      TRulesTestHost Host(Config);
      // The manager starts with the opposite of each answer, so the checks pass only if the call
      // under test wrote the value.
      Host.Mgr.SetPenaltyIncrement(!Rules.PenaltyIncrement(Config));
      Host.Mgr.SetShowPenaltyTotal(!Rules.ShowPenaltyTotal(Config));
      if (Resume) {
        // Resuming with no decided rounds still has to set the penalty counting.
        Rules.ResumeRounds(Host, {}, false);
      } else {
        EXPECT_TRUE(Rules.StartRound(Host));
      }
      EXPECT_EQ(Host.Mgr.PenaltyIncrement(), Rules.PenaltyIncrement(Config)) << Case.Rules;
      EXPECT_EQ(Host.Mgr.ShowPenaltyTotal(), Rules.ShowPenaltyTotal(Config)) << Case.Rules;
    }
  }
}

}  // namespace
