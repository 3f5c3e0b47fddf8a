/*
 * Ties one match together: it owns the records, journal, judges, gamepads, score manager, round
 * flow and electronic scoring, and builds them in dependency order and tears them down in a fixed
 * order. Score entry goes through per-side tables of member pointers: it records the input, lets
 * the rules count it, then sets the score manager. The manager's change callbacks redraw every
 * view, inform the round flow and write the journal. Round commands go to the round flow; Resume
 * rebuilds a journaled match's scores and clock segment.
 */
#include "match/Match.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include "clock/RoundFlow.h"
#include "clock/TimerThread.h"
#include "input/ElectronicScoring.h"
#include "input/GamepadDevices.h"
#include "input/GamepadInput.h"
#include "input/GamepadWatch.h"
#include "input/JudgePressLog.h"
#include "match/JournalKeeper.h"
#include "model/DorvaneError.h"
#include "model/NumberText.h"
#include "model/ScoreKeeper.h"
#include "model/Settings.h"
#include "model/StringFn.h"
#include "platform/Joystick.h"
#include "platform/Logging.h"
#include "platform/SoundPlayer.h"
#include "platform/TimeSource.h"
#include "record/MatchRecords.h"
#include "record/SoundCues.h"
#include "rules/RuleSet.h"

namespace {

// Stands in for a joystick driver that is missing, so the match still runs.
class TNoJoysticks : public TJoystickApi {
 public:
  // No devices and every id refused, so the code that reads the pads has nothing to poll.
  uint32_t DeviceCount() override { return 0; }
  TJoyResult ButtonWord(uint32_t, uint32_t&) override { return TJoyResult::NoSuchId; }
  TJoyResult ButtonCount(uint32_t, uint32_t&) override { return TJoyResult::NoSuchId; }
};

TNoJoysticks NoJoysticks;

// The amount also tells the kind apart: AddPenalty compares it exactly with DeductionAmount, and
// any other amount counts as a warning.
constexpr double DeductionAmount = 1.0;
constexpr double WarningAmount = 0.5;

// What score entry does to one side: its manager fields, record input kinds
// and sound cues.
struct TSideEntry {
  int32_t (TScoreKeeper::*Score)() const;
  void (TScoreKeeper::*SetScore)(int32_t);
  double (TScoreKeeper::*Penalty)() const;
  void (TScoreKeeper::*SetPenalty)(double);
  TInputKind PointKind;
  TInputKind DeductionKind;
  TInputKind WarningKind;
  const char* PointCue;
  const char* DeductionCue;
  const char* WarningCue;
};

const TSideEntry RedEntry{&TScoreKeeper::RedScore,   &TScoreKeeper::SetRedScore,
                          &TScoreKeeper::RedPenalty, &TScoreKeeper::SetRedPenalty,
                          TInputKind::RedPoint,      TInputKind::RedDeduction,
                          TInputKind::RedWarning,    "RedPoint",
                          "RedFullPenalty",          "RedHalfPenalty"};
const TSideEntry BlueEntry{&TScoreKeeper::BlueScore,   &TScoreKeeper::SetBlueScore,
                           &TScoreKeeper::BluePenalty, &TScoreKeeper::SetBluePenalty,
                           TInputKind::BluePoint,      TInputKind::BlueDeduction,
                           TInputKind::BlueWarning,    "BluePoint",
                           "BlueFullPenalty",          "BlueHalfPenalty"};

// Picks the side's member pointers, so one path of score entry serves both sides.
const TSideEntry& EntryOf(TSide Side) { return Side == TSide::Red ? RedEntry : BlueEntry; }

}  // namespace

