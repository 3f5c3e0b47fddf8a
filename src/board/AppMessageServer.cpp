/*
 * Takes application messages from local programs over a local socket server as newline-ended text
 * lines. Each connection gets its own line splitter that cuts its bytes into lines of bounded
 * length; each line is parsed into a message and a wParam and handed to the owner's callback. A
 * timer, started by Listen, checks once a second whether the listener is still open and listens
 * again under the last name. Connections are capped: a new one beyond the cap pushes out the
 * connection whose last activity stamp is oldest.
 */
#include "board/AppMessageServer.h"

#include <QLoggingCategory>
#include <QStringList>
#include <QTimer>

#include "platform/LocalSocketServer.h"

namespace {
Q_LOGGING_CATEGORY(lcMessages, "dorvane.messages")

// How often the listener is checked.
constexpr int WatchIntervalMs = 1000;
}  // namespace

bool ParseAppMessageLine(const QString& Line, uint32_t& Message, int64_t& WParam) {
  // simplified() trims and collapses whitespace, so " 101   7 \r" gives the parts "101" and "7";
  // "100 5" and "101" without a value are both rejected.
  const QStringList Parts = Line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (Parts.isEmpty() || Parts.size() > 2) return false;
  if (Parts[0] == QLatin1String("100") && Parts.size() == 1) {
    Message = ResizeMessage;
    WParam = 0;
    return true;
  }
  if (Parts[0] == QLatin1String("101") && Parts.size() == 2) {
    bool Ok = false;
    // Any value that toLongLong accepts passes through unchecked, a sign included, so "101 -3"
    // yields wParam -3.
    const qlonglong Value = Parts[1].toLongLong(&Ok);
    if (!Ok) return false;
    Message = PointCueMessage;
    WParam = Value;
    return true;
  }
  return false;
}

// If FLine already holds "10" and Data is "1 7\n100", this returns "101 7" and keeps "100" for the
// next call. Once a line would pass the limit, the bytes read so far are dropped and the rest is
// skipped up to the next '\n'; the line after it is read normally.
QList<QByteArray> TLineSplitter::Feed(const QByteArray& Data) {
  QList<QByteArray> Lines;
  qsizetype Start = 0;
  while (Start < Data.size()) {
    const qsizetype End = Data.indexOf('\n', Start);
    const qsizetype Stop = End < 0 ? Data.size() : End;
    if (!FDiscarding) {
      if (FLine.size() + (Stop - Start) > FMaxLength) {
        FLine.clear();
        FDiscarding = true;
      } else {
        FLine.append(Data.constData() + Start, Stop - Start);
      }
    }
    // Without a line end the bytes wait in FLine, or keep being discarded, until a later Feed.
    if (End < 0) break;
    if (!FDiscarding) Lines.append(FLine);
    FLine.clear();
    FDiscarding = false;
    Start = End + 1;
  }
  return Lines;
}

TAppMessageServer::TAppMessageServer(QObject* Owner, TMessageEvent OnMessage)
    : QObject(Owner),
      FServer(new TLocalSocketServer(this)),
      FWatch(new QTimer(this)),
      FOnMessage(std::move(OnMessage)) {
  // Server events come back as these callbacks; a disconnect forgets the client's partial line and
  // its activity stamp.
  FServer->SetOnNewConnection([this](quint64 Connection) { AcceptClient(Connection); });
  FServer->SetOnData(
      [this](quint64 Connection, const QByteArray& Data) { ReadLines(Connection, Data); });
  FServer->SetOnDisconnected([this](quint64 Connection) { FClients.remove(Connection); });
  connect(FWatch, &QTimer::timeout, this, &TAppMessageServer::KeepListening);
  FWatch->setInterval(WatchIntervalMs);
}

bool TAppMessageServer::Listen(const QString& Name) {
  // Calling again with the current name while listening does nothing; any other name replaces
  // FName, and the watch timer starts.
  if (IsListening() && Name == FName) return true;
  FName = Name;
  FWatch->start();
  return ListenUnder(Name);
}

bool TAppMessageServer::ListenUnder(const QString& Name) {
  QString Error;
  // A socket file may be left over from a board that crashed; only when nobody
  // answers on it is it ours to remove.
  const bool Listening = FServer->Listen(Name) || (TLocalSocketServer::RemoveStale(Name, &Error) &&
                                                   FServer->Listen(Name, &Error));
  // Clearing the error after a success lets the same failure be logged again if it comes back
  // later.
  if (Listening) {
    FListenError.clear();
  } else if (Error != FListenError) {
    FListenError = Error;
    qCWarning(lcMessages).noquote() << "Cannot listen on the message socket" << Name + ':' << Error;
  }
  return Listening;
}

bool TAppMessageServer::IsListening() const { return FServer->IsListening(); }

QString TAppMessageServer::FullServerName() const { return FServer->FullServerName(); }

// Runs every WatchIntervalMs; a failed retry logs nothing here, because ListenUnder logs each new
// reason once.
void TAppMessageServer::KeepListening() {
  if (IsListening()) return;
  if (ListenUnder(FName)) {
    qCWarning(lcMessages) << "The message socket" << FName << "had closed; listening again.";
  }
}

void TAppMessageServer::AcceptClient(quint64 Connection) {
  // With 16 connected, the 17th disconnects the one with the smallest LastActive before it is
  // added.
  if (FClients.size() >= MaxClients) DropQuietestClient();
  FClients.insert(Connection, TClient{TLineSplitter(MaxLineLength), ++FActivity});
}

void TAppMessageServer::DropQuietestClient() {
  // Only called when FClients holds MaxClients entries, so begin() is a real entry.
  auto Quietest = FClients.begin();
  for (auto It = FClients.begin(); It != FClients.end(); ++It) {
    if (It->LastActive < Quietest->LastActive) Quietest = It;
  }
  FServer->Disconnect(Quietest.key());
  FClients.erase(Quietest);
}

void TAppMessageServer::ReadLines(quint64 Connection, const QByteArray& Data) {
  const auto Client = FClients.find(Connection);
  if (Client == FClients.end()) return;
  // Stamped before parsing, so even unparseable bytes count as activity and keep a sender from
  // being dropped.
  Client->LastActive = ++FActivity;
  for (const QByteArray& Line : Client->Lines.Feed(Data)) {
    uint32_t Message = 0;
    int64_t WParam = 0;
    // Lines are decoded as UTF-8; lines that do not parse, and all lines when no callback is set,
    // are ignored without notice.
    if (ParseAppMessageLine(QString::fromUtf8(Line), Message, WParam) && FOnMessage) {
      FOnMessage(Message, WParam);
    }
  }
}
