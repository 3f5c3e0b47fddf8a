/*
 * Builds a modal dialog with two record switches and a record file name, each loaded from a
 * TSettings. StoreOptions copies the three values back into the settings. ShowAdvancedOptions runs
 * the steps in order: construct, exec, then store and SaveConfig only when the dialog was
 * accepted.
 */
#include "dialogs/AdvancedOptions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "dialogs/DialogButtons.h"
#include "model/Settings.h"

TfrmAdvancedOptions::TfrmAdvancedOptions(const TSettings& Config, QWidget* Owner) : QDialog(Owner) {
  setWindowTitle(QCoreApplication::translate("Configuration", "Advanced options"));

  chkSaveInputs = new QCheckBox(QCoreApplication::translate("Configuration", "Save inputs"));
  chkSaveInputs->setObjectName(QStringLiteral("chkSaveInputs"));
  chkSaveInputs->setChecked(Config.SaveInput);
  chkSaveScores = new QCheckBox(QCoreApplication::translate("Configuration", "Save scores"));
  chkSaveScores->setObjectName(QStringLiteral("chkSaveScores"));
  chkSaveScores->setChecked(Config.SaveScores);
  edtFileName = new QLineEdit(Config.SaveFileName);
  edtFileName->setObjectName(QStringLiteral("edtFileName"));
  auto* FileNameLabel =
      new QLabel(QCoreApplication::translate("Configuration", "File name (no path or extension)"));
  // The buddy links the label to the field, so a mnemonic in the translated caption moves focus to
  // the field.
  FileNameLabel->setBuddy(edtFileName);

  QDialogButtonBox* Buttons = AddOkCancelButtons(this, btnOK, btnCancel);

  auto* Layout = new QVBoxLayout(this);
  Layout->addWidget(chkSaveInputs);
  Layout->addWidget(chkSaveScores);
  Layout->addSpacing(8);
  Layout->addWidget(FileNameLabel);
  Layout->addWidget(edtFileName);
  Layout->addStretch();
  Layout->addWidget(Buttons);

  resize(320, 170);
  // primaryScreen can be null; the dialog then keeps its default position.
  if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
    // Subtracting the dialog's own centre from the centre of the work area places the middle of
    // the window on the middle of the screen.
    move(Screen->availableGeometry().center() - rect().center());
  }
}

void TfrmAdvancedOptions::StoreOptions(TSettings& Config) const {
  Config.SaveInput = chkSaveInputs->isChecked();
  Config.SaveScores = chkSaveScores->isChecked();
  Config.SaveFileName = edtFileName->text();
}

bool ShowAdvancedOptions(TSettings& Config, QWidget* Owner) {
  TfrmAdvancedOptions Dialog(Config, Owner);
  if (Dialog.exec() != QDialog::Accepted) return false;
  // Config changes only after OK, so a cancel leaves it untouched; storing comes before
  // SaveConfig, so the file holds the new values.
  Dialog.StoreOptions(Config);
  Config.SaveConfig();
  return true;
}