// Order matters: the judges and gamepad input exist before OpenGamepads and BuildJudges use them,
// the score events are connected before the round flow exists (their lambdas test FRoundFlow), and
// the electronic scoring needs the round flow.
TMatch::TMatch(const TSettings& Config, TGamepadStart Start, TJoystickApi& Pads)
    : FConfig(Config),
      FRecords(std::make_unique<TMatchRecords>(Config)),
      FJournal(std::make_unique<TJournalKeeper>(JournalPath())) {
  FViews.Attach(FPublisher);
  FJudgeLightTimer.setInterval(1);
  FJudges = std::make_unique<TJudgeList>();
  FGamepadInput = std::make_unique<TGamepadInput>(*FJudges);
  OpenGamepads(Start, Pads);
  BuildJudges(*FJudges, *FJoySticks, FConfig, FJudgeLights.Of(TSide::Red),
              FJudgeLights.Of(TSide::Blue));
  FScoreMgr = std::make_unique<TScoreKeeper>();
  ConnectScoreEvents();
  FRoundFlow = std::make_unique<TRoundFlow>(FViews, *FScoreMgr, *FJoySticks, FConfig, *FRecords);
  FRoundFlow->OnClockChange = [this](TClockState State, double RoundLeft) {
    FJournal->ClockChanged(State, RoundLeft, FRoundFlow->SegmentLeft());
    // The watch is gone when the match's end stops a running clock.
    if (FGamepadWatch) {
      // csEnded stops the watch's clock; the round flow says whether the clock polls the pads in
      // this state.
      FGamepadWatch->SetClockRunning(State != csEnded, FRoundFlow->ClockPollsPads(State));
    }
  };
  FRoundFlow->OnPadNews = [this] {
    if (FGamepadWatch) FGamepadWatch->Check();
  };
  FRoundFlow->OnRoundDecided = [this] { JournalScores(); };
  // The clock marks the journal file alive through its path in the file system's encoding.
  FRoundFlow->AliveMark = QFile::encodeName(FJournal->Path());
  FWriteRetryTimer.setInterval(WriteRetryMs);
  QObject::connect(&FWriteRetryTimer, &QTimer::timeout, [this] { RetryWrites(); });
  // Shared by the journal and the records: an empty notice stops the retry timer, any other starts
  // it if idle, and every view gets the notice.
  const auto ShowWriteTrouble = [this] {
    const QString Notice = WriteTrouble();
    if (Notice.isEmpty()) {
      FWriteRetryTimer.stop();
    } else if (!FWriteRetryTimer.isActive()) {
      FWriteRetryTimer.start();
    }
    FViews.ForEach([&Notice](TMatchView& View) { View.ShowWriteTrouble(Notice); });
  };
  FJournal->OnWriteStateChange = ShowWriteTrouble;
  FRecords->OnWriteStateChange = ShowWriteTrouble;
  ConnectElectronicScoring();
  // Made last; the callbacks above test FGamepadWatch for null until then.
  FGamepadWatch = std::make_unique<TGamepadWatch>(
      *FJoySticks, *FJudges, FConfig, FJudgeLights.Of(TSide::Red), FJudgeLights.Of(TSide::Blue));
  FGamepadWatch->OnChecked = [this] {
    FViews.ForEach([](TMatchView& View) { View.ShowJudgePads(); });
  };
}

TMatch::~TMatch() {
  // Gone before the round flow, so the clock's last OnClockChange finds it null and skips it.
  FGamepadWatch.reset();
  // The round flow goes first: it ends a running clock before what the clock uses goes away.
  FRoundFlow.reset();
  FWriteRetryTimer.stop();
  // The journal outlives the round flow, so a clock ended during teardown is still journaled; its
  // destructor then keeps or removes the file.
  FJournal.reset();
  FJudgeLightTimer.stop();
  FElectronicScoring.reset();
  FScoreMgr.reset();
  FGamepadInput.reset();
  FJoySticks.reset();
  FJudges.reset();
  SoundPlayer().StopAll();
}

