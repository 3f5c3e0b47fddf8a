/*
 * Gives TMatchState its comparisons, its projection in time and its JSON form. SameAs and
 * ChangesFrom both let a counting clock's remaining time and timestamps move without counting as a
 * difference. ChangesFrom sorts the remaining differences into the change bits that subscribers
 * receive. At moves a counting clock to a later moment, and ToJson writes colours as #rrggbb,
 * unlit lights as null and times as whole milliseconds.
 */
#include "model/MatchState.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

QString ClockStateName(TClockPhase State) {
  switch (State) {
    case TClockPhase::Idle:
      return QStringLiteral("idle");
    case TClockPhase::Running:
      return QStringLiteral("running");
    case TClockPhase::Break:
      return QStringLiteral("break");
    case TClockPhase::Paused:
      return QStringLiteral("paused");
    case TClockPhase::Injury:
      return QStringLiteral("injury");
    case TClockPhase::Ended:
      return QStringLiteral("ended");
    case TClockPhase::PointGap:
      return QStringLiteral("pointGap");
    case TClockPhase::PointCeiling:
      return QStringLiteral("pointCeiling");
  }
  // A phase outside the cases gives an empty name.
  return QString();
}

// Any Winner value other than 1 and 2 reads as none.
QString WinnerName(uint8_t Winner) {
  if (Winner == 1) return QStringLiteral("blue");
  if (Winner == 2) return QStringLiteral("red");
  return QStringLiteral("none");
}

// penaltyHalves is twice the penalties, rounded to a whole number, so 1.5 penalties write 3.
QJsonObject SideJson(const TSideState& Side) {
  return {{QStringLiteral("name"), Side.Name},
          {QStringLiteral("score"), Side.Score},
          {QStringLiteral("shownScore"), Side.ShownScore},
          {QStringLiteral("penalties"), Side.Penalties},
          {QStringLiteral("penaltyHalves"), static_cast<int>(std::lround(Side.Penalties * 2))},
          {QStringLiteral("shownPenalties"), Side.ShownPenalties},
          {QStringLiteral("halfPenaltyShown"), Side.HalfPenaltyShown},
          {QStringLiteral("color"), HtmlColor(Side.Color)},
          {QStringLiteral("roundsWon"), Side.RoundsWon}};
}

QJsonValue LightJson(TColor Light) {
  // An unlit light writes JSON null rather than a colour.
  return Light == clUnlitLight ? QJsonValue() : QJsonValue(HtmlColor(Light));
}

QJsonArray JudgesJson(const std::array<TJudgeSeatState, 4>& Judges) {
  QJsonArray Result;
  for (const TJudgeSeatState& Judge : Judges) {
    Result.append(QJsonObject{{QStringLiteral("connected"), Judge.Connected},
                              {QStringLiteral("redLight"), LightJson(Judge.RedLight)},
                              {QStringLiteral("blueLight"), LightJson(Judge.BlueLight)}});
  }
  return Result;
}

// Fractional milliseconds are rounded to the nearest whole with llround.
QJsonObject ClockJson(const TMatchClock& Clock) {
  return {{QStringLiteral("state"), ClockStateName(Clock.State)},
          {QStringLiteral("counting"), Clock.Counts()},
          {QStringLiteral("remainingMs"), static_cast<qint64>(std::llround(Clock.RemainingMs))},
          {QStringLiteral("takenAtMs"), static_cast<qint64>(std::llround(Clock.TakenAtMs))},
          {QStringLiteral("takenAtUnixMs"), static_cast<qint64>(Clock.TakenAtUnixMs)},
          {QStringLiteral("text"), Clock.Text},
          {QStringLiteral("stateText"), Clock.StateText},
          {QStringLiteral("color"), HtmlColor(Clock.Color)},
          {QStringLiteral("warningMs"), static_cast<qint64>(std::llround(Clock.WarningMs))}};
}

}  // namespace

// "#rrggbb" from the settings' 0x00BBGGRR.
QString HtmlColor(TColor Color) {
  // Example: 0x0000FF gives the channels ff, 00 and 00, so "#ff0000"; the top byte is masked off.
  const auto Channel = [Color](int Shift) {
    return QStringLiteral("%1").arg((Color >> Shift) & 0xFF, 2, 16, QLatin1Char('0'));
  };
  return QLatin1Char('#') + Channel(0) + Channel(8) + Channel(16);
}

// The three phases in which time runs down; At and ChangesFrom treat only these as moving.
bool TMatchClock::Counts() const {
  return State == TClockPhase::Running || State == TClockPhase::Break ||
         State == TClockPhase::Injury;
}

