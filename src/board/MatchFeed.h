#pragma once

#include <memory>

#include "feed/FeedOutlet.h"
#include "match/MatchStateSubscriber.h"

class TMatch;

// The live feed of the match: it offers the feed each state the match
// publishes (the feed passes on what differs). Without a feed (nullptr) it
// does not subscribe.
class TMatchFeed final : public TMatchStateSubscriber {
 public:
  TMatchFeed(TMatch& Match, std::unique_ptr<TFeedOutlet> Feed);
  ~TMatchFeed() override;
  TMatchFeed(const TMatchFeed&) = delete;
  TMatchFeed& operator=(const TMatchFeed&) = delete;

  TFeedOutlet* Feed() const { return FFeed.get(); }
  void MatchStateChanged(const TMatchState& State, TStateChanges Changes) override;

 private:
  TMatch& FMatch;
  std::unique_ptr<TFeedOutlet> FFeed;
};