void TMatch::OpenGamepads(TGamepadStart Start, TJoystickApi& Pads) {
  // With Now the pads count as looked for already, and StartGamepads does nothing.
  FGamepadsLookedFor = Start == TGamepadStart::Now;
  try {
    FJoySticks = std::make_unique<TSysJoySticks>(Pads, Start == TGamepadStart::Now
                                                           ? TSysJoySticks::TStart::Now
                                                           : TSysJoySticks::TStart::Later);
  } catch (const TDorvaneError& Error) {
    // Without a joystick driver the match is still kept by hand.
    KeepGamepadsOut(Error);
    FJoySticks = std::make_unique<TSysJoySticks>(NoJoysticks);
  }
}

void TMatch::StartGamepads() {
  // Runs once: a second call returns here whether the first opened the pads or failed.
  if (FGamepadsLookedFor) return;
  FGamepadsLookedFor = true;
  try {
    FJoySticks->Open();
    // Checked at once, so the views show the judges' pads without waiting for the clock.
    FGamepadWatch->Check();
  } catch (const TDorvaneError& Error) {
    KeepGamepadsOut(Error);
  }
}

void TMatch::KeepGamepadsOut(const TDorvaneError& Error) {
  // Kept for the caller to show; scoring by hand goes on.
  FGamepadError = Error.Message();
  qCWarning(LogPads) << "gamepads kept out of the match:" << FGamepadError;
}

// Every change of the manager: each view redraws first, then the winner
// rules judge what the views now show.
void TMatch::ConnectScoreEvents() {
  TScoreKeeper& Mgr = *FScoreMgr;
  Mgr.OnRoundChange = [this](TScoreKeeper& Sender) {
    const int32_t Round = Sender.Round();
    // Rounds beyond the configured count show as sudden death; with Rounds 3, round 4 is sudden
    // death.
    const bool SuddenDeathRound = Round > FConfig.Rounds;
    FViews.ForEach([&](TMatchView& View) { View.ShowRound(Round, SuddenDeathRound); });
    JournalScores();
  };
  auto ScoreShown = [this](TSide Side) {
    return [this, Side](TScoreKeeper& Sender) {
      FViews.ForEach([&](TMatchView& View) { View.ShowScore(Side, Sender); });
      // Guarded because the manager's values can change before the round flow is made.
      if (FRoundFlow) FRoundFlow->ScoreChanged();
      JournalScores();
    };
  };
  auto PenaltyShown = [this](TSide Side) {
    return [this, Side](TScoreKeeper& Sender) {
      FViews.ForEach([&](TMatchView& View) { View.ShowPenalty(Side, Sender); });
      if (FRoundFlow) FRoundFlow->PenaltyChanged();
      JournalScores();
    };
  };
  Mgr.OnRedScoreChange = ScoreShown(TSide::Red);
  Mgr.OnBlueScoreChange = ScoreShown(TSide::Blue);
  Mgr.OnRedPenaltyChange = PenaltyShown(TSide::Red);
  Mgr.OnBluePenaltyChange = PenaltyShown(TSide::Blue);
  Mgr.OnScoresReset = [this](TScoreKeeper& Sender) {
    FViews.ForEach([&](TMatchView& View) { View.ShowAllScores(Sender); });
    JournalScores();
  };
  // Nothing is redrawn here: the round flow reacts and the journal follows.
  Mgr.OnWinnerChange = [this](TScoreKeeper&) {
    if (FRoundFlow) FRoundFlow->WinnerChanged();
    JournalScores();
  };
}

void TMatch::JournalScores() {
  // Rounds are set before the scores, so the single write ScoresChanged makes carries both.
  if (FRoundFlow) FJournal->SetRounds(FRoundFlow->BestOfThree());
  FJournal->ScoresChanged(*FScoreMgr, FRoundFlow && FRoundFlow->SuddenDeathActive());
}

