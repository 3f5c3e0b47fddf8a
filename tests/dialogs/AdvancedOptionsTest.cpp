/*
 * Tests the advanced options dialog on its own and from inside the configuration dialog. WhenShown
 * registers a handler that drives a dialog of the given type once it opens, so each test registers
 * it before the call that shows the dialog. OK is expected to copy the check boxes and file name
 * into the in-memory settings and write the settings file at once. Cancel leaves both untouched,
 * and a failed write is reported while the in-memory copy keeps the new values.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/AdvancedOptions.h"
#include "dialogs/ConfigDialog.h"
#include "dialogs/DialogFixture.h"

namespace {

using AdvancedOptionsTest = TDialogFixture;

TEST_F(AdvancedOptionsTest, OpensWithTheStoredOptions) {
  FConfig.SaveInput = true;
  FConfig.SaveFileName = "club";
  // Built directly from the settings, the dialog shows them without being run.
  TfrmAdvancedOptions Dialog(FConfig);
  EXPECT_EQ(Dialog.windowTitle(), "Advanced options");
  EXPECT_TRUE(Dialog.chkSaveInputs->isChecked());
  EXPECT_FALSE(Dialog.chkSaveScores->isChecked());
  EXPECT_EQ(Dialog.edtFileName->text(), "club");
}

TEST_F(AdvancedOptionsTest, OkStoresTheNameAsTypedAndSavesAtOnce) {
  WhenShown<TfrmAdvancedOptions>([](TfrmAdvancedOptions& Dialog) {
    Dialog.chkSaveScores->setChecked(true);
    // Leading and trailing blanks are kept in memory as typed; only the reloaded file drops them.
    Dialog.edtFileName->setText("  finals 2024.log ");
    Dialog.btnOK->click();
  });

  ASSERT_TRUE(ShowAdvancedOptions(FConfig));
  EXPECT_TRUE(FConfig.SaveScores);
  EXPECT_FALSE(FConfig.SaveInput);
  EXPECT_EQ(FConfig.SaveFileName, "  finals 2024.log ");
  TSettings Saved;
  Saved.LoadConfig();
  EXPECT_TRUE(Saved.SaveScores);
  // A profile file keeps no blanks around a value.
  EXPECT_EQ(Saved.SaveFileName, "finals 2024.log");
}

TEST_F(AdvancedOptionsTest, SavesInputsWithAnEmptyName) {
  WhenShown<TfrmAdvancedOptions>([](TfrmAdvancedOptions& Dialog) {
    Dialog.chkSaveInputs->setChecked(true);
    Dialog.btnOK->click();
  });

  ASSERT_TRUE(ShowAdvancedOptions(FConfig));
  EXPECT_TRUE(FConfig.SaveInput);
  TSettings Saved;
  Saved.LoadConfig();
  EXPECT_TRUE(Saved.SaveInput);
  // An empty file name is accepted and saved as empty.
  EXPECT_EQ(Saved.SaveFileName, "");
}

TEST_F(AdvancedOptionsTest, CancelChangesNothing) {
  WhenShown<TfrmAdvancedOptions>([](TfrmAdvancedOptions& Dialog) {
    Dialog.chkSaveInputs->setChecked(true);
    Dialog.edtFileName->setText("club");
    Dialog.btnCancel->click();
  });

  EXPECT_FALSE(ShowAdvancedOptions(FConfig));
  EXPECT_FALSE(FConfig.SaveInput);
  EXPECT_EQ(FConfig.SaveFileName, "");
  // Cancelling leaves no settings file behind at all.
  EXPECT_FALSE(QFile::exists(SettingsFilePath()));
}

TEST_F(AdvancedOptionsTest, UnwritableFileIsReportedAndTheOptionsStayInMemory) {
  MakeSettingsFileUnwritable();
  WhenShown<TfrmAdvancedOptions>([](TfrmAdvancedOptions& Dialog) {
    Dialog.chkSaveInputs->setChecked(true);
    Dialog.edtFileName->setText("club");
    Dialog.btnOK->click();
  });

  // ErrorOf catches the raised message, which has no full stop, unlike the message box text
  // expected in the last test.
  EXPECT_EQ(ErrorOf([this] { ShowAdvancedOptions(FConfig); }),
            "Unable to write to " + QDir::toNativeSeparators(SettingsFilePath()));
  EXPECT_TRUE(FConfig.SaveInput);
  EXPECT_EQ(FConfig.SaveFileName, "club");
}

// The advanced options save on their own: cancelling the configuration
// dialog afterwards keeps them, and the file holds the configuration rows'
// old values.
TEST_F(AdvancedOptionsTest, SavedOptionsOutliveACancelledConfiguration) {
  WhenShown<TConfigDialog>([](TConfigDialog& Dialog) {
    Dialog.SetRowText(TConfigRow::RoundTime, "99");
    // Registered before btnAdvanced is clicked, so it drives the advanced dialog that the click
    // opens.
    WhenShown<TfrmAdvancedOptions>([](TfrmAdvancedOptions& Advanced) {
      Advanced.chkSaveScores->setChecked(true);
      Advanced.edtFileName->setText("club");
      Advanced.btnOK->click();
    });
    Dialog.btnAdvanced->click();
    Dialog.btnCancel->click();
  });

  EXPECT_FALSE(ShowConfigDialog(FConfig));
  EXPECT_TRUE(FConfig.SaveScores);
  // The 99 typed into the cancelled configuration is discarded, and the round time keeps its
  // stored 180.
  EXPECT_EQ(FConfig.RoundTime, 180);
  TSettings Saved;
  Saved.LoadConfig();
  EXPECT_TRUE(Saved.SaveScores);
  EXPECT_EQ(Saved.SaveFileName, "club");
  EXPECT_EQ(Saved.RoundTime, 180);
}

TEST_F(AdvancedOptionsTest, WriteFailureIsShownWhileTheConfigurationStaysOpen) {
  MakeSettingsFileUnwritable();
  bool StillOpen = false;
  WhenShown<TConfigDialog>([&StillOpen](TConfigDialog& Dialog) {
    WhenShown<TfrmAdvancedOptions>([](TfrmAdvancedOptions& Advanced) { Advanced.btnOK->click(); });
    Dialog.btnAdvanced->click();
    // Read after the advanced dialog has returned and before the configuration is cancelled.
    StillOpen = Dialog.isVisible();
    Dialog.btnCancel->click();
  });

  EXPECT_FALSE(ShowConfigDialog(FConfig));
  EXPECT_TRUE(StillOpen);
  EXPECT_EQ(FBoxes.LastMessage().Kind, TMessageKind::Error);
  EXPECT_EQ(FBoxes.LastMessage().Text,
            "Unable to write to " + QDir::toNativeSeparators(SettingsFilePath()) + ".");
}

}  // namespace
