/*
 * Tests the end-of-match rules, starting with the pure LeadingSide and ScoresDiffer functions on
 * TMatchScores. Through the RoundFlowTest fixture's Config, Mgr, Flow, View and Time, it then
 * checks how the score keeper picks a winner from a penalty limit, a retirement, a point gap, a
 * point ceiling or the first whole point of a sudden-death round. The rules are expected to run
 * again on each score or penalty write, so any setter can make a winner appear or clear one.
 * Further tests cover the WINNER record line, the blinking winner display, the clock stopping once
 * a rule decides, and a stop restoring a disqualification that starting a round had cleared.
 */
#include <gmock/gmock.h>

#include "RoundFlowFixture.h"
#include "rules/MatchTotals.h"

using testing::Each;
using testing::Ne;

namespace {

// Short aliases keep the case tables below readable.
constexpr TWinner None = TWinner::None;
constexpr TWinner Blue = TWinner::Blue;
constexpr TWinner Red = TWinner::Red;

}  // namespace

// R and B are the scores, RP and BP are each side's penalties, and Leader is the side expected to
// lead.
struct TLeadCase {
  double R, B, RP, BP;
  bool ExactPoints;
  TWinner Leader;
};

// The end-of-match decision: whole-point totals, or exact points in the
// sudden-death round; a side's penalties count for the other side.
TEST(MatchTotalsTest, LeadingSideDecidesTheEndOfAMatch) {
  // In whole points, blue's 1.0 penalty gives red a one-point lead at 5 against 5, and red's 1.5
  // penalty hands blue the lead at 2 against 2.
  const TLeadCase Cases[] = {
      {5, 5, 0, 0.5, false, None},  // half a point is dropped
      {5, 5, 0, 1.0, false, Red},  {3, 2, 0, 0.5, false, Red}, {2, 2, 0, 0.5, false, None},
      {2, 2, 1.5, 0, false, Blue}, {0, 0, 0, 0.5, true, None}, {0, 0, 0, 1.0, true, Red},
      {0, 1, 0, 0, true, Blue},    {1, 0, 0.5, 0, true, None}, {0, 0, 1.5, 0, true, Blue},
      {7, 7, 0, 0, false, None},   {7, 7, 0, 0, true, None},
  };
  for (const TLeadCase& Case : Cases) {
    const TMatchScores Scores{Case.R, Case.B, Case.RP, Case.BP};
    EXPECT_EQ(LeadingSide(Scores, Case.ExactPoints), Case.Leader)
        << Case.R << ":" << Case.B << " penalties " << Case.RP << ":" << Case.BP
        << (Case.ExactPoints ? " exact" : " whole");
    // ScoresDiffer is expected to hold exactly when LeadingSide names a side.
    EXPECT_EQ(ScoresDiffer(Scores, Case.ExactPoints), Case.Leader != None);
  }
}

struct TDisqualifyCase {
  double Limit, RP, BP;
  TWinner Winner;
};

// Adds nothing to RoundFlowTest; it only names this group of tests.
class WinnerRulesTest : public RoundFlowTest {};

TEST_F(WinnerRulesTest, APenaltyTotalAtTheLimitDisqualifies) {
  const TDisqualifyCase Cases[] = {
      {4, 0, 3.5, None},   {4, 0, 4, Red},  {4, 4, 0, Blue}, {4, 4, 4, Red},  // blue first
      {4, 3.5, 3.5, None}, {4, 5, 0, Blue}, {0, 0, 0, Red},  // a limit of 0 is always reached
      {0.25, 0, 0.2, Red},                                   // round(2.5) is 2: halves go to even
  };
  for (const TDisqualifyCase& Case : Cases) {
    // Nothing is reset between cases, so each row also checks that a penalty write re-evaluates
    // the limit. For example, the row at 3.5 and 3.5 follows one where red had won, and it expects
    // the winner to be cleared.
    Config.DisqualifyPenalty = Case.Limit;
    Mgr.SetRedPenalty(Case.RP);
    Mgr.SetBluePenalty(Case.BP);
    EXPECT_EQ(Mgr.Winner(), Case.Winner)
        << "limit " << Case.Limit << " penalties " << Case.RP << ":" << Case.BP;
  }
}