// The clock hands each click and the end of each poll to the judges' scoring.
void TMatch::ConnectElectronicScoring() {
  // The clock test reads FRoundFlow each time it is called.
  FElectronicScoring = std::make_unique<TElectronicScoring>(
      *FJudges, *FScoreMgr, FJudgeLightTimer, FConfig,
      [this] { return FRoundFlow->ClockRunning(); }, PlayCue);
  TElectronicScoring& Scoring = *FElectronicScoring;
  Scoring.AddSource(*FGamepadInput);
  // The judges' techniques reach the rules' count as manual points do in ScoreTechnique.
  Scoring.OnTechnique = [this](TSide Side, int32_t Points) {
    FRoundFlow->Rules().CountTechnique(FRoundFlow->BestOfThree(), Side, Points);
  };
  FRoundFlow->ScoreJudgesWith(Scoring);
  // Scoring is captured by reference; the destructor stops this timer before resetting
  // FElectronicScoring.
  QObject::connect(&FJudgeLightTimer, &QTimer::timeout, [&Scoring] { Scoring.tmrHandSetTimer(); });
}

std::vector<TJudgeSummary> TMatch::JudgesReport() {
  // Presses still pending are taken in as of now, before the summary is made.
  FElectronicScoring->TakePresses(TSteadyClock::now());
  return FElectronicScoring->PressLog().Summary(FJudges->Count());
}

void TMatch::Attach(TMatchView& View) { FViews.Attach(View); }

void TMatch::Detach(TMatchView& View) { FViews.Detach(View); }

void TMatch::SetPlayers(const QString& RedName, const QString& BlueName, const QString& Division) {
  FRoundFlow->SetPlayerNames(RedName, BlueName);
  FViews.ForEach([&](TMatchView& View) { View.ShowPlayers(RedName, BlueName, Division); });
}

void TMatch::ShowIdleClock(double Seconds) {
  // Only while no clock exists; a clock shows its own time.
  if (!FRoundFlow->ClockExists()) FViews.SetClockTime(Seconds);
}

// ---- Score entry ----

void TMatch::AddPoint(TSide Side) { ScoreTechnique(Side, 1); }

void TMatch::AddTechnique(TSide Side, int32_t Points) {
  // Out-of-range values are ignored: with a rule maximum of 3, AddTechnique(Red, 4) does nothing,
  // and 0 or a negative never scores.
  if (Points < 1 || Points > FRoundFlow->Rules().MaxTechniquePoints()) return;
  ScoreTechnique(Side, Points);
}

void TMatch::ScoreTechnique(TSide Side, int32_t Points) {
  const TSideEntry& Entry = EntryOf(Side);
  // Record, count in the rules' rounds, then set the score, whose callback redraws the views,
  // informs the round flow and writes the journal.
  FRecords->RecordInput(Entry.PointKind, Points);
  FRoundFlow->Rules().CountTechnique(FRoundFlow->BestOfThree(), Side, Points);
  TScoreKeeper& Mgr = *FScoreMgr;
  (Mgr.*Entry.SetScore)((Mgr.*Entry.Score)() + Points);
  PlayCue(QLatin1String(Entry.PointCue));
}

void TMatch::TakeBackPoint(TSide Side) {
  const TSideEntry& Entry = EntryOf(Side);
  TScoreKeeper& Mgr = *FScoreMgr;
  const int32_t Score = (Mgr.*Entry.Score)();
  // The rules decide how many points come off; nullopt means nothing may be taken back and the
  // score is left alone.
  const std::optional<int32_t> Points =
      FRoundFlow->Rules().TakeBackTechnique(FRoundFlow->BestOfThree(), Side, Score);
  if (!Points) return;
  // A zero count records nothing but still writes the score below.
  if (*Points > 0) FRecords->RecordInput(Entry.PointKind, -*Points);
  // Written also when nothing is taken off: the views redraw and the rules run again.
  (Mgr.*Entry.SetScore)(std::max(0, Score - *Points));
}

