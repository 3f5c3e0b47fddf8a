// The feed's pages in a real headless Chromium against the real board.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>

#include "FeedClient.h"
#include "HeadlessChromium.h"
#include "board/MatchFeed.h"
#include "clock/RoundFlow.h"
#include "clock/TimerThread.h"
#include "feed/LiveFeed.h"
#include "support/ui/BoardFixture.h"

namespace {

class BoardPagesTest : public TBoardFixture {
 protected:
  void SetUp() override {
    // The two names written here are the literals the tests later compare the pages against.
    WriteSettingsFile(
        QStringLiteral("[Config]\r\nRedPlayer=Kim Min-jun\r\nBluePlayer=Ana Souza\r\n"
                       "Division=Senior -68 kg\r\n"));
    Board();
    TFeedSettings Settings;
    Settings.Port = FreeLoopbackPort();
    Feed = std::make_unique<TMatchFeed>(Match(), std::make_unique<TLiveFeed>(Settings));
    ASSERT_NE(Feed->Feed()->Port(), 0);
  }
  // Releases the feed and its server before the fixture's board goes away.
  void TearDown() override { Feed.reset(); }

  QUrl Page(const char* Path) const {
    return QUrl(
        QStringLiteral("http://127.0.0.1:%1%2").arg(Feed->Feed()->Port()).arg(QLatin1String(Path)));
  }
  // A round started and paused right after its first tick, with points and
  // penalties on both sides.
  void PlayASequence() {
    // Each key goes to the board in this order before the clock starts.
    for (Qt::Key Key : {Qt::Key_F2, Qt::Key_F2, Qt::Key_F2, Qt::Key_F5, Qt::Key_F3, Qt::Key_F7}) {
      PressKey(Key);
    }
    // Ctrl+G starts the clock; the third test sees its state turn "running" right after.
    PressKey(Qt::Key_G, Qt::ControlModifier);
    // A pause before the clock's first ticks would be overwritten by its start.
    ASSERT_TRUE(WaitUntil([this] {
      // Remaining below the configured round time means at least one tick has already been
      // applied.
      const auto Reading = Match().RoundFlow().ClockReading();
      return Reading.Exists && Reading.TickState == csRunning &&
             Reading.Remaining < FConfig.RoundTime;
    }));
    // Ctrl+P pauses the clock; the assertion checks the pause took effect at once.
    PressKey(Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(Match().RoundFlow().ClockReading().State, csPaused);
  }
  // Saves a screenshot for the documentation when asked to.
  static void KeepForDocs(const QImage& Shot, const char* Name) {
    // Nothing is saved unless the variable is set and non-empty; the file goes into that directory
    // under Name.
    const QByteArray Dir = qgetenv("DORVANE_DOCS_SCREENSHOTS");
    if (!Dir.isEmpty()) Shot.save(QDir(QString::fromLocal8Bit(Dir)).filePath(QLatin1String(Name)));
  }
  // Reads the element's textContent through the page's own DOM, so it returns what the browser
  // rendered from the feed.
  QString PageText(THeadlessChromium& Browser, const char* Id) {
    return Browser
        .Evaluate(
            QStringLiteral("document.getElementById('%1').textContent").arg(QLatin1String(Id)))
        .toString();
  }

  std::unique_ptr<TMatchFeed> Feed;
};

TEST_F(BoardPagesTest, BoardPageShowsWhatTheBoardShows) {
  PlayASequence();
  THeadlessChromium Browser(1280, 720);
  ASSERT_TRUE(Browser.Start()) << "headless Chromium did not start";
  ASSERT_TRUE(Browser.Open(Page("/board")));
  // Waiting for the state text to match the board's label ensures the page has received the played
  // sequence before any field is compared.
  ASSERT_TRUE(
      Browser
          .WaitFor(QStringLiteral("document.getElementById('stateText').textContent === '%1'")
                       .arg(Text("lblRoundState")))
          .toBool());
  // Each entry pairs a page element id with the board label it must mirror, so both show the same
  // text.
  const struct {
    const char* Page;
    const char* Board;
  } Same[] = {
      {"redName", "lblRedPlayerName"},   {"blueName", "lblBluePlayerName"},
      {"division", "lblDivision"},       {"round", "lblRound"},
      {"redScore", "lblRedScore"},       {"blueScore", "lblBlueScore"},
      {"redPenalties", "lblRedPenalty"}, {"bluePenalties", "lblBluePenalty"},
      {"clock", "lblCountDown"},         {"stateText", "lblRoundState"},
  };
  for (const auto& Pair : Same) {
    EXPECT_EQ(PageText(Browser, Pair.Page), Text(Pair.Board)) << Pair.Page;
  }
  EXPECT_EQ(PageText(Browser, "redName"), "Kim Min-jun");
  // The blue half is hidden on the page exactly when the board hides its blue penalty shape.
  EXPECT_EQ(Browser.Evaluate(QStringLiteral(
                                 "getComputedStyle(document.getElementById('blueHalf')).display"))
                    .toString() != QLatin1String("none"),
            Visible("shpBluePenalty"));
  KeepForDocs(Browser.Screenshot(), "feed-board.png");
}

TEST_F(BoardPagesTest, OverlayIsATransparentLowerThirdWithTheMatch) {
  PlayASequence();
  THeadlessChromium Browser(1280, 720);
  ASSERT_TRUE(Browser.Start()) << "headless Chromium did not start";
  ASSERT_TRUE(Browser.Open(Page("/overlay")));
  ASSERT_TRUE(Browser
                  .WaitFor(QStringLiteral(
                      "document.getElementById('redName').textContent === 'Kim Min-jun'"))
                  .toBool());
  EXPECT_EQ(PageText(Browser, "blueName"), "Ana Souza");
  EXPECT_EQ(PageText(Browser, "redScore"), Text("lblRedScore"));
  EXPECT_EQ(PageText(Browser, "blueScore"), Text("lblBlueScore"));
  EXPECT_EQ(PageText(Browser, "clock"), Text("lblCountDown"));
  // The page shows the one-half character for blue's penalties after the played sequence.
  EXPECT_EQ(PageText(Browser, "bluePenalties"), QStringLiteral("\u00bd"));

  const QImage Shot = Browser.Screenshot();
  ASSERT_FALSE(Shot.isNull());
  const QJsonDocument Bar = QJsonDocument::fromJson(
      Browser
          .Evaluate(QStringLiteral(
              "JSON.stringify(document.getElementById('redName').getBoundingClientRect())"))
          .toString()
          .toUtf8());
  // A point 10 px right of and below redName's top-left corner, so it lies inside the bar.
  const QPoint InBar(static_cast<int>(Bar["x"].toDouble()) + 10,
                     static_cast<int>(Bar["y"].toDouble()) + 10);
  // Alpha 0 at the top-left corner and at the middle of the right edge proves the page background
  // is transparent.
  EXPECT_EQ(qAlpha(Shot.pixel(10, 10)), 0) << "the video must show through above the bar";
  EXPECT_EQ(qAlpha(Shot.pixel(Shot.width() - 10, Shot.height() / 2)), 0);
  EXPECT_EQ(qAlpha(Shot.pixel(InBar)), 255) << "the bar itself is opaque";
  KeepForDocs(Shot, "feed-overlay.png");
}

TEST_F(BoardPagesTest, EveryChangeOnTheBoardIsPushedOnceAndTicksAreNot) {
  QUrl Live = Page("/api/live");
  Live.setScheme(QStringLiteral("ws"));
  TLiveClient Live1(Live);
  // The first message arrives on connecting, before any key; each change then adds exactly one.
  ASSERT_TRUE(Live1.WaitForMessages(1));
  PressKey(Qt::Key_F2);
  ASSERT_TRUE(Live1.WaitForMessages(2));
  EXPECT_EQ(Live1.Messages[1]["red"]["score"].toInt(), 1);
  PressKey(Qt::Key_F6);
  ASSERT_TRUE(Live1.WaitForMessages(3));
  EXPECT_EQ(Live1.Messages[2]["blue"]["penalties"].toDouble(), 1.0);
  // Consecutive pushes carry sequence numbers that differ by exactly 1.
  EXPECT_EQ(Live1.Messages[2]["sequence"].toInteger(),
            Live1.Messages[1]["sequence"].toInteger() + 1);

  PressKey(Qt::Key_G, Qt::ControlModifier);
  ASSERT_TRUE(Live1.WaitForMessages(4));
  EXPECT_EQ(Live1.Messages[3]["clock"]["state"].toString(), "running");
  // The round counts down on the board; the feed stays quiet until the next change.
  ASSERT_TRUE(WaitUntil([this] { return Text("lblCountDown") == QLatin1String("2:50"); }));
  EXPECT_EQ(Live1.Messages.size(), 4);
  PressKey(Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(Live1.WaitForMessages(5));
  EXPECT_EQ(Live1.Messages[4]["clock"]["state"].toString(), "paused");
  // 2:50 is 170 s, so the paused clock's remainingMs must lie within one second of 170000.
  EXPECT_NEAR(Live1.Messages[4]["clock"]["remainingMs"].toDouble(), 170000, 1000);
}

}  // namespace
