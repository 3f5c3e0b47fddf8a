// The match's published state, watched by more than one subscriber beside the
// real board: each hears every change once, in order, and what it hears is
// what the board shows.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "clock/RoundFlow.h"
#include "match/Match.h"
#include "match/MatchStateSubscriber.h"
#include "support/core/RunUntil.h"
#include "support/ui/BoardFixture.h"

namespace {

struct THeard {
  TMatchState State;
  TStateChanges Changes;
};

class TRecordingSubscriber : public TMatchStateSubscriber {
 public:
  std::vector<THeard> Heard;
  std::function<void()> OnHeard;

  void MatchStateChanged(const TMatchState& State, TStateChanges Changes) override {
    Heard.push_back({State, Changes});
    if (OnHeard) OnHeard();
  }
  const TMatchState& Last() const { return Heard.back().State; }
};

bool SameStates(const TMatchState& A, const TMatchState& B) {
  return A.SameAs(B) && A.ChangesFrom(B) == 0;
}

class MatchStateTest : public TBoardFixture {
 protected:
  void SetUp() override {
    Match().Subscribe(FeedLike);
    Match().Subscribe(RemoteView);
  }
  void TearDown() override {
    Match().Unsubscribe(FeedLike);
    Match().Unsubscribe(RemoteView);
  }

  // Runs Step, then the event loop until the subscribers have heard the match
  // as it stands; every step below changes something.
  void Apply(const std::function<void()>& Step) {
    const size_t Before = FeedLike.Heard.size();
    Step();
    ASSERT_TRUE(RunUntil([&] {
      return FeedLike.Heard.size() > Before && SameStates(FeedLike.Last(), Match().State());
    }));
  }

  // What the board shows is what the state says.
  void ExpectBoardShows(const TMatchState& State) {
    EXPECT_EQ(Text("lblRedPlayerName"), State.Red.Name);
    EXPECT_EQ(Text("lblBluePlayerName"), State.Blue.Name);
    EXPECT_EQ(Text("lblDivision"), State.Division);
    EXPECT_EQ(Text("lblCountDown"), State.Clock.Text);
    EXPECT_EQ(Text("lblRoundState"), State.Clock.StateText);
    EXPECT_EQ(Text("lblRedPenalty"), State.Red.ShownPenalties);
    EXPECT_EQ(Text("lblBluePenalty"), State.Blue.ShownPenalties);
    EXPECT_EQ(Visible("shpBluePenalty"), State.Blue.HalfPenaltyShown);
    if (State.Winner == 0) {
      EXPECT_EQ(Text("lblRedScore"), State.Red.ShownScore);
      EXPECT_EQ(Text("lblBlueScore"), State.Blue.ShownScore);
    }
  }

  TRecordingSubscriber FeedLike;
  TRecordingSubscriber RemoteView;
};

TEST_F(MatchStateTest, EverySubscriberHearsEveryChangeInOrderAsTheBoardShowsIt) {
  ASSERT_EQ(FeedLike.Heard.size(), 1u);
  EXPECT_EQ(FeedLike.Heard[0].Changes, ~TStateChanges{0});
  ExpectBoardShows(FeedLike.Last());

  TRoundFlow& Flow = Match().RoundFlow();
  struct TStep {
    const char* Name;
    std::function<void()> Run;
    TStateChanges Expected;
  };
  const std::vector<TStep> Steps{
      {"red point", [this] { PressKey(Qt::Key_F2); }, scScores},
      {"blue warning", [this] { Match().AddWarning(TSide::Blue); }, scScores},
      {"names",
       [this] {
         Match().SetPlayers("Kim Min-jun", "Lee Seo-yeon", QString::fromUtf8("남자 -68kg"));
       },
       scPlayers},
      {"start", [this] { Match().StartRound(); }, scClock},
      {"pause", [this] { Match().TogglePause(); }, scClock},
      {"clock -1 s", [this] { Match().CorrectClock(-1); }, scClock},
      {"stop", [this] { Match().StopRound(); }, scClock},
      {"blue retires", [this] { Match().Retire(TSide::Blue); }, scWinner},
  };
  for (const TStep& Step : Steps) {
    SCOPED_TRACE(Step.Name);
    Apply(Step.Run);
    if (Step.Name == std::string("start")) {
      ASSERT_TRUE(RunUntil([&] { return FeedLike.Last().Clock.State == TClockPhase::Running; }));
      EXPECT_TRUE(Flow.ClockRunning());
    }
    EXPECT_EQ(FeedLike.Heard.back().Changes & Step.Expected, Step.Expected);
    ExpectBoardShows(FeedLike.Last());
  }
  EXPECT_EQ(FeedLike.Last().Red.Name, "Kim Min-jun");
  EXPECT_EQ(FeedLike.Last().Blue.Penalties, 0.5);
  EXPECT_EQ(FeedLike.Last().Winner, static_cast<uint8_t>(TWinner::Red));

  // The second subscriber heard the same states with the same changes.
  ASSERT_EQ(RemoteView.Heard.size(), FeedLike.Heard.size());
  for (size_t Index = 0; Index < FeedLike.Heard.size(); ++Index) {
    SCOPED_TRACE(Index);
    EXPECT_TRUE(SameStates(RemoteView.Heard[Index].State, FeedLike.Heard[Index].State));
    EXPECT_EQ(RemoteView.Heard[Index].Changes, FeedLike.Heard[Index].Changes);
    // Nothing is published that did not change.
    EXPECT_NE(FeedLike.Heard[Index].Changes, 0u);
  }
}

// A command that redraws many things is one change, not one per redraw.
TEST_F(MatchStateTest, ACommandIsPublishedOnce) {
  const size_t Before = FeedLike.Heard.size();
  Apply([this] {
    Match().NewGame();
    Match().AddPoint(TSide::Blue);
    Match().AddDeduction(TSide::Red);
  });
  EXPECT_EQ(FeedLike.Heard.size(), Before + 1);
  EXPECT_EQ(FeedLike.Last().Blue.Score, 1);
  EXPECT_EQ(FeedLike.Last().Red.Penalties, 1.0);
}

// A watcher that leaves while it hears, and one that joins late: the others
// hear on, the late one hears the match as it stands at once.
TEST_F(MatchStateTest, SubscribersComeAndGoWhileTheMatchRuns) {
  FeedLike.OnHeard = [this] { Match().Unsubscribe(FeedLike); };
  Apply([this] { Match().AddPoint(TSide::Red); });
  const size_t FeedHeard = FeedLike.Heard.size();
  const size_t ViewHeard = RemoteView.Heard.size();

  Match().AddPoint(TSide::Red);
  ASSERT_TRUE(RunUntil([&] { return RemoteView.Heard.size() > ViewHeard; }));
  EXPECT_EQ(FeedLike.Heard.size(), FeedHeard);
  EXPECT_EQ(RemoteView.Last().Red.Score, 2);

  TRecordingSubscriber Late;
  Match().Subscribe(Late);
  ASSERT_EQ(Late.Heard.size(), 1u);
  EXPECT_EQ(Late.Last().Red.Score, 2);
  Match().Unsubscribe(Late);
}

}  // namespace
