/*
 * Sets up and tears down the scoreboard fixture, and reads the board and its files back for tests.
 * The settings load and the fake player and time take effect at construction. The match and window
 * are built lazily by Board(), so settings files and the pad API can be changed first. Text,
 * Visible and PlayedCues read results back for assertions.
 */
#include "support/ui/BoardFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include "platform/ProgramDir.h"
#include "record/MatchRecords.h"
#include "support/core/FakeTimeSource.h"

TBoardFixture::TBoardFixture() {
  EXPECT_TRUE(FDir.isValid());
  SetProgramDirForTest(FDir.path());
  FConfig.LoadConfig();
  SetSoundPlayer(&FSound);
  // The time scope is made after the settings load and released only after the board and match are
  // gone.
  FTimeScope = std::make_unique<TFakeTimeScope>(FTime);
}

TBoardFixture::~TBoardFixture() {
  // The board goes first, then the match it was built on, then the fake time, so nothing outlives
  // what it uses.
  FBoard.reset();
  FMatch.reset();
  FTimeScope.reset();
  SetSoundPlayer(nullptr);
  SetProgramDirForTest(QString());
}

void TBoardFixture::WriteSettingsFile(const QString& Text) {
  QFile File(SettingsFilePath());
  ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
  File.write(Text.toUtf8());
  File.close();
  // Reloads at once so FConfig reflects the new text.
  FConfig.LoadConfig();
}

TfrmDorvane& TBoardFixture::Board() {
  // Built once on first use; later calls return the same window.
  if (!FBoard) {
    FMatch = std::make_unique<TMatch>(FConfig, TMatch::TGamepadStart::Now, *FPadApi);
    FBoard = std::make_unique<TfrmDorvane>(FConfig, *FMatch);
    FBoard->show();
    QApplication::setActiveWindow(FBoard.get());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(FBoard.get()));
  }
  return *FBoard;
}

void TBoardFixture::PressKey(Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
  QTest::keyClick(&Board(), Key, Modifiers);
}

QString TBoardFixture::Text(const char* Name) {
  QLabel* Label = Board().Label(QLatin1String(Name));
  EXPECT_NE(Label, nullptr) << Name;
  return Label ? Label->text() : QString();
}

bool TBoardFixture::Visible(const char* Name) {
  QWidget* Element = Board().Element(QLatin1String(Name));
  EXPECT_NE(Element, nullptr) << Name;
  return Element && Element->isVisible();
}

QString TBoardFixture::RecordFilePath() const { return TMatchRecords(FConfig).FilePath(); }

QString TBoardFixture::RecordFileText() const {
  QFile File(RecordFilePath());
  if (!File.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(File.readAll());
}

void TBoardFixture::ConfigureCueFiles(const QStringList& Cues) {
  QString Section = QStringLiteral("[Wav]\n");
  for (const QString& Cue : Cues) {
    // Each cue gets an empty wave file in the temporary folder: cue bell gives <dir>/bell.wav and
    // the line bell=<dir>/bell.wav.
    const QString Path = QDir(FDir.path()).filePath(Cue + QStringLiteral(".wav"));
    QFile Wave(Path);
    EXPECT_TRUE(Wave.open(QIODevice::WriteOnly));
    Section += Cue + QLatin1Char('=') + Path + QLatin1Char('\n');
  }
  QFile File(SettingsFilePath());
  // Appends rather than truncates, so settings text written earlier stays; FConfig is not reloaded
  // here.
  ASSERT_TRUE(File.open(QIODevice::Append));
  File.write(Section.toUtf8());
}

QStringList TBoardFixture::PlayedCues() {
  QStringList Cues;
  for (const QString& Call : FSound.Calls()) {
    // Keeps only calls that start with "play ", drops that 5-character prefix and reduces the path
    // to its base name: "play /tmp/x/bell.wav" gives bell.
    if (Call.startsWith(QLatin1String("play "))) Cues << QFileInfo(Call.mid(5)).baseName();
  }
  return Cues;
}