TEST_F(WinnerRulesTest, TakingTheDisqualifyingHalfPenaltyBackClearsTheWinner) {
  Mgr.SetBluePenalty(3.5);
  EXPECT_EQ(Mgr.Winner(), None);
  Mgr.SetBluePenalty(4.0);
  EXPECT_EQ(Mgr.Winner(), Red);
  Mgr.SetBluePenalty(3.5);
  EXPECT_EQ(Mgr.Winner(), None);
  // Clearing the winner is also expected to empty the board's winner text.
  EXPECT_TRUE(View.Board.Winner.isEmpty()) << "the blink has stopped";
}

TEST_F(WinnerRulesTest, APenaltyChangeClearsARetirementUnlessARuleDecidesAgain) {
  Mgr.SetRedScore(10);
  Mgr.SetBlueScore(3);
  Flow->Retire(TSide::Red);
  EXPECT_EQ(Mgr.Winner(), Blue);
  Mgr.SetRedPenalty(0.5);
  EXPECT_EQ(Mgr.Winner(), None);

  Config.UsePointGap = true;
  // Retiring red again makes blue the winner. The next penalty write clears that, and the
  // point-gap rule then decides for red.
  Flow->Retire(TSide::Red);
  Mgr.SetRedPenalty(0.5);
  EXPECT_EQ(Mgr.Winner(), Red) << "net 10 against 3 is a gap of 7";
}

struct TLimitCase {
  int32_t R, B;
  double RP, BP;
  TWinner Winner;
};

// The match stands one point and one red penalty before the case, with the
// rule off; then, with the rule on, the point and the penalty arrive in
// either order.
void ExpectWinnersInBothOrders(TScoreKeeper& Mgr, bool& Rule, const TLimitCase& Case) {
  for (const bool PenaltyFirst : {false, true}) {
    Rule = false;
    Mgr.SetRedPenalty(0);  // clears the winner of the last round
    Mgr.SetRedScore(Case.R - 1);
    Mgr.SetBlueScore(Case.B);
    Mgr.SetBluePenalty(Case.BP);
    ASSERT_EQ(Mgr.Winner(), None);
    Rule = true;
    // Both orders matter because the rules run on each write: the first write may already decide
    // the match, and the final winner must still match the case.
    if (PenaltyFirst) Mgr.SetRedPenalty(Case.RP);
    Mgr.SetRedScore(Case.R);
    if (!PenaltyFirst) Mgr.SetRedPenalty(Case.RP);
    EXPECT_EQ(Mgr.Winner(), Case.Winner)
        << Case.R << ":" << Case.B << " penalties " << Case.RP << ":" << Case.BP
        << (PenaltyFirst ? " penalty first" : " point first");
  }
}

TEST_F(WinnerRulesTest, PointGapComparesNetScores) {
  Config.PointGap = 7;
  // Red's whole 1.0 penalty takes net 10 down to 9, a gap of 6, which is below the 7 needed.
  // Blue's penalty only widens red's lead.
  const TLimitCase Cases[] = {
      {10, 3, 0, 0, Red},   {3, 10, 0, 0, Blue},  {10, 3, 1.0, 0, None},  // net 9 against 3
      {10, 3, 0.5, 0, Red},  // a half penalty is no whole point
      {9, 3, 0, 0, None},   {10, 3, 0, 1.0, Red},
  };
  for (const TLimitCase& Case : Cases) ExpectWinnersInBothOrders(Mgr, Config.UsePointGap, Case);
}

TEST_F(WinnerRulesTest, AZeroPointGapDecidesAtOnceAndLevelGoesToRed) {
  Config.UsePointGap = true;
  Config.PointGap = 0;
  Mgr.SetBlueScore(0);
  // Writing blue's score runs the rules, and 0 against 0 already meets a gap of 0.
  EXPECT_EQ(Mgr.Winner(), Red);
}

