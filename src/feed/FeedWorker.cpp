/*
 * Serves the live feed over one TCP server: plain HTTP pages and JSON, plus WebSocket streams of
 * the match or of the courts. Each accepted socket becomes a TFeedConnection with two callbacks:
 * Answer routes a request head, and Welcome runs once the connection has become a live stream.
 * Publish, SetCourt and RemoveCourt store the latest data and push ready-made frames through Offer
 * to the clients of the matching stream, while Welcome sends a newcomer the current state. A timer
 * started by Listen pings every connection, and FLiveCount, the number of match-stream clients, is
 * recounted whenever a client goes live or goes away.
 */
#include "feed/FeedWorker.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

#include "feed/FeedLog.h"
#include "feed/WebSocketFrames.h"
#include "platform/TimeSource.h"

namespace {

QByteArray Compact(const QJsonObject& Object) {
  return QJsonDocument(Object).toJson(QJsonDocument::Compact);
}

QByteArray TextFrame(const QJsonObject& Object) {
  return WebSocket::ServerFrame(WebSocket::Text, Compact(Object));
}

// When the open fails, a warning is logged and the page is still served, with an empty body.
QByteArray ReadResource(const QString& Name) {
  QFile File(Name);
  if (!File.open(QIODevice::ReadOnly)) {
    qCWarning(lcFeed) << "Feed page missing from the resources:" << Name;
    return {};
  }
  return File.readAll();
}

// The pages, read once from the program's resources.
struct TPage {
  QByteArray MimeType;
  QByteArray Body;
};
// Maps each request path to its MIME type and body; this table is the whole set of paths served as
// files.
QMap<QByteArray, TPage> ReadPages() {
  static constexpr struct {
    const char* Path;
    const char* Resource;
    const char* MimeType;
  } Pages[] = {
      {"/board", ":/feed/board.html", "text/html; charset=utf-8"},
      {"/overlay", ":/feed/overlay.html", "text/html; charset=utf-8"},
      {"/courts", ":/feed/courts.html", "text/html; charset=utf-8"},
      {"/feed.js", ":/feed/feed.js", "text/javascript; charset=utf-8"},
      {"/board.css", ":/feed/board.css", "text/css; charset=utf-8"},
  };
  QMap<QByteArray, TPage> Result;
  for (const auto& Page : Pages) {
    Result.insert(Page.Path, {Page.MimeType, ReadResource(QLatin1String(Page.Resource))});
  }
  return Result;
}

const QByteArray Json = QByteArrayLiteral("application/json");

// An answer with only a status code, no content type and no body.
TFeedAnswer Status(int Code) { return {Code, {}, {}}; }
// The key every match frame is offered under: one key for the whole match stream.
const QString MatchKey = QStringLiteral("match");

}  // namespace

TFeedWorker::TFeedWorker(const TFeedLimits& Limits) : FLimits(Limits) {
  // Every connection is pinged on each tick, whatever stream it serves.
  connect(&FPinger, &QTimer::timeout, this, [this] {
    for (TFeedConnection* Client : FConnections) Client->Ping();
  });
}

// The connections and the server are children: they go with the worker.
TFeedWorker::~TFeedWorker() = default;

quint16 TFeedWorker::Listen(const QHostAddress& Address, quint16 Port) {
  // The server and the ping timer are made on the first call only; a later call listens again on
  // the same server.
  if (!FServer) {
    FServer = new QTcpServer(this);
    connect(FServer, &QTcpServer::newConnection, this, &TFeedWorker::Accept);
    FPinger.start(FLimits.PingEveryMs);
  }
  if (!FServer->listen(Address, Port)) {
    qCWarning(lcFeed) << "The live feed cannot listen on" << Address.toString() << Port << ":"
                      << FServer->errorString();
    return 0;
  }
  // With Port 0 the system picks a free port, and serverPort gives the port actually bound, so
  // callers learn it here; 0 means failure.
  return FServer->serverPort();
}

void TFeedWorker::Accept() {
  // Drains every pending connection in one go, since one newConnection signal may stand for
  // several sockets.
  while (QTcpSocket* Socket = FServer->nextPendingConnection()) {
    if (static_cast<int>(FConnections.size()) >= FLimits.MaxConnections) {
      // The warning is logged once per full spell; FFullReported is cleared when any connection is
      // destroyed.
      if (!FFullReported) {
        qCWarning(lcFeed) << "The live feed has" << FLimits.MaxConnections
                          << "connections: new ones are closed at once";
        FFullReported = true;
      }
      Socket->abort();
      delete Socket;
      continue;
    }
    auto* Client = new TFeedConnection(
        Socket, FLimits, [this](const THttpRequestHead& Request) { return Answer(Request); },
        [this](TFeedConnection* Live) { Welcome(Live); }, this);
    FConnections.push_back(Client);
    // A connection leaves the list when it is destroyed, so every loop over FConnections sees only
    // live objects; closing also rearms the full warning and recounts live clients.
    connect(Client, &QObject::destroyed, this, [this, Client] {
      FConnections.erase(std::remove(FConnections.begin(), FConnections.end(), Client),
                         FConnections.end());
      FFullReported = false;
      CountLive();
    });
  }
}

