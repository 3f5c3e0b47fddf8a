#pragma once

#include "model/MatchState.h"

// A watcher of the live match: the board's feed, the console, a remote view.
// Any number attach to one match; each hears every published state in order.
class TMatchStateSubscriber {
 public:
  virtual ~TMatchStateSubscriber() = default;
  // The match after a change. Changes says what changed since the state this
  // subscriber heard last; a new subscriber first hears every bit set.
  virtual void MatchStateChanged(const TMatchState& State, TStateChanges Changes) = 0;
};
