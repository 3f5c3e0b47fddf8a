/*
 * Tests TScoreKeeper, which holds a match's round, scores, penalties, winner, colours and three
 * flags, through its getters, setters, two resets and eight per-event handlers. The fixture points
 * every handler at one recorder that appends the event's name to Fired and checks that the sender
 * is the fixture's own manager. Each test therefore clears Fired just before the call it studies
 * and compares the whole list, which pins both which events fire and in what order. Tests without
 * the fixture cover the constructed state and a manager with no handlers assigned.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/ScoreKeeper.h"

namespace {

// A manager whose eight events write their names into Fired.
class ScoreKeeperTest : public testing::Test {
 protected:
  ScoreKeeperTest() {
    // Record builds, for one event name, a handler that captures this and the name; Name must
    // outlive the handler, which holds for the string literals passed below.
    const auto Record = [this](const char* Name) {
      return [this, Name](TScoreKeeper& Sender) {
        // Each handler receives the manager that raised the event, so a handler fired with some
        // other sender fails here rather than only in the list comparison.
        EXPECT_EQ(&Sender, &Mgr);
        Fired.push_back(Name);
      };
    };
    Mgr.OnRoundChange = Record("Round");
    Mgr.OnRedScoreChange = Record("RedScore");
    Mgr.OnRedPenaltyChange = Record("RedPenalty");
    Mgr.OnBlueScoreChange = Record("BlueScore");
    Mgr.OnBluePenaltyChange = Record("BluePenalty");
    Mgr.OnScoresReset = Record("ScoresReset");
    Mgr.OnColorChange = Record("Color");
    Mgr.OnWinnerChange = Record("Winner");
  }

  TScoreKeeper Mgr;
  std::vector<std::string> Fired;
};

TEST(ScoreManagerConstruction, StartsAtRoundOneWithItsOwnColours) {
  // A plain const manager outside the fixture: no handlers are set, and only getters callable on a
  // const object are used.
  const TScoreKeeper Mgr;
  EXPECT_EQ(Mgr.Round(), 1);
  EXPECT_EQ(Mgr.RedScore(), 0);
  EXPECT_EQ(Mgr.BlueScore(), 0);
  EXPECT_EQ(Mgr.RedPenalty(), 0);
  EXPECT_EQ(Mgr.BluePenalty(), 0);
  EXPECT_EQ(Mgr.Winner(), TWinner::None);
  EXPECT_FALSE(Mgr.PenaltyIncrement());
  EXPECT_FALSE(Mgr.ShowPenaltyTotal());
  EXPECT_FALSE(Mgr.AutoRestart());
  // The colours are compared as plain integers; the break colour differs from the settings default
  // in the settings tests, so these are the manager's own starting values.
  EXPECT_EQ(Mgr.RoundColor(), 16777215);
  EXPECT_EQ(Mgr.BreakColor(), 16776960);
  EXPECT_EQ(Mgr.InjuryColor(), 65535);
}

// Every getter result is widened to double, so ints, doubles, bools and the winner enum share one
// Expected column.
struct TSetterCase {
  const char* Name;
  // Sets a value that differs from the constructed one and reads it back.
  std::function<double(TScoreKeeper&)> SetAndGet;
  double Expected;
  std::vector<std::string> Events;  // fired by two calls of the setter
};

TEST_F(ScoreKeeperTest, EverySetterStoresAndFiresItsEventEachTime) {
  using TMgr = TScoreKeeper;
  // The three colour setters share the single Color event, and the three flag setters fire no
  // event, hence their empty Events; the Winner row compares the enum by its underlying value
  // after static_cast.
  const TSetterCase Cases[] = {
      {"Round", [](TMgr& M) { return M.SetRound(2), M.Round(); }, 2, {"Round", "Round"}},
      {"RedScore",
       [](TMgr& M) { return M.SetRedScore(3), M.RedScore(); },
       3,
       {"RedScore", "RedScore"}},
      {"BlueScore",
       [](TMgr& M) { return M.SetBlueScore(4), M.BlueScore(); },
       4,
       {"BlueScore", "BlueScore"}},
      {"RedPenalty",
       [](TMgr& M) { return M.SetRedPenalty(1.5), M.RedPenalty(); },
       1.5,
       {"RedPenalty", "RedPenalty"}},
      {"BluePenalty",
       [](TMgr& M) { return M.SetBluePenalty(0.5), M.BluePenalty(); },
       0.5,
       {"BluePenalty", "BluePenalty"}},
      {"RoundColor",
       [](TMgr& M) { return M.SetRoundColor(1), M.RoundColor(); },
       1,
       {"Color", "Color"}},
      {"BreakColor",
       [](TMgr& M) { return M.SetBreakColor(2), M.BreakColor(); },
       2,
       {"Color", "Color"}},
      {"InjuryColor",
       [](TMgr& M) { return M.SetInjuryColor(3), M.InjuryColor(); },
       3,
       {"Color", "Color"}},
      {"Winner",
       [](TMgr& M) { return M.SetWinner(TWinner::Red), static_cast<double>(M.Winner()); },
       2,
       {"Winner", "Winner"}},
      {"PenaltyIncrement",
       [](TMgr& M) { return M.SetPenaltyIncrement(true), M.PenaltyIncrement(); },
       1,
       {}},
      {"ShowPenaltyTotal",
       [](TMgr& M) { return M.SetShowPenaltyTotal(true), M.ShowPenaltyTotal(); },
       1,
       {}},
      {"AutoRestart", [](TMgr& M) { return M.SetAutoRestart(true), M.AutoRestart(); }, 1, {}},
  };
  // Rows run one after another on the same fixture manager, but each compares only its own field
  // and a freshly cleared Fired, so earlier rows do not change the outcome.
  for (const TSetterCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Fired.clear();
    Case.SetAndGet(Mgr);
    EXPECT_EQ(Case.SetAndGet(Mgr), Case.Expected);  // the same value again still fires
    EXPECT_EQ(Fired, Case.Events);
  }
}

// ResetScores zeroes both scores and both penalties but leaves the round at 3, and reports
// everything through the one ScoresReset event instead of four per-field events.
TEST_F(ScoreKeeperTest, ResetScoresFiresOnlyScoresReset) {
  Mgr.SetRedScore(5);
  Mgr.SetBlueScore(6);
  Mgr.SetRedPenalty(1.5);
  Mgr.SetBluePenalty(2);
  Mgr.SetRound(3);
  Fired.clear();
  Mgr.ResetScores();
  EXPECT_EQ(Fired, std::vector<std::string>{"ScoresReset"});
  EXPECT_EQ(Mgr.RedScore(), 0);
  EXPECT_EQ(Mgr.BlueScore(), 0);
  EXPECT_EQ(Mgr.RedPenalty(), 0);
  EXPECT_EQ(Mgr.BluePenalty(), 0);
  EXPECT_EQ(Mgr.Round(), 3);
}

// Unlike ResetScores, ResetMatch returns the round to 1 and the winner to None, fires one event
// per field in the listed order with no ScoresReset, and keeps the AutoRestart flag set
// beforehand.
TEST_F(ScoreKeeperTest, ResetMatchFiresSixEventsInOrder) {
  Mgr.SetRound(4);
  Mgr.SetRedScore(5);
  Mgr.SetBluePenalty(1);
  Mgr.SetWinner(TWinner::Blue);
  Mgr.SetAutoRestart(true);
  Fired.clear();
  Mgr.ResetMatch();
  EXPECT_EQ(Fired, (std::vector<std::string>{"Round", "RedScore", "BlueScore", "RedPenalty",
                                             "BluePenalty", "Winner"}));
  EXPECT_EQ(Mgr.Round(), 1);
  EXPECT_EQ(Mgr.RedScore(), 0);
  EXPECT_EQ(Mgr.BluePenalty(), 0);
  EXPECT_EQ(Mgr.Winner(), TWinner::None);
  EXPECT_TRUE(Mgr.AutoRestart());
}

TEST_F(ScoreKeeperTest, HandlerSeesTheNewValueAndMayCallTheManager) {
  int Seen = -1;
  // The handler reads through Sender, so the new value must already be stored when the event
  // fires; replacing the recorder here means Fired sees only the nested BlueScore event.
  Mgr.OnRedScoreChange = [&](TScoreKeeper& Sender) {
    Seen = Sender.RedScore();
    Sender.SetBlueScore(Seen + 1);  // would deadlock if the lock were still held
  };
  Mgr.SetRedScore(7);
  EXPECT_EQ(Seen, 7);
  EXPECT_EQ(Mgr.BlueScore(), 8);
  EXPECT_EQ(Fired, std::vector<std::string>{"BlueScore"});
}

TEST_F(ScoreKeeperTest, PenaltiesKeepHalvesExactly) {
  // Three steps of 0.5 from 0 give 1.5; halves are exact in binary floating point, so EXPECT_EQ on
  // doubles is sound here.
  for (int I = 0; I < 3; ++I) Mgr.SetRedPenalty(Mgr.RedPenalty() + 0.5);
  EXPECT_EQ(Mgr.RedPenalty(), 1.5);
}

TEST(ScoreManagerUnassigned, SettersWithoutHandlersJustStore) {
  // With no handlers assigned, both a setter and ResetScores must skip the empty std::function,
  // which would throw bad_function_call if called.
  TScoreKeeper Mgr;
  Mgr.SetRedScore(2);
  Mgr.ResetScores();
  EXPECT_EQ(Mgr.RedScore(), 0);
}

}  // namespace