void TMatch::AddPenalty(TSide Side, double Amount) {
  const TSideEntry& Entry = EntryOf(Side);
  // Exact comparison with 1.0: an amount of 0.5 is recorded and cued as a warning.
  const bool Deduction = Amount == DeductionAmount;
  FRecords->RecordInput(Deduction ? Entry.DeductionKind : Entry.WarningKind, Amount);
  TScoreKeeper& Mgr = *FScoreMgr;
  (Mgr.*Entry.SetPenalty)((Mgr.*Entry.Penalty)() + Amount);
  PlayCue(QLatin1String(Deduction ? Entry.DeductionCue : Entry.WarningCue));
}

void TMatch::TakeBackPenalty(TSide Side, double Amount) {
  const TSideEntry& Entry = EntryOf(Side);
  TScoreKeeper& Mgr = *FScoreMgr;
  const double Total = (Mgr.*Entry.Penalty)();
  // A deduction comes back from a total of 1 up, a warning from 0.5 up.
  if (Total < Amount - 0.1) return;
  const bool Deduction = Amount == DeductionAmount;
  FRecords->RecordInput(Deduction ? Entry.DeductionKind : Entry.WarningKind, -Amount);
  (Mgr.*Entry.SetPenalty)(std::max(Total - Amount, 0.0));
}

void TMatch::AddDeduction(TSide Side) { AddPenalty(Side, DeductionAmount); }
void TMatch::TakeBackDeduction(TSide Side) { TakeBackPenalty(Side, DeductionAmount); }
void TMatch::AddWarning(TSide Side) {
  // The rules' half-penalty setting decides; without it the warning is ignored whoever asks.
  if (FRoundFlow->Rules().HalfPenalties()) AddPenalty(Side, WarningAmount);
}
void TMatch::TakeBackWarning(TSide Side) {
  if (FRoundFlow->Rules().HalfPenalties()) TakeBackPenalty(Side, WarningAmount);
}

// ---- The round ----

void TMatch::NewGame() {
  // Refused while any clock exists.
  if (FRoundFlow->ClockExists()) return;
  // InProgress reports false again until a round is started.
  FRoundStarted = false;
  FRoundFlow->ResetForNewGame();
  TScoreKeeper& Mgr = *FScoreMgr;
  // Each setter may fire its callback, redrawing views and writing the journal; FJournal->NewGame
  // further down then starts the journal's state afresh.
  Mgr.SetWinner(TWinner::None);
  Mgr.SetRound(1);
  Mgr.SetRedScore(0);
  Mgr.SetRedPenalty(0);
  Mgr.SetBlueScore(0);
  Mgr.SetBluePenalty(0);
  FViews.ForEach([this](TMatchView& View) {
    View.ShowPlayers(FConfig.RedPlayer, FConfig.BluePlayer, FConfig.Division);
  });
  Mgr.SetRoundColor(FConfig.RoundColor);
  Mgr.SetBreakColor(FConfig.BreakColor);
  Mgr.SetInjuryColor(FConfig.InjuryColor);
  FViews.SetClockColor(Mgr.RoundColor());
  FViews.SetClockTime(FConfig.RoundTime);
  FViews.SetStateText(QString());
  // Records, scoring and journal each begin the new game; the journal's step removes an earlier
  // game's file.
  FRecords->RecordNewMatch();
  FElectronicScoring->StartMatch();
  FJournal->NewGame(FConfig.RedPlayer, FConfig.BluePlayer, FConfig.Division, FConfig.RoundTime);
  FRoundFlow->UpdateCommands();
}

void TMatch::StartRound() {
  FRoundFlow->StartRound();
  // Set once a clock has been made, and kept after the round stops until NewGame clears it.
  FRoundStarted = FRoundStarted || FRoundFlow->ClockExists();
}
void TMatch::StopRound() { FRoundFlow->StopRound(); }
void TMatch::TogglePause() { FRoundFlow->TogglePause(); }
void TMatch::ToggleInjury() { FRoundFlow->ToggleInjury(); }
void TMatch::SetRound(const QString& Text) { FRoundFlow->SetRound(Text); }

