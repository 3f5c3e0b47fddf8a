#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "platform/Joystick.h"

// A scripted joystick API: tests add pads, press and release their buttons and
// unplug them. Ids are positions in the order the pads were added. Safe from
// any thread.
class TFakeJoystickApi : public TJoystickApi {
 public:
  // Adds a pad with NumButtons buttons, none pressed, and returns its id.
  uint32_t AddPad(uint32_t NumButtons) {
    std::lock_guard Guard(FLock);
    FPads.push_back({NumButtons, 0, true});
    return static_cast<uint32_t>(FPads.size() - 1);
  }
  // Button is 1-based.
  void SetButton(uint32_t JoyId, int Button, bool Pressed) {
    std::lock_guard Guard(FLock);
    const uint32_t Bit = 1u << (Button - 1);
    uint32_t& Word = FPads.at(JoyId).Buttons;
    Word = Pressed ? (Word | Bit) : (Word & ~Bit);
  }
  void Press(uint32_t JoyId, int Button) { SetButton(JoyId, Button, true); }
  void Release(uint32_t JoyId, int Button) { SetButton(JoyId, Button, false); }
  // The pad stops answering; its last buttons are kept for a later replug.
  void Unplug(uint32_t JoyId) {
    std::lock_guard Guard(FLock);
    FPads.at(JoyId).Answers = false;
  }
  // The platform hears of a pad plugged in or out; TakeDeviceNews takes it.
  void TellOfDevices() {
    std::lock_guard Guard(FLock);
    FDeviceNews = true;
  }
  // Makes ButtonCount fail as it does without a joystick driver.
  void RemoveDriver() {
    std::lock_guard Guard(FLock);
    FNoDriver = true;
  }

  // Like the system's, a fixed number of ids to try, most of them unused.
  uint32_t DeviceCount() override { return 16; }

  TJoyResult ButtonWord(uint32_t JoyId, uint32_t& Word) override {
    std::lock_guard Guard(FLock);
    if (JoyId >= FPads.size()) return TJoyResult::NoSuchId;
    if (!FPads[JoyId].Answers) return TJoyResult::Unplugged;
    Word = FPads[JoyId].Buttons;
    return TJoyResult::Ok;
  }

  TJoyResult ButtonCount(uint32_t JoyId, uint32_t& Count) override {
    std::lock_guard Guard(FLock);
    if (FNoDriver) return TJoyResult::NoDriver;
    if (JoyId >= FPads.size()) return TJoyResult::NoSuchId;
    Count = FPads[JoyId].NumButtons;
    return TJoyResult::Ok;
  }

  bool TakeDeviceNews() override {
    std::lock_guard Guard(FLock);
    return std::exchange(FDeviceNews, false);
  }

  bool DeviceNewsPending() override {
    std::lock_guard Guard(FLock);
    return FDeviceNews;
  }

 private:
  struct TPad {
    uint32_t NumButtons;
    uint32_t Buttons;
    bool Answers;
  };
  std::mutex FLock;
  std::vector<TPad> FPads;
  bool FNoDriver = false;
  bool FDeviceNews = false;
};
