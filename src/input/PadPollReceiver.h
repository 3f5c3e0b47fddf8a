#pragma once

class TJoyButton;
class TMyJoyStick;

// What the clock hands the main thread of its polls of the gamepads.
class TPadPollReceiver {
 public:
  virtual ~TPadPollReceiver() = default;
  // A poll after which the votes may agree, or a press may have grown too
  // old to agree.
  virtual void CheckJudgeVotes() = 0;
  // A released press of Button still pending, once per press; true uses the
  // press up.
  virtual bool PressReleased(TMyJoyStick& Pad, TJoyButton& Button) = 0;
};