TFeedAnswer TFeedWorker::Answer(const THttpRequestHead& Request) {
  // Read from the resources on the first request only, and kept for the program's life.
  static const QMap<QByteArray, TPage> Pages = ReadPages();
  const bool Get = Request.Method == "GET";
  if (Request.Path == "/api/live" || Request.Path == "/api/courts/live") {
    // A WebSocket upgrade needs a GET, an upgrade request, version 13 and a key; anything else on
    // these paths gets a 400.
    if (!Get || !Request.AsksForWebSocket() || Request.Header("sec-websocket-version") != "13" ||
        Request.Header("sec-websocket-key").isEmpty()) {
      return Status(400);
    }
    return {101, {}, {}, Request.Path == "/api/live" ? TLiveStream::Match : TLiveStream::Courts};
  }
  const auto Page = Pages.constFind(Request.Path);
  // The order of checks gives unknown paths a 404 before any method test: POST /nope is 404, POST
  // /board is 405, GET /board is 200.
  const bool Known =
      Page != Pages.cend() || Request.Path == "/api/match" || Request.Path == "/api/courts";
  if (!Known) return Status(404);
  if (!Get) return Status(405);
  if (Page != Pages.cend()) return {200, Page->MimeType, Page->Body};
  return {200, Json, Request.Path == "/api/match" ? MatchJson() : CourtsJson()};
}

void TFeedWorker::Welcome(TFeedConnection* Client) {
  // A newcomer gets the current state at once: the match stream one frame of the present match,
  // the courts stream every court's cached frame.
  if (Client->Stream() == TLiveStream::Match) {
    Client->Offer(MatchKey, WebSocket::ServerFrame(WebSocket::Text, MatchJson()));
  } else {
    for (auto It = FCourtFrames.cbegin(); It != FCourtFrames.cend(); ++It) {
      Client->Offer(It.key(), It.value());
    }
  }
  // Recounted here because the stream, and so whether this client counts as live, is known only
  // now.
  CountLive();
}

void TFeedWorker::Offer(TLiveStream Stream, const QString& Key, const QByteArray& Frame) {
  for (TFeedConnection* Client : FConnections) {
    if (Client->Stream() == Stream) Client->Offer(Key, Frame);
  }
}

void TFeedWorker::CountLive() {
  // Only match-stream clients count, so Publish builds nothing while only courts viewers are
  // connected.
  FLiveCount = static_cast<int>(std::count_if(
      FConnections.cbegin(), FConnections.cend(),
      [](TFeedConnection* Client) { return Client->Stream() == TLiveStream::Match; }));
}

TFeedLoad TFeedWorker::Load() const {
  TFeedLoad Result;
  Result.Connections = static_cast<int>(FConnections.size());
  for (TFeedConnection* Client : FConnections) Result.QueuedBytes += Client->QueuedBytes();
  return Result;
}

QByteArray TFeedWorker::MatchJson() const {
  // The stored snapshot goes through At with the current times, so the JSON follows the moment of
  // the request or push.
  return Compact(FMatch.At(Now() * MsPerDay, QDateTime::currentMSecsSinceEpoch()).ToJson());
}

QByteArray TFeedWorker::CourtsJson() {
  // Built at most once per change: SetCourt and RemoveCourt clear the cache, and the next request
  // rebuilds it.
  if (FCourtsJson.isEmpty()) {
    QJsonObject Result;
    for (auto It = FCourts.cbegin(); It != FCourts.cend(); ++It)
      Result.insert(It.key(), It.value());
    FCourtsJson = Compact(Result);
  }
  return FCourtsJson;
}

void TFeedWorker::Publish(const TMatchState& Snapshot) {
  // The snapshot is kept even with no live clients, so a later Welcome or /api/match still has it.
  FMatch = Snapshot;
  if (FLiveCount == 0) return;
  Offer(TLiveStream::Match, MatchKey, WebSocket::ServerFrame(WebSocket::Text, MatchJson()));
}

void TFeedWorker::SetCourt(const QString& Court, const QJsonObject& Match) {
  // The cap applies to new courts only; a known court may be updated while the map is full. With
  // MaxCourts 8 and eight courts, a ninth is dropped until RemoveCourt frees a place.
  if (!FCourts.contains(Court) && FCourts.size() >= FLimits.MaxCourts) {
    if (!FCourtsFullReported) {
      qCWarning(lcFeed) << "The courts page has" << FLimits.MaxCourts
                        << "courts: new ones are ignored until one is cleared";
      FCourtsFullReported = true;
    }
    return;
  }
  FCourts.insert(Court, Match);
  FCourtsJson.clear();
  // The frame is made once, then both cached for future courts clients and offered to the present
  // ones under the court's key.
  const QByteArray Frame =
      TextFrame({{QStringLiteral("court"), Court}, {QStringLiteral("match"), Match}});
  FCourtFrames.insert(Court, Frame);
  Offer(TLiveStream::Courts, Court, Frame);
}

void TFeedWorker::RemoveCourt(const QString& Court) {
  // An unknown court changes nothing and sends nothing.
  if (FCourts.remove(Court) == 0) return;
  FCourtFrames.remove(Court);
  FCourtsJson.clear();
  FCourtsFullReported = false;
  // A null match tells courts clients that this court is gone.
  Offer(TLiveStream::Courts, Court,
        TextFrame({{QStringLiteral("court"), Court}, {QStringLiteral("match"), QJsonValue()}}));
}
