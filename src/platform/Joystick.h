#pragma once

#include <cstdint>
#include <string>

// What a joystick operation found.
enum class TJoyResult {
  Ok,
  NoDriver,   // no joystick support at all
  NoSuchId,   // no joystick has this id
  Unplugged,  // the joystick has gone away
};

// Who a joystick is, to know a judge's pad again when it is plugged back in.
// Fields the platform cannot tell stay empty.
struct TJoyIdentity {
  std::string Name;
  std::string Guid;    // product and driver, the same for two pads of one model
  std::string Path;    // the port it hangs on
  std::string Serial;  // few pads report one

  bool operator==(const TJoyIdentity&) const = default;
};

// The three joystick operations the gamepad code needs, and what plugging
// pads in and out needs. Ids are 0-based and never change meaning while the
// program runs: a pad plugged in again gets a new id. Safe to call from any
// thread.
class TJoystickApi {
 public:
  virtual ~TJoystickApi() = default;
  // How many ids are worth trying.
  virtual uint32_t DeviceCount() = 0;
  // The buttons of JoyId, one bit per button, button 1 in bit 0; anything
  // but Ok leaves Word as it was.
  virtual TJoyResult ButtonWord(uint32_t JoyId, uint32_t& Word) = 0;
  // How many buttons JoyId has; anything but Ok leaves Count as it was.
  virtual TJoyResult ButtonCount(uint32_t JoyId, uint32_t& Count) = 0;
  // Bracket the readings of one poll of every pad: the states are refreshed
  // once for all of them, and other threads read only before or after.
  virtual void BeginPoll() {}
  virtual void EndPoll() {}
  // Fills Identity; an API that cannot tell leaves it empty.
  virtual TJoyResult Identity(uint32_t /*JoyId*/, TJoyIdentity& /*Identity*/) {
    return TJoyResult::NoSuchId;
  }
  // Takes the platform's news of pads plugged in or out since the last call;
  // true when there was any (new ids may then exist). An API without such
  // news always answers false.
  virtual bool TakeDeviceNews() { return false; }
  // The platform holds news of pads plugged in or out for TakeDeviceNews to
  // take. Cheap enough for a poll to ask at every pass.
  virtual bool DeviceNewsPending() { return false; }
};

// SDL's joysticks, the pads the program reads.
TJoystickApi& SdlJoystickApi();

// One poll of every pad, from BeginPoll to EndPoll.
class TJoystickPollScope {
 public:
  explicit TJoystickPollScope(TJoystickApi& Api) : FApi(Api) { FApi.BeginPoll(); }
  ~TJoystickPollScope() { FApi.EndPoll(); }
  TJoystickPollScope(const TJoystickPollScope&) = delete;
  TJoystickPollScope& operator=(const TJoystickPollScope&) = delete;

 private:
  TJoystickApi& FApi;
};

// Starts SDL's joystick support; called once at start-up, harmless again.
// Returns false when the machine offers none (then no gamepad is found).
bool InitJoysticks();
// Closes every joystick and stops SDL's joystick support, at program end.
void ShutdownJoysticks();