TEST_F(WinnerRulesTest, PointCeilingNeedsALeader) {
  Config.PointCeiling = 12;
  // A side at or over 12 wins only if it leads. So 12 against 12 and net 12 against 12 decide
  // nothing, while 11 against 10 is still under the ceiling.
  const TLimitCase Cases[] = {
      {12, 12, 0, 0, None}, {12, 11, 0, 0, Red},    {11, 12, 0, 0, Blue},
      {11, 10, 0, 0, None}, {13, 12, 1.0, 0, None},  // net 12 against 12
      {20, 0, 0, 0, Red},
  };
  for (const TLimitCase& Case : Cases) {
    // The rule is off while the case is written, so no intermediate score decides early. Rewriting
    // blue's score with the rule on then evaluates the final totals.
    Config.UsePointCeiling = false;
    Mgr.SetRedPenalty(Case.RP);  // clears the winner of the last case
    Mgr.SetBluePenalty(Case.BP);
    Mgr.SetRedScore(Case.R);
    Mgr.SetBlueScore(Case.B);
    Config.UsePointCeiling = true;
    Mgr.SetBlueScore(Case.B);  // the rules run on every write
    EXPECT_EQ(Mgr.Winner(), Case.Winner)
        << Case.R << ":" << Case.B << " penalties " << Case.RP << ":" << Case.BP;
  }
}

TEST_F(WinnerRulesTest, EachPenaltyKeepingADisqualificationWritesAWinnerLine) {
  Config.SaveScores = true;
  // Blue's penalty of 4 disqualifies blue; raising it to 4.5 keeps the disqualification and writes
  // a second, identical WINNER line.
  Mgr.SetBluePenalty(4);
  Mgr.SetBluePenalty(4.5);
  EXPECT_EQ(RecordLines(), QStringList({"WINNER,Red player", "WINNER,Red player"}));
}

TEST_F(WinnerRulesTest, TheWinnerBlinksInPhasesWhileBothScoresKeepTheirNumbers) {
  // Each blink phase lasts 100 ms.
  Flow->SetWinnerBlinkInterval(100);
  Mgr.SetRedScore(3);
  Mgr.SetBlueScore(12);
  Flow->Retire(TSide::Red);
  EXPECT_EQ(View.Board.Winner, "blue");
  // Cleared after the retirement so that any score text written during the blinking would show up
  // here.
  View.RedScoreTexts.clear();
  View.BlueScoreTexts.clear();

  ASSERT_TRUE(RunUntil([this] { return View.WinnerPhases.size() >= 5; }));
  // Lit first, then alternating, one interval each.
  const std::vector<bool> Phases(View.WinnerPhases.begin(), View.WinnerPhases.begin() + 5);
  EXPECT_EQ(Phases, (std::vector<bool>{true, false, true, false, true}));
  EXPECT_TRUE(View.RedScoreTexts.isEmpty());
  EXPECT_TRUE(View.BlueScoreTexts.isEmpty());
  EXPECT_EQ(View.Board.RedScoreText, "3");
  EXPECT_EQ(View.Board.BlueScoreText, "12");

  Mgr.SetWinner(None);
  EXPECT_TRUE(View.Board.Winner.isEmpty());
  const size_t PhasesAtStop = View.WinnerPhases.size();
  // A 300 ms single shot spans three blink intervals, during which no new phase is expected.
  QTimer Later;
  Later.setSingleShot(true);
  Later.start(300);
  ASSERT_TRUE(RunUntil([&Later] { return !Later.isActive(); }));
  EXPECT_EQ(View.WinnerPhases.size(), PhasesAtStop) << "the blink has stopped";
}

struct TDecidingLimitCase {
  const char* Name;
  // PointGap picks which rule is on; StateText is the state line expected once that rule decides.
  bool PointGap;
  const char* StateText;
};

class DecidingLimitTest : public WinnerRulesTest,
                          public testing::WithParamInterface<TDecidingLimitCase> {};

