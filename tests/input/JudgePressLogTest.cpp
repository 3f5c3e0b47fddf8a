// The judges' press audit and report, from polls of scripted pads on a fake
// clock, as the vote check sees them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <optional>
#include <utility>

#include "input/ElectronicScoring.h"
#include "input/GamepadDevices.h"
#include "input/JudgePressLog.h"
#include "input/Judges.h"
#include "input/JudgesAudit.h"
#include "model/ScoreKeeper.h"
#include "model/Settings.h"
#include "platform/ProgramDir.h"
#include "platform/SoundPlayer.h"
#include "platform/TimeSource.h"
#include "platform/UserFolders.h"
#include "record/MatchRecords.h"
#include "support/core/FakeJoystickApi.h"
#include "support/core/JudgesFixture.h"

namespace {

// Describe subtracts this from audit times, so it must be the fixture's own clock origin.
constexpr double Start = TJudgesFixture::Start;
constexpr int RedOne = 5, BlueTwo = 8;  // R1's and B2's defaults

// Renders an audit line in the compact form the pattern tables use. The time is whole milliseconds
// after Start, rounded with llround to absorb the day-fraction error. Score lines list every
// agreeing judge joined by '+' and add the spread.
std::string Describe(const TJudgeAuditLine& Line) {
  // Indexed by Line.Event, so the order must follow the event enumerators' order.
  static const char* const Events[] = {"press", "release", "score", "alone"};
  std::string Who = "j" + std::to_string(Line.Judge);
  if (Line.Event == TJudgeAuditLine::Score) {
    Who.clear();
    for (int32_t Judge : Line.Judges) Who += (Who.empty() ? "j" : "+j") + std::to_string(Judge);
  }
  std::string Text = "@" + std::to_string(std::llround((Line.Time - Start) * MsPerDay)) + " " +
                     Events[Line.Event] + " " + Who + (Line.Red ? " red " : " blue ") +
                     std::to_string(Line.Points);
  if (Line.Event == TJudgeAuditLine::Score) Text += " spread " + std::to_string(Line.SpreadMs);
  return Text;
}

struct TPress {
  int64_t AtMs;
  int Judge;  // 1 to 4
  int Button;
  // The release falls HeldMs after AtMs, and the 30 ms default produces the "@30 release" lines.
  int64_t HeldMs = 30;
};

// Four judges on scripted pads with the default settings (NumButtons 2,
// Transiency 200), one poll per millisecond followed by the vote check.
class JudgePressLogTest : public TJudgesFixture {
 protected:
  // One twelve-button pad per judge, up to MaxJudges, is added before the judges and scoring are
  // built so each seat gets a pad. OnLine then collects every audit line as it is emitted.
  JudgePressLogTest() {
    for (int Pad = 0; Pad < MaxJudges; ++Pad) Pads.AddPad(12);
    BuildJudgesAndScoring(Pads);
    Scoring->PressLog().OnLine = [this](const TJudgeAuditLine& Line) {
      Lines.push_back(Describe(Line));
    };
  }

  // Every millisecond from FromMs to EndMs: the presses and releases due, then one poll.
  void Play(const std::vector<TPress>& Presses, int64_t EndMs, int64_t FromMs = 0) {
    // Inclusive of EndMs. Presses and releases are applied before the clock moves and the poll
    // runs, so a press at Ms is stamped at Ms.
    for (int64_t Ms = FromMs; Ms <= EndMs; ++Ms) {
      for (const TPress& Press : Presses) {
        // Judge numbers are one-based and pad indexes zero-based.
        if (Press.AtMs == Ms) Pads.Press(Press.Judge - 1, Press.Button);
        if (Press.AtMs + Press.HeldMs == Ms) Pads.Release(Press.Judge - 1, Press.Button);
      }
      Time.SetNow(Start + Ms / MsPerDay);
      PollAndCheck();
    }
  }

