/*
 * Keeps the current match's presses in FPresses, a list that only grows, with two indexes into it:
 * FLatest holds the latest press per seat and button, and FOpen holds the presses not yet decided.
 * Each event is turned into an audit line through OnLine. Note adds presses and releases, AgeOut
 * marks undecided presses as lone once their vote window has passed, and Scored marks the agreeing
 * latest presses with their delays. Summary then counts everything per judge. StartMatch clears
 * all three together, because FLatest and FOpen hold positions in FPresses.
 */
#include "input/JudgePressLog.h"

#include <algorithm>
#include <cmath>

#include "model/VoteButtons.h"

void TJudgePressLog::StartMatch() {
  FLatest.clear();
  FPresses.clear();
  FOpen.clear();
}

// Gives a distinct key per seat and button while Button is below VoteButtons.size(); with three
// vote buttons, seat 2 and button 1 give 2*3+1 = 7.
int64_t TJudgePressLog::KeyOf(int32_t Seat, size_t Button) {
  return int64_t{Seat} * int64_t{VoteButtons.size()} + static_cast<int64_t>(Button);
}

void TJudgePressLog::Note(const TJudgePress& Press) {
  const TVoteButtonDef& Def = VoteButtons[Press.Button];
  const int32_t Judge = Press.Seat + 1;
  const bool Red = Def.Side == TSide::Red;
  if (Press.Down) {
    // A new press replaces the seat button's latest press, but the older press stays in FPresses
    // and FOpen, so it can still age out and is still counted in Summary.
    FLatest[KeyOf(Press.Seat, Press.Button)] = {FPresses.size(), true};
    FOpen.push_back(FPresses.size());
    FPresses.push_back({Judge, Red, Def.Points, Press.At});
    Emit({TJudgeAuditLine::Press, DateTimeAt(Press.At), Judge, Red, Def.Points, {}, 0});
    return;
  }
  const auto It = FLatest.find(KeyOf(Press.Seat, Press.Button));
  // A release whose button has no press still down is not logged, for example when StartMatch
  // cleared the press it belonged to.
  if (It == FLatest.end() || !It->second.Down) return;
  It->second.Down = false;
  Emit({TJudgeAuditLine::Release, DateTimeAt(Press.At), Judge, Red, Def.Points, {}, 0});
}

void TJudgePressLog::AgeOut(TSteadyTime Now, int32_t TransiencyMs) {
  const std::chrono::milliseconds Window(TransiencyMs);
  // Compacts FOpen in place: Kept trails the loop, so kept positions stay oldest first, while
  // scored and aged-out presses drop out.
  auto Kept = FOpen.begin();
  for (const size_t Index : FOpen) {
    TPress& Press = FPresses[Index];
    if (Press.Scored) continue;
    if (BegunWithin(Press.Start, TransiencyMs, Now)) {
      *Kept++ = Index;
      continue;
    }
    Press.Lone = true;
    // The alone line is timed when the window closed, at the press start plus TransiencyMs, not at
    // Now.
    Emit({TJudgeAuditLine::Alone,
          DateTimeAt(Press.Start + Window),
          Press.Judge,
          Press.Red,
          Press.Points,
          {},
          0});
  }
  FOpen.erase(Kept, FOpen.end());
}

void TJudgePressLog::Scored(const std::vector<int32_t>& Seats, size_t Button, TSteadyTime Now) {
  std::vector<TPress*> Agreeing;
  for (const int32_t Seat : Seats) {
    const auto It = FLatest.find(KeyOf(Seat, Button));
    // A seat with no press of Button in this match is left out of the agreement.
    if (It == FLatest.end()) continue;
    Agreeing.push_back(&FPresses[It->second.Press]);
  }
  if (Agreeing.empty()) return;
  const auto [First, Last] = std::minmax_element(
      Agreeing.begin(), Agreeing.end(), [](TPress* A, TPress* B) { return A->Start < B->Start; });
  const TSteadyTime FirstStart = (*First)->Start;
  // Every agreeing press is of the same Button, so the first one's side and points stand for all
  // of them.
  TJudgeAuditLine Line{TJudgeAuditLine::Score,
                       DateTimeAt(Now),
                       0,
                       Agreeing.front()->Red,
                       Agreeing.front()->Points,
                       {},
                       0};
  // Measured from the earliest start to the latest: presses starting 100 ms and 340 ms after some
  // moment give 240.
  Line.SpreadMs = static_cast<int32_t>(((*Last)->Start - FirstStart).count());
  for (TPress* Press : Agreeing) {
    Press->Scored = true;
    // Each press's delay is its lag behind the earliest agreeing press, so the first press gets 0.
    Press->DelayMs = static_cast<double>((Press->Start - FirstStart).count());
    Line.Judges.push_back(Press->Judge);
  }
  std::sort(Line.Judges.begin(), Line.Judges.end());
  Emit(Line);
}

std::vector<TJudgeSummary> TJudgePressLog::Summary(int32_t JudgeCount) const {
  int32_t Judges = JudgeCount;
  // Judges whose presses go beyond JudgeCount still get rows, so Press.Judge - 1 below is always a
  // valid index, since Judge is Seat + 1.
  for (const TPress& Press : FPresses) Judges = std::max(Judges, Press.Judge);
  std::vector<TJudgeSummary> Summaries(static_cast<size_t>(std::max(Judges, 0)));
  std::vector<std::vector<double>> Delays(Summaries.size());
  for (size_t Index = 0; Index < Summaries.size(); ++Index) {
    Summaries[Index].Judge = static_cast<int32_t>(Index) + 1;
  }
  for (const TPress& Press : FPresses) {
    const auto Index = static_cast<size_t>(Press.Judge - 1);
    TJudgeSummary& Summary = Summaries[Index];
    ++Summary.Presses;
    if (Press.Lone) ++Summary.Lone;
    if (!Press.Scored) continue;
    ++Summary.Scored;
    Delays[Index].push_back(Press.DelayMs);
  }
  for (size_t Index = 0; Index < Summaries.size(); ++Index) {
    // Median takes its vector by value, and each judge's delays are read only once, so they can be
    // moved.
    Summaries[Index].MedianDelayMs = Median(std::move(Delays[Index]));
  }
  return Summaries;
}

void TJudgePressLog::Emit(const TJudgeAuditLine& Line) const {
  if (OnLine) OnLine(Line);
}

std::optional<double> Median(std::vector<double> Values) {
  if (Values.empty()) return std::nullopt;
  const size_t Middle = Values.size() / 2;
  // nth_element puts the Middle-th smallest value at Middle with nothing larger before it, so for
  // an even count the largest of the lower part is the other middle; {4,1,3,2} gives 3 and 2, so
  // 2.5.
  std::nth_element(Values.begin(), Values.begin() + static_cast<std::ptrdiff_t>(Middle),
                   Values.end());
  const double Upper = Values[Middle];
  if (Values.size() % 2 != 0) return Upper;
  const double Lower =
      *std::max_element(Values.begin(), Values.begin() + static_cast<std::ptrdiff_t>(Middle));
  return (Lower + Upper) / 2;
}