// The rule stops the clock, names the rule on the state line and keeps the round.
TEST_P(DecidingLimitTest, ALimitReachedInARoundStopsTheClock) {
  // Exactly one rule is on per case. At 11 against 5 the gap is 6 and red is under 12, so neither
  // rule decides until red's 12th point at 500 ms, which reaches both a gap of 7 and the ceiling.
  Config.UsePointGap = GetParam().PointGap;
  Config.UsePointCeiling = !GetParam().PointGap;
  Config.PointGap = 7;
  Config.PointCeiling = 12;
  Mgr.SetBlueScore(5);
  Mgr.SetRedScore(11);
  ASSERT_EQ(Mgr.Winner(), None);
  Time.After(500, [this] { Mgr.SetRedScore(12); });
  const int64_t Start = Time.NowMs();
  PlayRound();
  // Finishing well before a full round shows the clock stopped at the deciding point.
  EXPECT_LT(Time.NowMs() - Start, 600);
  EXPECT_EQ(Mgr.Winner(), Red);
  EXPECT_EQ(View.Board.StateText, GetParam().StateText);
  EXPECT_EQ(Mgr.Round(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecidingLimitTest,
                         testing::Values(TDecidingLimitCase{"PointGap", true, "Point gap"},
                                         TDecidingLimitCase{"PointCeiling", false,
                                                            "Point ceiling"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(WinnerRulesTest, AStopBringsBackADisqualificationThatStartCleared) {
  // A blue penalty of 4 is expected to disqualify blue and give red the match.
  Mgr.SetBluePenalty(4);
  ASSERT_EQ(Mgr.Winner(), Red);
  Flow->StartRound();
  EXPECT_EQ(Mgr.Winner(), None);
  Flow->StopRound();
  // The winner comes back only once the clock is gone, so the test waits for that before checking.
  ASSERT_TRUE(RunUntil([this] { return !Flow->ClockExists(); }));
  EXPECT_EQ(Mgr.Winner(), Red);
}

struct TFirstToScoreCase {
  const char* Name;
  // Change is applied to the score keeper 500 ms into the round; Stops says whether that change
  // should end the round early.
  std::function<void(TScoreKeeper&)> Change;
  bool Stops;
  TWinner Winner;
};

class FirstToScoreTest : public WinnerRulesTest,
                         public testing::WithParamInterface<TFirstToScoreCase> {};

TEST_P(FirstToScoreTest, TheFirstWholePointEndsTheSuddenDeathRound) {
  Config.UseSuddenDeath = true;
  Config.FirstToScore = true;
  Config.AutoCalcWinner = true;
  // Round 4 is expected to be the sudden-death round, and the assertion checks this before play
  // starts.
  Flow->SetRound(QStringLiteral("4"));
  ASSERT_TRUE(Flow->SuddenDeathActive());
  Time.After(500, [this] { GetParam().Change(Mgr); });
  const int64_t Start = Time.NowMs();
  PlayRound();
  EXPECT_EQ(Time.NowMs() - Start < 600, GetParam().Stops);
  EXPECT_EQ(Mgr.Winner(), GetParam().Winner);
  // Whether the round stopped early or ran out, the clock is expected to read 0:00 and the round
  // to stay at 4.
  EXPECT_EQ(View.Board.ClockText, "0:00");
  EXPECT_EQ(Mgr.Round(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstToScoreTest,
    testing::Values(
        TFirstToScoreCase{"RedPoint", [](TScoreKeeper& Mgr) { Mgr.SetRedScore(1); }, true, Red},
        TFirstToScoreCase{"BlueHalfPenalty", [](TScoreKeeper& Mgr) { Mgr.SetBluePenalty(0.5); },
                          false, None},
        TFirstToScoreCase{"BlueWholePenalty", [](TScoreKeeper& Mgr) { Mgr.SetBluePenalty(1); },
                          true, Red}),
    [](const auto& Info) { return std::string(Info.param.Name); });