bool TMatchState::SameAs(const TMatchState& Other) const {
  TMatchState Mine = *this;
  Mine.Sequence = Other.Sequence;
  Mine.Clock.TakenAtMs = Other.Clock.TakenAtMs;
  Mine.Clock.TakenAtUnixMs = Other.Clock.TakenAtUnixMs;
  // Remaining time and its text are ignored only when both clocks count, so a paused clock with a
  // different time left is a different state.
  if (Mine.Clock.Counts() && Other.Clock.Counts()) {
    Mine.Clock.RemainingMs = Other.Clock.RemainingMs;
    Mine.Clock.Text = Other.Clock.Text;
  }
  // Rules, HalfPenalties, the update flags and WriteTrouble are not compared here, though
  // ChangesFrom marks them.
  return Mine.Division == Other.Division && Mine.Red == Other.Red && Mine.Blue == Other.Blue &&
         Mine.Round == Other.Round && Mine.Rounds == Other.Rounds &&
         Mine.SuddenDeath == Other.SuddenDeath && Mine.Winner == Other.Winner &&
         Mine.Clock == Other.Clock && Mine.Judges == Other.Judges &&
         Mine.Background == Other.Background && Mine.NameColor == Other.NameColor;
}

TStateChanges TMatchState::ChangesFrom(const TMatchState& Before) const {
  TStateChanges Changes = 0;
  const auto Mark = [&Changes](bool Differs, TStateChange Change) {
    if (Differs) Changes |= Change;
  };
  const auto SideScores = [](const TSideState& Side) {
    return std::tie(Side.Score, Side.ShownScore, Side.Penalties, Side.ShownPenalties,
                    Side.HalfPenaltyShown, Side.RoundsWon);
  };
  Mark(Red.Name != Before.Red.Name || Blue.Name != Before.Blue.Name || Division != Before.Division,
       scPlayers);
  // Colour is left out of SideScores, so a winner's blinking score colour marks scColors, not
  // scScores.
  Mark(SideScores(Red) != SideScores(Before.Red) || SideScores(Blue) != SideScores(Before.Blue),
       scScores);
  Mark(Round != Before.Round || Rounds != Before.Rounds || SuddenDeath != Before.SuddenDeath,
       scRound);
  // A counting clock marks scClock only when its whole-second text turns, since RemainingMs is
  // compared just for held clocks; a tick within the same second marks nothing.
  Mark(Clock.State != Before.Clock.State || Clock.Text != Before.Clock.Text ||
           Clock.Color != Before.Clock.Color || Clock.WarningMs != Before.Clock.WarningMs ||
           (!Clock.Counts() && Clock.RemainingMs != Before.Clock.RemainingMs),
       scClock);
  Mark(Clock.StateText != Before.Clock.StateText, scStateLine);
  Mark(Winner != Before.Winner, scWinner);
  Mark(Judges != Before.Judges, scJudges);
  Mark(Background != Before.Background || NameColor != Before.NameColor ||
           Red.Color != Before.Red.Color || Blue.Color != Before.Blue.Color,
       scColors);
  Mark(Rules != Before.Rules || HalfPenalties != Before.HalfPenalties, scRules);
  Mark(UpdateRunning != Before.UpdateRunning || UpdateWaiting != Before.UpdateWaiting, scUpdate);
  Mark(WriteTrouble != Before.WriteTrouble, scWriteTrouble);
  return Changes;
}

TMatchState TMatchState::At(double NowMs, int64_t NowUnixMs) const {
  TMatchState Result = *this;
  // Example: RemainingMs 5000 taken at 1000 and read at NowMs 3500 gives 2500. A held clock keeps
  // its time and only gets the new timestamps.
  if (Clock.Counts()) {
    // A clock past zero waits for the board to end the segment.
    Result.Clock.RemainingMs = std::max(0.0, Clock.RemainingMs - (NowMs - Clock.TakenAtMs));
  }
  Result.Clock.TakenAtMs = NowMs;
  Result.Clock.TakenAtUnixMs = NowUnixMs;
  return Result;
}

// The JSON holds Sequence and a schema version but not Rules, HalfPenalties, the update flags or
// WriteTrouble.
QJsonObject TMatchState::ToJson() const {
  return {
      {QStringLiteral("version"), SchemaVersion},
      {QStringLiteral("sequence"), static_cast<qint64>(Sequence)},
      {QStringLiteral("division"), Division},
      {QStringLiteral("red"), SideJson(Red)},
      {QStringLiteral("blue"), SideJson(Blue)},
      {QStringLiteral("round"), Round},
      {QStringLiteral("rounds"), Rounds},
      {QStringLiteral("suddenDeath"), SuddenDeath},
      {QStringLiteral("winner"), WinnerName(Winner)},
      {QStringLiteral("clock"), ClockJson(Clock)},
      {QStringLiteral("judges"), JudgesJson(Judges)},
      {QStringLiteral("colors"), QJsonObject{{QStringLiteral("background"), HtmlColor(Background)},
                                             {QStringLiteral("names"), HtmlColor(NameColor)}}}};
}
