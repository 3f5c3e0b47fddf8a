/*
 * Tests that TRecordFileWriter appends CRLF-ended lines to one file only while active, and keeps a
 * line that fails part-way out of the file. Each test names the file, switches the writer on,
 * writes, and switches it off before Content reads the bytes back. Seed puts earlier content in
 * place first. The fixture's temporary folder gives every test its own empty path.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "record/RecordFileWriter.h"

namespace {

class RecordFileWriterTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDir.isValid()); }

  // Returns "<missing>" when the file cannot be opened, so a file that was never created fails the
  // comparison instead of reading as empty.
  std::string Content() {
    QFile File(FPath);
    return File.open(QIODevice::ReadOnly) ? File.readAll().toStdString() : "<missing>";
  }
  void Seed(const QByteArray& Bytes) {
    QFile File(FPath);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
  }

  QTemporaryDir FDir;
  // FDir is declared above FPath, so the folder exists before its path is built from it.
  QString FPath = FDir.filePath("record.txt");
};

TEST_F(RecordFileWriterTest, AppendsLinesWithCrLfAfterExistingContent) {
  Seed("old line\r\n");
  TRecordFileWriter Reader;
  Reader.SetFileName(FPath);
  Reader.SetActive(true);
  ASSERT_TRUE(Reader.Active());
  EXPECT_TRUE(Reader.WriteLine("ROUND 1 OF 3"));
  // A blank-only line is still written as given, followed by CRLF.
  EXPECT_TRUE(Reader.WriteLine("  "));
  Reader.SetActive(false);
  EXPECT_FALSE(Reader.Active());
  EXPECT_EQ(Content(), "old line\r\nROUND 1 OF 3\r\n  \r\n");
}

TEST_F(RecordFileWriterTest, CreatesAMissingFile) {
  TRecordFileWriter Reader;
  Reader.SetFileName(FPath);
  Reader.SetActive(true);
  EXPECT_TRUE(Reader.WriteLine("NEW MATCH"));
  Reader.SetActive(false);
  EXPECT_EQ(Content(), "NEW MATCH\r\n");
}

TEST_F(RecordFileWriterTest, InactiveReaderWritesNothing) {
  Seed("kept\r\n");
  TRecordFileWriter Reader;
  Reader.SetFileName(FPath);
  // No SetActive(true) has been called yet, so nothing is written.
  EXPECT_FALSE(Reader.WriteLine("lost"));
  Reader.SetActive(true);
  Reader.SetFileName(FPath);  // a new name closes the file
  EXPECT_FALSE(Reader.Active());
  EXPECT_FALSE(Reader.WriteLine("lost"));
  EXPECT_EQ(Content(), "kept\r\n");
}

// While one writer holds the file, a second writer on the same path stays inactive; it can open
// the file once the first lets go.
TEST_F(RecordFileWriterTest, SecondOpenerFailsWhileTheFirstHoldsTheFile) {
  TRecordFileWriter Holder;
  Holder.SetFileName(FPath);
  Holder.SetActive(true);
  ASSERT_TRUE(Holder.Active());

  TRecordFileWriter Other;
  Other.SetFileName(FPath);
  Other.SetActive(true);
  EXPECT_FALSE(Other.Active());
  EXPECT_FALSE(Other.WriteLine("lost"));

  Holder.SetActive(false);
  Other.SetActive(true);
  EXPECT_TRUE(Other.Active());
}

TEST_F(RecordFileWriterTest, OpenFailureLeavesTheReaderInactive) {
  TRecordFileWriter Reader;
  Reader.SetFileName(FDir.filePath("no such folder/record.txt"));
  Reader.SetActive(true);
  EXPECT_FALSE(Reader.Active());
  // The temporary folder's own path exists but cannot be opened as a file.
  Reader.SetFileName(FDir.path());  // a folder is no file
  Reader.SetActive(true);
  EXPECT_FALSE(Reader.Active());
}

// A file-size limit makes write() stop part-way, as a full disk does.
TEST_F(RecordFileWriterTest, LineCutShortByAFullDiskIsRemovedWhole) {
  Seed("first\r\n");
  TRecordFileWriter Reader;
  Reader.SetFileName(FPath);
  Reader.SetActive(true);
  ASSERT_TRUE(Reader.Active());

  rlimit Old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Old), 0);
  // With SIGXFSZ ignored, going past the size limit makes the write fail instead of ending the
  // test process.
  const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit Small = Old;
  // "first\r\n" is 7 bytes, so 5 of the 26 bytes of "a line that does not fit\r\n" fit under the
  // 12-byte limit; the expected content shows those 5 bytes gone.
  Small.rlim_cur = 12;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
  const bool Written = Reader.WriteLine("a line that does not fit");
  // The limit and handler come back before anything else runs, so the next write and the rest of
  // the test run are not cut short.
  setrlimit(RLIMIT_FSIZE, &Old);
  std::signal(SIGXFSZ, OldHandler);

  EXPECT_FALSE(Written);
  EXPECT_TRUE(Reader.WriteLine("next"));
  Reader.SetActive(false);
  EXPECT_EQ(Content(), "first\r\nnext\r\n");
}

}  // namespace
