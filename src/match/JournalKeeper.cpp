/*
 * Mirrors the live match into the journal file. Score, round and clock events update an in-memory
 * state, and each ends in Write, which skips content already on disk and removes the file while no
 * clock has run. A journal found in progress at construction is held: nothing is written or
 * removed until Resume or SetAside lifts the hold. A failed write or removal shows through
 * CannotWrite, and RetryWrite repeats it.
 */
#include "match/JournalKeeper.h"

#include <QDateTime>

#include "clock/TimerThread.h"
#include "model/ScoreKeeper.h"

namespace {

// Maps the clock's states to journal segments; any other state, such as csEnded, becomes None.
TJournalState::TSegment SegmentOf(TClockState State) {
  switch (State) {
    case csRunning:
      return TJournalState::TSegment::Round;
    case csPaused:
      return TJournalState::TSegment::Paused;
    case csInjury:
      return TJournalState::TSegment::Injury;
    case csBreak:
      return TJournalState::TSegment::Break;
    default:
      return TJournalState::TSegment::None;
  }
}

}  // namespace

TJournalKeeper::TJournalKeeper(QString Path) : FPath(std::move(Path)) {
  const TJournalRead Found = ReadJournal(FPath);
  // Only a readable journal of a match in progress is held; any other file is replaced or removed
  // by the first Write.
  FHeld = Found.State && Found.State->InProgress();
}

TJournalKeeper::~TJournalKeeper() {
  QString Error;
  // The file stays when it is still held or the live match is in progress, so the next start can
  // offer it; a failed removal is only logged.
  if (!FHeld && !FState.InProgress() && !RemoveJournal(FPath, Error)) {
    qCWarning(lcJournal) << "match journal" << FPath << Error;
  }
}

void TJournalKeeper::ScoresChanged(const TScoreKeeper& ScoreMgr, bool SuddenDeath) {
  FState.RedScore = ScoreMgr.RedScore();
  FState.BlueScore = ScoreMgr.BlueScore();
  FState.RedPenalty = ScoreMgr.RedPenalty();
  FState.BluePenalty = ScoreMgr.BluePenalty();
  FState.Round = ScoreMgr.Round();
  FState.Winner = static_cast<int32_t>(ScoreMgr.Winner());
  FState.SuddenDeath = SuddenDeath;
  Write();
}

// Stores only, with no Write, so the rounds reach the file with the next ScoresChanged.
void TJournalKeeper::SetRounds(const TBestOfThree& Rounds) {
  FState.DecidedRounds = Rounds.Rounds();
  FState.RoundDecided = Rounds.RoundDecided();
}

void TJournalKeeper::NewGame(const QString& RedName, const QString& BlueName,
                             const QString& Division, double RoundTime) {
  // Resets every field, so Started is false and the Write below removes an earlier game's journal
  // rather than writing one.
  FState = TJournalState{};
  FState.RedName = RedName;
  FState.BlueName = BlueName;
  FState.Division = Division;
  FState.RoundLeft = RoundTime;
  Write();
}

void TJournalKeeper::ClockChanged(TClockState State, double RoundLeft, double SegmentLeft) {
  // Any clock change marks the game started; from then on Write keeps a file, stamped with the
  // wall-clock moment these times were taken.
  FState.Started = true;
  FState.Segment = SegmentOf(State);
  FState.RoundLeft = RoundLeft;
  FState.SegmentLeft = SegmentLeft;
  FState.SegmentStartMs = QDateTime::currentMSecsSinceEpoch();
  Write();
}

void TJournalKeeper::Resume(const TJournalState& State) {
  FHeld = false;
  FState = State;
  Write();
}

QString TJournalKeeper::SetAside() {
  // Only a held journal is moved; otherwise the path returned is empty. The hold is lifted before
  // Write, so the live match's state reaches the file at once.
  const QString Kept = FHeld ? KeepInterruptedJournal(FPath) : QString();
  FHeld = false;
  Write();
  return Kept;
}

void TJournalKeeper::RetryWrite() {
  if (FCannotWrite) Write();
}

void TJournalKeeper::Write() {
  // While held, nothing is written or removed and the failure flag is left untouched.
  if (FHeld) return;
  // A game whose clock never ran is not offered back at the next start, so
  // it needs no journal, nor the disk waits of writing one; an earlier
  // game's journal must go, or a crash now would offer that game back.
  QString Error;
  if (!FState.Started) {
    FWritten.clear();
    SetCannotWrite(!RemoveJournal(FPath, Error), Error);
    return;
  }
  QByteArray Content = JournalContent(FState);
  // Unchanged content costs no disk wait, however often the same state is reported.
  if (Content == FWritten) return;
  const bool Written = WriteJournalContent(FPath, Content, Error);
  // After a failure FWritten is emptied, so the next Write tries again even with the same content.
  FWritten = Written ? std::move(Content) : QByteArray();
  SetCannotWrite(!Written, Error);
}

void TJournalKeeper::SetCannotWrite(bool Value, const QString& Why) {
  // Only a change is reported, so OnWriteStateChange fires once as trouble begins and once as it
  // ends, not on each failed retry.
  if (Value == FCannotWrite) return;
  // Retries keep failing for as long as the trouble lasts: the first of a
  // row is logged.
  if (Value)
    qCWarning(lcJournal) << "match journal" << FPath << "does not follow the match:" << Why;
  FCannotWrite = Value;
  if (OnWriteStateChange) OnWriteStateChange();
}