void TMatch::Retire(TSide Side) { FRoundFlow->Retire(Side); }

void TMatch::CorrectClock(int Seconds) {
  // Recorded only when the round flow accepted the correction.
  if (FRoundFlow->CorrectClock(Seconds)) FRecords->RecordClockCorrection(Seconds);
}

// A match is in progress once a round has started and while no winner is set.
bool TMatch::InProgress() const { return FRoundStarted && FScoreMgr->Winner() == TWinner::None; }

void TMatch::UpdateCommands() { FRoundFlow->UpdateCommands(); }

void TMatch::Resume(const TJournalState& State, int64_t AliveMs) {
  // Refused while any clock exists.
  if (FRoundFlow->ClockExists()) return;
  // The journal takes the state over first, lifting its hold, so the setter callbacks below write
  // into the resumed match.
  FJournal->Resume(State);
  // The decided rounds first: the scores written next must not decide again.
  FRoundFlow->ResumeRounds(State.DecidedRounds, State.RoundDecided);
  TScoreKeeper& Mgr = *FScoreMgr;
  Mgr.SetRound(State.Round);
  Mgr.SetRedScore(State.RedScore);
  Mgr.SetRedPenalty(State.RedPenalty);
  Mgr.SetBlueScore(State.BlueScore);
  Mgr.SetBluePenalty(State.BluePenalty);
  Mgr.SetWinner(static_cast<TWinner>(State.Winner));
  SetPlayers(State.RedName, State.BlueName, State.Division);
  FRecords->WriteScoreRecord(
      QStringLiteral("RESUMED INTERRUPTED MATCH, ROUND %1").arg(State.Round));
  // Both times are worked out by the journal state for the moment AliveMs.
  const double RoundLeft = State.RoundLeftAt(AliveMs);
  const double SegmentLeft = State.SegmentLeftAt(AliveMs);
  switch (State.Segment) {
    case TJournalState::TSegment::Injury:
      // An injury time that had run out (or an earlier journal's, without its
      // time left) comes back as the round held.
      if (SegmentLeft > 0) {
        FRoundFlow->ResumeInjury(RoundLeft, SegmentLeft, State.SuddenDeath);
        break;
      }
      [[fallthrough]];
    // A round that was counting comes back paused, so the operator starts the clock again.
    case TJournalState::TSegment::Round:
    case TJournalState::TSegment::Paused:
      FRoundFlow->ResumePausedRound(RoundLeft, State.SuddenDeath);
      break;
    case TJournalState::TSegment::Break:
      FRoundFlow->ResumeBreak(SegmentLeft, State.SuddenDeath);
      break;
    case TJournalState::TSegment::None:
      // No segment was counting: the round comes back stopped with its time left.
      FRoundFlow->ResumeStopped(RoundLeft, State.SuddenDeath);
      break;
  }
  // A last journal write with the decided rounds and all the scores as resumed.
  JournalScores();
}

QString TMatch::SetInterruptedMatchAside() { return FJournal->SetAside(); }

bool TMatch::JournalCannotWrite() const { return FJournal->CannotWrite(); }

// Called by the retry timer; the journal retries only when its last write or removal failed.
void TMatch::RetryWrites() {
  FJournal->RetryWrite();
  FRecords->RetryWrite();
}

// One notice per failing target, joined: both failing give "Journal: cannot write, Record: cannot
// write", and an empty text stops the retry timer.
QString TMatch::WriteTrouble() const {
  QStringList Troubles;
  if (FJournal->CannotWrite())
    Troubles << QCoreApplication::translate("Console", "Journal: cannot write");
  if (FRecords->WriteState() == TMatchRecords::TWriteState::CannotWrite) {
    Troubles << QCoreApplication::translate("Console", "Record: cannot write");
  }
  return Troubles.join(QStringLiteral(", "));
}
