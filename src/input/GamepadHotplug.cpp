// Pads plugged in and out while the program runs.

#include <mutex>

#include "input/GamepadDevices.h"

std::vector<TMyJoyStick*> TSysJoySticks::TakeDeviceChanges() {
  if (FApi.TakeDeviceNews()) FDeviceNewsKept = true;
  if (!FDeviceNewsKept) return {};
  // The clock thread holds the lock during a poll and may wait there for the
  // main thread, which is this one: waiting for the lock here could deadlock.
  std::unique_lock Guard(FLock, std::try_to_lock);
  if (!Guard.owns_lock()) return {};
  FDeviceNewsKept = false;

  uint32_t NextId = 0;
  for (const auto& JoyStick : FItems) {
    uint32_t Word = 0;
    if (FApi.ButtonWord(JoyStick->JoyId, Word) == TJoyResult::Unplugged) {
      JoyStick->Attached = false;
    }
    NextId = std::max(NextId, JoyStick->JoyId + 1);
  }
  std::vector<TMyJoyStick*> Added;
  const uint32_t Ids = FApi.DeviceCount();
  for (uint32_t Id = std::max(NextId, static_cast<uint32_t>(NumDevs)); Id < Ids; ++Id) {
    uint32_t Word = 0;
    if (FApi.ButtonWord(Id, Word) != TJoyResult::Ok) continue;
    auto JoyStick = std::make_unique<TMyJoyStick>(FApi, Id, Word);
    Added.push_back(JoyStick.get());
    FItems.push_back(std::move(JoyStick));
  }
  return Added;
}
