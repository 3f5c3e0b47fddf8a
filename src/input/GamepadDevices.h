#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "input/JudgeInput.h"
#include "input/ThreadList.h"
#include "platform/Joystick.h"
#include "platform/TimeSource.h"

class TJoyButton;
class TMyJoyStick;
class TSysJoySticks;

// Hears, inside a poll, of each released press still pending: at every poll
// until the press is used up.
class TPadClickWatcher {
 public:
  // Runs with the gamepad list's and Pad's button lock held: it must take
  // neither. True uses the press up.
  virtual bool ButtonClick(TMyJoyStick& Pad, TJoyButton& Button) = 0;

 protected:
  ~TPadClickWatcher() = default;
};

// One button of one gamepad, its times on the steady clock. The polling
// thread writes them under the button list's lock; the scoring check and the
// lights read them, and clear Pending, without it, so every field is atomic.
class TJoyButton {
 public:
  TJoyButton(TMyJoyStick& Owner, int32_t Number);
  TJoyButton(const TJoyButton&) = delete;
  TJoyButton& operator=(const TJoyButton&) = delete;

  TMyJoyStick& Owner;
  const int32_t Number;  // 1-based
  std::atomic<TSteadyTime> LastDown;
  std::atomic<TSteadyTime> LastUp;
  std::atomic<TSteadyTime> PressStart;
  std::atomic<bool> Pending = false;

  bool IsDown() const;
  // Pending and begun no more than Ms milliseconds before Now.
  bool IsPendingWithin(int32_t Ms, TSteadyTime Now) const;
  // Begun no more than Ms milliseconds before Now, pending or not.
  bool PressedWithin(int32_t Ms, TSteadyTime Now) const;

 private:
  TJoyButton(TMyJoyStick& Owner, int32_t Number, TSteadyTime Created);
};

// Whether a pad's button word (bit 0 for button 1) has button Number down.
bool ButtonInWord(uint32_t Word, int32_t Number);

// The buttons of one gamepad; button number k stands at position k - 1.
class TJoyButtonList : public TThreadList<TJoyButton> {
 public:
  ~TJoyButtonList() { RemoveAllJoyButtons(); }

  // Appends buttons numbered Count() + 1 to NumButtons.
  void CreateButtons(TMyJoyStick& Owner, int32_t NumButtons);
  TJoyButton* FindButton(int32_t Number) const;
  // Moves buttons 1 to Count on by one polled state (Word, bit 0 for
  // button 1) and tells Watcher (when there is one) of each released press
  // still pending, with this list's lock held: one lock for the whole pad.
  // True when some press is still pending afterwards.
  bool SetButtonStates(uint32_t Word, int32_t Count, TSteadyTime Now, TPadClickWatcher* Watcher);
  void RemoveAllJoyButtons() { Clear(); }

 private:
  TJoyButton* FindButtonLocked(int32_t Number) const;
  void SetButtonStateLocked(int32_t Number, bool Pressed, TSteadyTime Now,
                            TPadClickWatcher* Watcher);
};

// One gamepad, named by its joystick id.
class TMyJoyStick {
 public:
  // Read through Api; Word is its first reading. Throws TDorvaneError when
  // there is no joystick driver.
  TMyJoyStick(TJoystickApi& Api, uint32_t JoyId, uint32_t Word);
  TMyJoyStick(const TMyJoyStick&) = delete;
  TMyJoyStick& operator=(const TMyJoyStick&) = delete;

  const uint32_t JoyId;
  // Who the pad is, read once at creation.
  TJoyIdentity Identity;
  // False from the first poll or refresh that finds the pad unplugged; a pad
  // plugged in again comes back as a new gamepad.
  std::atomic<bool> Attached = true;
  // The start of the latest press of any button; the clock's epoch before the first.
  std::atomic<TSteadyTime> LastPress = TSteadyTime{};
  // The latest reading that succeeded, one bit per button.
  uint32_t ButtonWord = 0;
  uint32_t NumButtons = 0;
  TJoyButtonList Buttons;

  // Reads the pad once and updates every button, telling Watcher of the
  // released presses still pending; returns the reading's result.
  TJoyResult Poll(TPadClickWatcher* Watcher = nullptr);
  // The last Poll saw a button go down or up.
  bool ButtonsChanged() const { return FButtonsChanged; }
  // The last Poll left some press pending.
  bool PressesPending() const { return FPressesPending; }

 private:
  TJoystickApi& FApi;
  bool FButtonsChanged = false;
  bool FPressesPending = false;
};

// Every gamepad found at start-up or plugged in since, in the order of their
// joystick ids. Gamepads are never removed while the list lives.
class TSysJoySticks : public TThreadList<TMyJoyStick> {
 public:
  enum class TStart { Now, Later };

  // Finds the gamepads of Api once; throws TDorvaneError when there is no
  // driver. Started Later, it touches no driver until Open.
  explicit TSysJoySticks(TJoystickApi& Api, TStart Start = TStart::Now);
  ~TSysJoySticks() { RemoveAllJoySticks(); }

  TJoystickApi& Api() const { return FApi; }

  const int32_t NumDevs;

  // Adds the gamepads that answer and are not yet known.
  void Refresh();
  // Main thread, a list started Later: the next TakeDeviceChanges looks at
  // every device id, which starts the driver, and takes the pads it finds as
  // if plugged in.
  void Open();
  // Main thread: takes the platform's news of pads plugged in and out, marks
  // the unplugged ones and adds the new ones, which it returns. The clock
  // thread may hold the list's lock while it waits for the main thread, so
  // this never waits for the lock: while the list is busy the news is kept
  // for the next call (GamepadHotplug.cpp).
  std::vector<TMyJoyStick*> TakeDeviceChanges();
  // Polls every gamepad, telling Watcher of the released presses still
  // pending; returns how many were polled.
  int32_t Poll(TPadClickWatcher* Watcher = nullptr);
  // The last Poll saw a button of some gamepad go down or up. Read it on the
  // polling thread.
  bool ButtonsChanged() const { return FButtonsChanged; }
  // The last Poll left some press pending; a handler on the main thread may
  // have taken it since. Read it on the polling thread.
  bool PressesPending() const { return FPressesPending; }
  // The last Poll met news of pads plugged in or out that TakeDeviceChanges
  // has yet to take. Read it on the polling thread.
  bool DeviceNewsPending() const { return FDeviceNewsPending; }
  // How many buttons' presses are pending and began no more than Ms before Now.
  int32_t CountPendingWithin(int32_t Ms, TSteadyTime Now) const;
  TMyJoyStick* FindJoyStick(uint32_t JoyId) const;
  void RemoveAllJoySticks() { Clear(); }

 private:
  TJoystickApi& FApi;
  bool FButtonsChanged = false;
  bool FPressesPending = false;
  bool FDeviceNewsPending = false;
  bool FDeviceNewsKept = false;
};
