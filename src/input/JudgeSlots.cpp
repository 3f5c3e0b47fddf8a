/*
 * Keeps the judges' seats matched to the plugged pads. Update first vacates each seat whose pad
 * reports unplugged, then seats each newly added pad that is attached. A vacated seat remembers
 * its pad's identity and button numbers in FSeats, so the next pad seated there gets those buttons
 * back. The free functions turn the judge list into per-seat pad statuses and the operator's
 * texts.
 */
#include "input/JudgeSlots.h"

#include <QCoreApplication>
#include <algorithm>

#include "input/GamepadDevices.h"
#include "model/Settings.h"
#include "record/MatchRecords.h"

TJudgeSlots::TJudgeSlots(TJudgeList& Judges, const TJudgeLights& RedLights,
                         const TJudgeLights& BlueLights)
    : FJudges(Judges), FRedLights(RedLights), FBlueLights(BlueLights) {}

void TJudgeSlots::Update(const std::vector<TMyJoyStick*>& Added, const TSettings& Config) {
  // Vacating before seating lets a pad that comes back in the same Update take the seat it left.
  for (int32_t Index = 0; Index < FJudges.Count(); ++Index) {
    const TMyJoyStick* Pad = FJudges[Index].JoyStick;
    if (Pad && !Pad->Attached) Vacate(Index);
  }
  for (TMyJoyStick* Pad : Added) {
    if (Pad->Attached) Seat(*Pad, Config);
  }
}

void TJudgeSlots::Vacate(int32_t Index) {
  TJudge& Judge = FJudges[Index];
  TSeat& Seat = FSeats[static_cast<size_t>(Index)];
  Seat.Identity = Judge.JoyStick->Identity;
  // A button the pad lacked keeps the number the seat had.
  for (size_t Vote = 0; Vote < VoteButtons.size(); ++Vote) {
    TJoyButton*& Button = Judge.Votes[Vote];
    if (Button) Seat.Numbers[Vote] = Button->Number;
    // Clearing every vote button keeps the unplugged pad's buttons from voting, while the judge
    // stays in FJudges and keeps its lights.
    Button = nullptr;
  }
  Judge.JoyStick = nullptr;
}

void TJudgeSlots::Seat(TMyJoyStick& Pad, const TSettings& Config) {
  // The lowest free seat, unless a higher one had a pad that looked the same.
  int32_t Free = -1;
  for (int32_t Index = 0; Index < FJudges.Count(); ++Index) {
    if (FJudges[Index].JoyStick) continue;
    // A remembered identity match wins even over a lower free seat; for example, with seats 0 and
    // 2 free and seat 2's old pad matching, the pad goes to seat 2.
    if (FSeats[static_cast<size_t>(Index)].Identity == Pad.Identity) {
      Free = Index;
      break;
    }
    if (Free < 0) Free = Index;
  }
  if (Free >= 0) {
    // A reused seat keeps its judge and lights and gets back the button numbers it had when
    // vacated.
    SeatAtPad(FJudges[Free], Pad, FSeats[static_cast<size_t>(Free)].Numbers);
    return;
  }
  const int32_t Index = FJudges.Count();
  // With every seat taken and MaxJudges judges already present, the pad gets no seat and none of
  // its buttons can vote.
  if (Index >= MaxJudges) return;
  TJudge& Judge = FJudges.Add();
  // A new judge's lights are the ones for its position, which is the new Count minus one.
  Judge.RedIndicator = FRedLights[static_cast<size_t>(Index)];
  Judge.BlueIndicator = FBlueLights[static_cast<size_t>(Index)];
  SeatAtPad(Judge, Pad, Config.VoteButtonNumbers);
}

TJudgePadStatuses JudgePadStatuses(const TJudgeList& Judges, int32_t NumButtons) {
  TJudgePadStatuses Statuses;
  for (int32_t Index = 0; Index < MaxJudges; ++Index) {
    TJudgePadStatus& Status = Statuses[static_cast<size_t>(Index)];
    const TMyJoyStick* Pad = Index < Judges.Count() ? Judges[Index].JoyStick : nullptr;
    // A seat is expected when NumButtons calls for it or a judge already holds it; for example,
    // NumButtons 3 with four judges marks all four seats.
    Status.Expected = Index < NumButtons || Index < Judges.Count();
    Status.Connected = Pad && Pad->Attached;
    if (!Pad) continue;
    Status.PadName = QString::fromStdString(Pad->Identity.Name);
    // A default LastPress means the pad has never been pressed, so the status leaves LastPress
    // empty.
    if (const TSteadyTime LastPress = Pad->LastPress; LastPress != TSteadyTime{}) {
      Status.LastPress = LastPress;
    }
  }
  return Statuses;
}

QString MissingJudgesText(const TJudgePadStatuses& Statuses, bool ElectronicScoring,
                          int32_t NumButtons) {
  const auto Connected = std::count_if(Statuses.begin(), Statuses.end(),
                                       [](const TJudgePadStatus& S) { return S.Connected; });
  // Counts connected entries over all MaxJudges seats; when scoring is off, or that count reaches
  // NumButtons, there is no text.
  if (!ElectronicScoring || Connected >= NumButtons) return {};
  return QCoreApplication::translate("Judges", "Judges: %1 of %2 pads connected")
      .arg(Connected)
      .arg(NumButtons);
}

QString JudgePadLine(int32_t JudgeNumber, const TJudgePadStatus& Status) {
  QString Line = QCoreApplication::translate("Judges", "Judge %1: ").arg(JudgeNumber);
  if (!Status.Connected) return Line + QCoreApplication::translate("Judges", "no pad");
  Line +=
      (Status.PadName.isEmpty() ? QCoreApplication::translate("Judges", "pad") : Status.PadName) +
      QCoreApplication::translate("Judges", ", connected, last press ");
  // Only the record time's text from position 11 onward is shown.
  return Line + (Status.LastPress ? FormatRecordTime(DateTimeAt(*Status.LastPress)).mid(11)
                                  : QCoreApplication::translate("Judges", "none"));
}
