/*
 * Subscribes to the match only when a feed was given, and offers that feed every state the match
 * publishes.
 */
#include "board/MatchFeed.h"

#include "match/Match.h"

TMatchFeed::TMatchFeed(TMatch& Match, std::unique_ptr<TFeedOutlet> Feed)
    : FMatch(Match), FFeed(std::move(Feed)) {
  if (FFeed) FMatch.Subscribe(*this);
}

TMatchFeed::~TMatchFeed() { FMatch.Unsubscribe(*this); }

void TMatchFeed::MatchStateChanged(const TMatchState& State, TStateChanges) { FFeed->Offer(State); }
