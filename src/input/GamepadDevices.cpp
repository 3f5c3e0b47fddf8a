/*
 * Tracks gamepads and their buttons through the joystick API. TSysJoySticks holds the pads, and
 * its Poll reads each pad's button word under the list lock. Each TMyJoyStick hands that word to
 * its TJoyButtonList, which turns down and up edges into press starts and a pending flag per
 * button, and tells a watcher of released presses still pending. Refresh looks for the pads that
 * answer, attaching known ones again and creating new ones. Button times are atomics so other
 * threads can read them, and clear Pending, while polling goes on.
 */
#include "input/GamepadDevices.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

#include "model/DorvaneError.h"
#include "platform/TimeSource.h"

namespace {

using std::chrono::hours;

int32_t ClampedCount(uint32_t Count) {
  // Counts above INT32_MAX become INT32_MAX, so the cast never turns negative.
  return static_cast<int32_t>(std::min<uint32_t>(Count, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// A new button is up and has had no press for a day, so the first poll that
// sees it pressed starts a press.
TJoyButton::TJoyButton(TMyJoyStick& Owner, int32_t Number)
    : TJoyButton(Owner, Number, TSteadyClock::now()) {}

// LastDown 12 hours before LastUp leaves the button up, and makes the first down edge start a
// press; PressStart 24 hours back keeps PressedWithin false for any window shorter than that.
TJoyButton::TJoyButton(TMyJoyStick& Owner, int32_t Number, TSteadyTime Created)
    : Owner(Owner),
      Number(Number),
      LastDown(Created - hours(12)),
      LastUp(Created),
      PressStart(Created - hours(24)) {}

bool TJoyButton::IsDown() const { return LastDown.load() > LastUp.load(); }

bool TJoyButton::IsPendingWithin(int32_t Ms, TSteadyTime Now) const {
  return Pending && BegunWithin(PressStart, Ms, Now);
}

bool TJoyButton::PressedWithin(int32_t Ms, TSteadyTime Now) const {
  return BegunWithin(PressStart, Ms, Now);
}

void TJoyButtonList::CreateButtons(TMyJoyStick& Owner, int32_t NumButtons) {
  std::lock_guard Guard(FLock);
  // Numbering starts after the existing buttons, so a second call with the same count adds none.
  for (auto Number = static_cast<int32_t>(FItems.size()) + 1; Number <= NumButtons; ++Number) {
    FItems.push_back(std::make_unique<TJoyButton>(Owner, Number));
  }
}

TJoyButton* TJoyButtonList::FindButton(int32_t Number) const {
  std::lock_guard Guard(FLock);
  return FindButtonLocked(Number);
}

TJoyButton* TJoyButtonList::FindButtonLocked(int32_t Number) const {
  for (const auto& Button : FItems) {
    if (Button->Number == Number) return Button.get();
  }
  return nullptr;
}

bool TJoyButtonList::SetButtonStates(uint32_t Word, int32_t Count, TSteadyTime Now,
                                     TPadClickWatcher* Watcher) {
  std::lock_guard Guard(FLock);
  for (int32_t Number = 1; Number <= Count; ++Number) {
    SetButtonStateLocked(Number, ButtonInWord(Word, Number), Now, Watcher);
  }
  // Checked across every button in the list, not only the first Count.
  return std::any_of(FItems.begin(), FItems.end(),
                     [](const auto& Button) { return Button->Pending.load(); });
}

void TJoyButtonList::SetButtonStateLocked(int32_t Number, bool Pressed, TSteadyTime Now,
                                          TPadClickWatcher* Watcher) {
  // Buttons are reached by position; the search is only a safeguard.
  const auto Index = static_cast<size_t>(Number) - 1;
  // Position Number - 1 is tried first; the search runs only when that slot is missing or holds
  // another number.
  TJoyButton* Button = Index < FItems.size() ? FItems[Index].get() : nullptr;
  if (!Button || Button->Number != Number) Button = FindButtonLocked(Number);
  if (!Button) return;

  if (Pressed) {
    // A new press starts only on a down edge, when the last down is older than the last up; a held
    // button keeps its first PressStart.
    if (Button->LastDown.load() < Button->LastUp.load()) {
      Button->PressStart = Now;
      Button->Pending = true;
      Button->Owner.LastPress = Now;
    }
    Button->LastDown = Now;
  } else {
    Button->LastUp = Now;
  }

  // The watcher is told only once the button has been released after the press began, and again at
  // each poll until it returns true.
  if (Watcher && Button->Pending && Button->PressStart.load() < Button->LastUp.load()) {
    if (Watcher->ButtonClick(Button->Owner, *Button)) Button->Pending = false;
  }
}

TMyJoyStick::TMyJoyStick(TJoystickApi& Api, uint32_t JoyId, uint32_t Word)
    : JoyId(JoyId), ButtonWord(Word), FApi(Api) {
  // Any other failure leaves the count zero: a pad without buttons.
  if (FApi.ButtonCount(JoyId, NumButtons) == TJoyResult::NoDriver) {
    throw TDorvaneError(
        QCoreApplication::translate("Gamepads", "Error getting joy stick capabilities"));
  }
  FApi.Identity(JoyId, Identity);
  Buttons.CreateButtons(*this, ClampedCount(NumButtons));
}

TJoyResult TMyJoyStick::Poll(TPadClickWatcher* Watcher) {
  const TSteadyTime PollTime = TSteadyClock::now();
  uint32_t Reading = 0;
  const TJoyResult Result = FApi.ButtonWord(JoyId, Reading);
  // A pad that stops answering keeps its last reading: held buttons stay down.
  FButtonsChanged = Result == TJoyResult::Ok && Reading != ButtonWord;
  if (Result == TJoyResult::Ok) ButtonWord = Reading;
  // Only Unplugged clears Attached; other failed readings leave it as it was.
  if (Result == TJoyResult::Unplugged) Attached = false;
  FPressesPending =
      Buttons.SetButtonStates(ButtonWord, ClampedCount(NumButtons), PollTime, Watcher);
  return Result;
}

bool ButtonInWord(uint32_t Word, int32_t Number) {
  // The word has 32 bits; a higher button can never be reported pressed.
  if (Number > 32) return false;
  // Tests bit Number - 1 of the word: button 1 is mask 1, button 3 is mask 4; numbers below 1 also
  // test bit 0.
  const uint32_t Mask = Number < 2 ? 1u : 1u << (Number - 1);
  return (Word & Mask) == Mask;
}

TSysJoySticks::TSysJoySticks(TJoystickApi& Api, TStart Start)
    : NumDevs(Start == TStart::Later ? 0 : ClampedCount(Api.DeviceCount())), FApi(Api) {
  if (Start == TStart::Now) Refresh();
}

void TSysJoySticks::Open() { FDeviceNewsKept = true; }

void TSysJoySticks::Refresh() {
  {
    std::lock_guard Guard(FLock);
    // Every known pad is marked detached first; only those that answer below are attached again.
    for (const auto& JoyStick : FItems) JoyStick->Attached = false;
  }
  for (int32_t Id = 0; Id < NumDevs; ++Id) {
    const auto JoyId = static_cast<uint32_t>(Id);
    uint32_t Word = 0;
    // An id whose reading fails is neither attached again nor created.
    if (FApi.ButtonWord(JoyId, Word) != TJoyResult::Ok) continue;
    if (TMyJoyStick* Known = FindJoyStick(JoyId)) {
      Known->Attached = true;
      Known->ButtonWord = Word;
    } else {
      // Creating a pad may throw TDorvaneError when there is no driver; the pads found so far stay
      // in the list.
      Add(std::make_unique<TMyJoyStick>(FApi, JoyId, Word));
    }
  }
}

int32_t TSysJoySticks::Poll(TPadClickWatcher* Watcher) {
  // The count is taken before locking; pads added after it wait for the next poll.
  const int32_t Polled = Count();
  {
    std::lock_guard Guard(FLock);
    // One poll scope of the API spans the readings of all the pads.
    const TJoystickPollScope OnePoll(FApi);
    FButtonsChanged = false;
    FPressesPending = false;
    for (int32_t Index = 0; Index < Polled; ++Index) {
      TMyJoyStick& JoyStick = *FItems[static_cast<size_t>(Index)];
      JoyStick.Poll(Watcher);
      // The list's flags are the OR of every pad's results from this poll.
      FButtonsChanged = FButtonsChanged || JoyStick.ButtonsChanged();
      FPressesPending = FPressesPending || JoyStick.PressesPending();
    }
  }
  // Read after the list lock is released.
  FDeviceNewsPending = FApi.DeviceNewsPending();
  return Polled;
}

int32_t TSysJoySticks::CountPendingWithin(int32_t Ms, TSteadyTime Now) const {
  std::lock_guard Guard(FLock);
  int32_t Result = 0;
  for (const auto& JoyStick : FItems) {
    const auto Buttons = JoyStick->Buttons.LockList();
    for (int32_t Index = 0; Index < Buttons.Count(); ++Index) {
      // Each pending button within Ms counts once, across every pad.
      if (Buttons[Index].IsPendingWithin(Ms, Now)) ++Result;
    }
  }
  return Result;
}

TMyJoyStick* TSysJoySticks::FindJoyStick(uint32_t JoyId) const {
  std::lock_guard Guard(FLock);
  for (const auto& JoyStick : FItems) {
    if (JoyStick->JoyId == JoyId) return JoyStick.get();
  }
  return nullptr;
}