  TFakeJoystickApi Pads;
  // The audit's lines as "@<ms> <event> <judge or judges> <side> <value> [spread <ms>]".
  std::vector<std::string> Lines;
};

struct TPatternCase {
  const char* Name;
  std::vector<TPress> Presses;
  std::vector<std::string> Lines;
};

// With Transiency 200, two judges 50 ms apart score at the second press with spread 50. A lone
// press is reported alone 200 ms after it. A third judge 300 ms later is alone at 500. A button
// held 1000 ms votes once, at its press.
const TPatternCase PatternCases[] = {
    {"AgreementWithinTheWindow",
     {{0, 1, RedOne}, {50, 2, RedOne}},
     {"@0 press j1 red 1", "@30 release j1 red 1", "@50 press j2 red 1",
      "@50 score j1+j2 red 1 spread 50", "@80 release j2 red 1"}},
    {"OtherSideAndValue",
     {{0, 3, BlueTwo}, {10, 4, BlueTwo}},
     {"@0 press j3 blue 2", "@10 press j4 blue 2", "@10 score j3+j4 blue 2 spread 10",
      "@30 release j3 blue 2", "@40 release j4 blue 2"}},
    {"Alone",
     {{0, 1, RedOne}},
     {"@0 press j1 red 1", "@30 release j1 red 1", "@200 alone j1 red 1"}},
    {"LateThirdJudge",
     {{0, 1, RedOne}, {20, 2, RedOne}, {300, 3, RedOne}},
     {"@0 press j1 red 1", "@20 press j2 red 1", "@20 score j1+j2 red 1 spread 20",
      "@30 release j1 red 1", "@50 release j2 red 1", "@300 press j3 red 1",
      "@330 release j3 red 1", "@500 alone j3 red 1"}},
    {"HeldButtonVotesOnce",
     {{0, 1, RedOne, 1000}, {300, 2, RedOne}},
     {"@0 press j1 red 1", "@200 alone j1 red 1", "@300 press j2 red 1", "@330 release j2 red 1",
      "@500 alone j2 red 1", "@1000 release j1 red 1"}},
};

class PressPatternTest : public JudgePressLogTest,
                         public testing::WithParamInterface<TPatternCase> {};

TEST_P(PressPatternTest, AuditLines) {
  // 1200 ms covers every window and the longest hold in the table.
  Play(GetParam().Presses, 1200);
  EXPECT_EQ(Lines, GetParam().Lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, PressPatternTest, testing::ValuesIn(PatternCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(JudgePressLogTest, ReportCountsPerJudgeForTheCurrentMatch) {
  // Judge 2 first, judge 1 40 ms behind; judge 3 alone; judges 1 and 3 agree
  // with judge 3 60 ms behind; judge 2 alone.
  Play({{0, 2, RedOne},
        {40, 1, RedOne},
        {500, 3, RedOne},
        {1000, 1, RedOne},
        {1060, 3, RedOne},
        {1500, 2, RedOne}},
       2000);
  // Red scores twice, from the pairs at 0/40 and 1000/1060; judge 3 at 500 and judge 2 at 1500 are
  // alone.
  EXPECT_EQ(Mgr.RedScore(), 2);
  const std::vector<TJudgeSummary> Report = Scoring->PressLog().Summary(Judges.Count());
  ASSERT_EQ(Report.size(), 4u);
  struct TRow {
    int32_t Presses, Scored, Lone;
    std::optional<double> Median;
  };
  // Delay is a judge's lag behind the first press of a scored pair. Judge 1 lags 40, then leads
  // with 0, for a median of 20. Judge 2 led with 0 and judge 3 lagged 60. Judge 4 never pressed,
  // so has no median.
  const TRow Expected[] = {{2, 2, 0, 20.0}, {2, 1, 1, 0.0}, {2, 1, 1, 60.0}, {0, 0, 0, {}}};
  for (size_t Judge = 0; Judge < Report.size(); ++Judge) {
    SCOPED_TRACE(Judge + 1);
    EXPECT_EQ(Report[Judge].Judge, static_cast<int32_t>(Judge) + 1);
    EXPECT_EQ(Report[Judge].Presses, Expected[Judge].Presses);
    EXPECT_EQ(Report[Judge].Scored, Expected[Judge].Scored);
    EXPECT_EQ(Report[Judge].Lone, Expected[Judge].Lone);
    EXPECT_EQ(Report[Judge].MedianDelayMs, Expected[Judge].Median);
  }
  // Rows end in CRLF, and an absent median becomes an empty last field.
  EXPECT_EQ(JudgesReportCsv(Report).toStdString(),
            "judge,presses,scored,lone,median_delay_ms\r\n1,2,2,0,20\r\n2,2,1,1,0\r\n"
            "3,2,1,1,60\r\n4,0,0,0,\r\n");

  // After StartMatch the summary counts only the new match.
  Scoring->PressLog().StartMatch();
  const std::vector<TJudgeSummary> NewMatch = Scoring->PressLog().Summary(Judges.Count());
  EXPECT_EQ(NewMatch[0].Presses, 0);
  EXPECT_FALSE(NewMatch[0].MedianDelayMs);
}

TEST(MedianTest, MiddleValueOrMeanOfTheTwoMiddleOnes) {
  // Empty input gives no median. An even count takes the mean of the two middle sorted values:
  // {4,1,3,2} sorts to 1,2,3,4 and gives 2.5.
  const std::pair<std::vector<double>, std::optional<double>> Cases[] = {
      {{}, std::nullopt}, {{7}, 7.0}, {{3, 1}, 2.0}, {{5, 1, 3}, 3.0}, {{4, 1, 3, 2}, 2.5}};
  // ::Median names the global function, not the structured binding of the same name.
  for (const auto& [Values, Median] : Cases) EXPECT_EQ(::Median(Values), Median);
}

TEST_F(JudgePressLogTest, SaveInputWritesTheAuditFileBesideAnUnchangedRecord) {
  // Records in a data folder of their own (--data), not beside the program.
  QTemporaryDir DataFolder;
  // The guard below forgets the folders on every exit from the test, failed assertions included.
  UseUserFolders({.SettingsFile = QString(), .DataDir = DataFolder.path()});
  struct TForgetFolders {
    ~TForgetFolders() { ForgetUserFolders(); }
  } Forget;
  Config.SaveInput = true;
  Config.SaveFileName = QStringLiteral("cup.log");
  // Rebuilt so the scoring sees SaveInput and the file name; the fixture's OnLine hook goes with
  // the old object, and the source must be added again.
  Scoring.emplace(
      Judges, Mgr, HandSet, Config, [] { return true; }, PlayCue);
  Scoring->AddSource(*Gamepads);
  Play({{0, 1, RedOne}, {50, 2, RedOne}, {400, 3, BlueTwo}}, 700);

  EXPECT_FALSE(QFile::exists(QDir(ProgramDir()).filePath(QStringLiteral("Data/cup.judges.csv"))));
  QFile Audit(QDir(DataFolder.path()).filePath(QStringLiteral("cup.judges.csv")));
  ASSERT_TRUE(Audit.open(QIODevice::ReadOnly));
  QStringList Rows = QString::fromUtf8(Audit.readAll()).split(QStringLiteral("\r\n"));
  // The header, eight events and the empty string after the final CRLF make ten.
  ASSERT_EQ(Rows.size(), 10) << Rows.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Rows[0], QStringLiteral("time,event,judge,side,value,judges,spread_ms"));
  EXPECT_EQ(Rows.takeLast(), QString());
  for (QString& Row : Rows.mid(1)) {
    // Every timestamp field is 23 characters long.
    EXPECT_EQ(Row.section(QLatin1Char(','), 0, 0).size(), 23) << Row.toStdString();
  }
  QStringList Fields;
  for (const QString& Row : Rows.mid(1)) Fields << Row.section(QLatin1Char(','), 1);
  EXPECT_EQ(Fields, (QStringList{"press,1,red,1,,", "release,1,red,1,,", "press,2,red,1,,",
                                 "score,,red,1,1 2,50", "release,2,red,1,,", "press,3,blue,2,,",
                                 "release,3,blue,2,,", "alone,3,blue,2,,"}));
  // The first row's date part matches Start formatted as a record time.
  EXPECT_TRUE(Rows[1].startsWith(FormatRecordTime(Start).left(10)));
  // Judges' points were never operator inputs: the match record gets no line.
  EXPECT_FALSE(QFile::exists(QDir(DataFolder.path()).filePath(QStringLiteral("cup.txt"))));
}

}  // namespace
