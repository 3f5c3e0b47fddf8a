/*
 * These tests check TLiveFeed's MQTT publishing against a mosquitto broker started in each test.
 * Offered changes must reach a subscriber in order, including across a broker restart. A late
 * subscriber must get the latest match as a retained message, and it must be published again after
 * a restart that lost it. A feed without a reachable broker must still count its changes. A feed
 * with an HTTP server must list every court heard on the broker, both in its /api/courts JSON and
 * on its /courts page rendered by headless Chromium.
 */
#include <gtest/gtest.h>
#include <mosquitto.h>

#include <QJsonDocument>
#include <mutex>

#include "FeedClient.h"
#include "HeadlessChromium.h"
#include "MosquittoBroker.h"
#include "feed/FeedServer.h"
#include "feed/LiveFeed.h"
#include "feed/MqttClient.h"

namespace {

// Fills only red's name and scores and the round count, which are enough for the feed to send and
// for the tests to tell matches apart.
TMatchState Match(const QString& RedName, int RedScore) {
  TMatchState Result;
  Result.Red.Name = RedName;
  Result.Red.Score = RedScore;
  Result.Red.ShownScore = QString::number(RedScore);
  Result.Round = 1;
  Result.Rounds = 3;
  return Result;
}

TFeedSettings BrokerSettings(const TMosquittoBroker& Broker, const QString& Court) {
  TFeedSettings Result;
  Result.MqttHost = QStringLiteral("127.0.0.1");
  Result.MqttPort = Broker.Port();
  Result.Court = Court;
  return Result;
}

// A results screen with a session the broker keeps while it is away: what
// is published meanwhile waits for it.
class TPersistentSubscriber {
 public:
  explicit TPersistentSubscriber(int Port) {
    // Passing false as clean_session with a fixed client id asks the broker to keep the session,
    // so QoS 1 messages published while the subscriber is away are held for it.
    FClient = mosquitto_new("dorvane-test-results", false, this);
    mosquitto_connect_callback_set(FClient, [](mosquitto* Client, void*, int Result) {
      // Subscribing inside the connect callback renews the subscription on every successful
      // reconnection. The + wildcard covers every court's match topic.
      if (Result == 0) mosquitto_subscribe(Client, nullptr, "dorvane/+/match", 1);
    });
    mosquitto_subscribe_callback_set(FClient, [](mosquitto*, void* Self, int, int, const int*) {
      static_cast<TPersistentSubscriber*>(Self)->FSubscribed = true;
    });
    mosquitto_message_callback_set(
        FClient, [](mosquitto*, void* Self, const mosquitto_message* Message) {
          auto& Me = *static_cast<TPersistentSubscriber*>(Self);
          // This callback runs on the mosquitto loop thread while Changes is read on the test
          // thread, so FLock guards FSequences.
          const QByteArray Payload(static_cast<const char*>(Message->payload), Message->payloadlen);
          std::lock_guard Lock(Me.FLock);
          Me.FSequences.push_back(QJsonDocument::fromJson(Payload)["sequence"].toInt());
        });
    // Reconnects every second with no backoff, so the subscriber is back soon after Broker.Start.
    mosquitto_reconnect_delay_set(FClient, 1, 1, false);
    // The loop thread is started before the asynchronous connect, and it is that thread which
    // carries the connection out.
    mosquitto_loop_start(FClient);
    mosquitto_connect_async(FClient, "127.0.0.1", Port, 10);
  }
  ~TPersistentSubscriber() {
    mosquitto_disconnect(FClient);
    mosquitto_loop_stop(FClient, false);
    mosquitto_destroy(FClient);
  }
  bool Subscribed() const { return FSubscribed; }
  // The changes as a reader takes them: QoS 1 may bring a message again
  // after a reconnection, and a sequence number already seen is skipped.
  std::vector<int> Changes() {
    std::lock_guard Lock(FLock);
    std::vector<int> Result;
    for (int Sequence : FSequences) {
      // Keeps only sequences that rise. For example, 1 2 3 2 3 4 becomes 1 2 3 4.
      if (Result.empty() || Sequence > Result.back()) Result.push_back(Sequence);
    }
    return Result;
  }

 private:
  mosquitto* FClient;
  // Atomic because it is written on the loop thread and polled by the test thread.
  std::atomic<bool> FSubscribed = false;
  std::mutex FLock;
  std::vector<int> FSequences;
};

// For example, OneTo(3) is {1, 2, 3}, the sequences expected after three offers.
std::vector<int> OneTo(int Last) {
  std::vector<int> Result;
  for (int I = 1; I <= Last; ++I) Result.push_back(I);
  return Result;
}

TEST(MqttFeedTest, EveryChangeReachesTheBrokerInOrderAcrossARestart) {
  TMosquittoBroker Broker;
  ASSERT_TRUE(Broker.Start());
  TPersistentSubscriber Results(Broker.Port());
  ASSERT_TRUE(WaitUntil([&] { return Results.Subscribed(); }));
  TLiveFeed Feed(BrokerSettings(Broker, QStringLiteral("3")));
  ASSERT_TRUE(WaitUntil([&] { return Feed.Mqtt()->Connected(); }));

  for (int Score = 1; Score <= 5; ++Score) Feed.Offer(Match(QStringLiteral("Kim"), Score));
  ASSERT_TRUE(WaitUntil([&] { return Results.Changes().size() >= 5; }));
  // Each offer is one change, so the five scores arrive as sequences 1 to 5.
  EXPECT_EQ(Results.Changes(), OneTo(5));

  Broker.Stop();
  ASSERT_TRUE(WaitUntil([&] { return !Feed.Mqtt()->Connected(); }));
  // The board goes on while the broker is away.
  for (int Score = 6; Score <= 10; ++Score) Feed.Offer(Match(QStringLiteral("Kim"), Score));
  ASSERT_TRUE(Broker.Start());
  // The longer limit leaves time for both the feed and the subscriber to reconnect. The changes 6
  // to 10, offered while the broker was away, must then follow in order.
  ASSERT_TRUE(WaitUntil([&] { return Results.Changes().size() >= 10; }, 20000));
  EXPECT_EQ(Results.Changes(), OneTo(10));

  // A screen that comes later gets the court's latest match at once: it is retained.
  QByteArray Latest;
  std::mutex LatestLock;
  // The callback may run on the client's own thread, hence LatestLock. Only court 3's match topic
  // is kept.
  TMqttClient Late(QStringLiteral("127.0.0.1"), Broker.Port(), AllCourtsTopic,
                   [&](const QString& Topic, const QByteArray& Payload) {
                     std::lock_guard Lock(LatestLock);
                     if (Topic == QLatin1String("dorvane/3/match")) Latest = Payload;
                   });
  ASSERT_TRUE(WaitUntil([&] {
    std::lock_guard Lock(LatestLock);
    return !Latest.isEmpty();
  }));
  EXPECT_EQ(QJsonDocument::fromJson(Latest)["red"]["score"].toInt(), 10);
}

// The broker comes back without the retained match and the board changes
// nothing: the board publishes it again at its reconnection all the same.
TEST(MqttFeedTest, TheRetainedMatchIsBackAfterABrokerRestartThatLostIt) {
  TMosquittoBroker Broker;
  ASSERT_TRUE(Broker.Start());
  TLiveFeed Feed(BrokerSettings(Broker, QStringLiteral("4")));
  ASSERT_TRUE(WaitUntil([&] { return Feed.Mqtt()->Connected(); }));
  Feed.Offer(Match(QStringLiteral("Kim"), 7));
  Broker.Stop();
  ASSERT_TRUE(WaitUntil([&] { return !Feed.Mqtt()->Connected(); }));
  // Clears what the broker saved, so after restarting it holds no retained match until the feed
  // publishes again.
  Broker.ForgetSaved();
  ASSERT_TRUE(Broker.Start());
  ASSERT_TRUE(WaitUntil([&] { return Feed.Mqtt()->Connected(); }, 20000));

  QByteArray Retained;
  std::mutex RetainedLock;
  // Any payload will do here, because court 4 is the only one publishing to this broker.
  TMqttClient Screen(QStringLiteral("127.0.0.1"), Broker.Port(), AllCourtsTopic,
                     [&](const QString&, const QByteArray& Payload) {
                       std::lock_guard Lock(RetainedLock);
                       Retained = Payload;
                     });
  ASSERT_TRUE(WaitUntil([&] {
    std::lock_guard Lock(RetainedLock);
    return !Retained.isEmpty();
  }));
  EXPECT_EQ(QJsonDocument::fromJson(Retained)["red"]["score"].toInt(), 7);
}

TEST(MqttFeedTest, ABoardWithoutABrokerKeepsGoing) {
  TMosquittoBroker Nowhere;  // never started: its port is closed
  TLiveFeed Feed(BrokerSettings(Nowhere, QStringLiteral("1")));
  for (int Score = 1; Score <= 3; ++Score) Feed.Offer(Match(QStringLiteral("Kim"), Score));
  EXPECT_FALSE(Feed.Mqtt()->Connected());
  // The sequence still counts all three offers even though none of them reached a broker.
  EXPECT_EQ(Feed.Published().Sequence, 3);
}

TEST(MqttFeedTest, CourtsPageDataHasEveryBoardOfTheBroker) {
  TMosquittoBroker Broker;
  ASSERT_TRUE(Broker.Start());
  TFeedSettings WithServer = BrokerSettings(Broker, QStringLiteral("1"));
  // Only court 1 serves HTTP. Courts 2 and 3 only publish, so their matches reach court 1's pages
  // through the broker.
  WithServer.Listen = QStringLiteral("127.0.0.1");
  WithServer.Port = FreeLoopbackPort();
  TLiveFeed Court1(WithServer);
  // A nonzero port shows that the server is listening.
  ASSERT_NE(Court1.Port(), 0);
  TLiveFeed Court2(BrokerSettings(Broker, QStringLiteral("2")));
  TLiveFeed Court3(BrokerSettings(Broker, QStringLiteral("Mat/3")));
  Court1.Offer(Match(QStringLiteral("Kim"), 4));
  Court2.Offer(Match(QStringLiteral("Souza"), 7));
  Court3.Offer(Match(QStringLiteral("Okafor"), 2));

  const QUrl Courts(QStringLiteral("http://127.0.0.1:%1/api/courts").arg(Court1.Port()));
  QJsonDocument Json;
  ASSERT_TRUE(WaitUntil([&] {
    Json = QJsonDocument::fromJson(HttpRequest("GET", Courts).Body);
    // Ends once all three courts have come through the broker. If the wait fails, the last JSON is
    // printed.
    return Json.object().size() == 3;
  })) << Json.toJson().toStdString();
  EXPECT_EQ(Json["1"]["red"]["name"].toString(), "Kim");
  EXPECT_EQ(Json["2"]["red"]["score"].toInt(), 7);
  // A court's name cannot reach into another topic level.
  EXPECT_EQ(Json["Mat_3"]["red"]["name"].toString(), "Okafor");

  THeadlessChromium Browser(1280, 720);
  ASSERT_TRUE(Browser.Start()) << "headless Chromium did not start";
  ASSERT_TRUE(Browser.Open(QUrl(QStringLiteral("http://127.0.0.1:%1/courts").arg(Court1.Port()))));
  // WaitFor evaluates the script until the page shows three courts, then returns each court's
  // name, red player and red score joined by spaces.
  const QJsonValue Shown = Browser.WaitFor(
      QStringLiteral("document.querySelectorAll('.court').length === 3 && "
                     "[...document.querySelectorAll('.court')].map((c) => c.dataset.court + ':' + "
                     "c.querySelector('.red .player').textContent + ':' + "
                     "c.querySelector('.red .score').textContent).join(' ')"));
  EXPECT_EQ(Shown.toString().toStdString(), "1:Kim:4 2:Souza:7 Mat_3:Okafor:2");
}

}  // namespace
