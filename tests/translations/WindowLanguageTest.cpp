// Each window in each shipped language, as the operator sees it: no text of
// the program's own is left in English. A text counts as English when it holds
// a word of the program's English texts (the .ts files' sources) that none of
// that language's translations uses: the sport's words, the [Labels] captions
// and the operator's own names are allowed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

#include "board/HelpWindow.h"
#include "board/NewPlayers.h"
#include "board/OperatorConsole.h"
#include "dialogs/AdvancedOptions.h"
#include "dialogs/ConfigDialog.h"
#include "dialogs/GamepadManager.h"
#include "dialogs/JudgesReport.h"
#include "model/DorvaneError.h"
#include "model/ScoreKeeper.h"
#include "support/ui/BoardFixture.h"

namespace {

// The words of a text, letters only ("Kämpfer" is one word, not "mpfer").
QStringList Words(const QString& Text) {
  // \p{L}+ matches runs of Unicode letters, so digits and punctuation split words; each word is
  // lower-cased so the set lookups ignore case.
  static const QRegularExpression Word(QStringLiteral("\\p{L}+"));
  QStringList Found;
  for (const QRegularExpressionMatch& Match : Word.globalMatch(Text)) {
    Found << Match.captured().toLower();
  }
  return Found;
}

bool IsLatinWord(const QString& Word) {
  // Words under three letters, or with any non-ASCII letter, never count as English: "ok" and
  // "für" are both skipped.
  if (Word.size() < 3) return false;
  for (QChar Letter : Word) {
    if (Letter.unicode() > 0x7f) return false;
  }
  return true;
}

// The English words of the program that Language's translations never use.
QSet<QString> EnglishOnlyWords(const QString& Language) {
  // Reads the .ts source, not the compiled .qm. If the file fails to open, the expectation fails
  // and the English set comes back nearly empty, which the caller's size check then stops.
  QFile File(QStringLiteral(DORVANE_SOURCE_DIR "/translations/dorvane_") + Language +
             QStringLiteral(".ts"));
  EXPECT_TRUE(File.open(QIODevice::ReadOnly));
  QXmlStreamReader Xml(&File);
  QSet<QString> English;
  QSet<QString> Translated;
  while (!Xml.atEnd()) {
    // Only start elements are examined; readElementText consumes the element's text up to its end
    // tag.
    if (Xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (Xml.name() == QLatin1String("source")) {
      for (const QString& Word : Words(Xml.readElementText())) English.insert(Word);
    } else if (Xml.name() == QLatin1String("translation")) {
      for (const QString& Word : Words(Xml.readElementText())) Translated.insert(Word);
    }
  }
  // The sport's words and the [Labels] captions read the same in every language.
  for (const char* Kept : {"hong", "chong", "gamjeom", "kyonggo", "gam", "jeom", "kyong", "start",
                           "stop", "injury", "pause", "dorvane", "ini"}) {
    // Adding these to Translated keeps them from ever counting as English-only, even where a
    // translation leaves them out.
    Translated.insert(QLatin1String(Kept));
  }
  QSet<QString> Result;
  for (const QString& Word : English) {
    // A word counts as English-only when it is long enough, ASCII, found in some source, and in no
    // translation of this language. For example, "round" drops out if any translation happens to
    // use it.
    if (IsLatinWord(Word) && !Translated.contains(Word)) Result.insert(Word);
  }
  return Result;
}

// Every text a window shows or offers: titles, captions, entries, tooltips,
// the rows of its trees, tables and lists.
QStringList ShownTexts(QWidget* Root) {
  QStringList Texts;
  const auto Add = [&Texts](const QString& Text) {
    if (!Text.isEmpty()) Texts << Text;
  };
  QList<QWidget*> Widgets = Root->findChildren<QWidget*>();
  // findChildren returns descendants but not Root itself, so Root is prepended to check the
  // window's own title and tooltip.
  Widgets.prepend(Root);
  for (QWidget* Widget : Widgets) {
    Add(Widget->windowTitle());
    Add(Widget->toolTip());
    if (auto* Label = qobject_cast<QLabel*>(Widget)) Add(Label->text());
    // Qt's standard buttons come with Qt's own translations.
    const auto* Buttons = qobject_cast<QDialogButtonBox*>(Widget->parentWidget());
    auto* Button = qobject_cast<QAbstractButton*>(Widget);
    // A button in a button box is skipped only when the box knows it as a standard button; custom
    // buttons in the box are still checked.
    if (Button && !(Buttons && Buttons->standardButton(Button) != QDialogButtonBox::NoButton)) {
      Add(Button->text());
    }
    if (auto* Group = qobject_cast<QGroupBox*>(Widget)) Add(Group->title());
    if (auto* Menu = qobject_cast<QMenu*>(Widget)) Add(Menu->title());
    if (auto* Tree = qobject_cast<QTreeWidget*>(Widget)) {
      // The iterator visits every item, nested ones included, and each column's text and tooltip
      // are taken.
      for (QTreeWidgetItemIterator It(Tree); *It; ++It) {
        for (int Column = 0; Column < Tree->columnCount(); ++Column) {
          Add((*It)->text(Column));
          Add((*It)->toolTip(Column));
        }
      }
    }
    if (auto* Table = qobject_cast<QTableWidget*>(Widget)) {
      for (int Column = 0; Column < Table->columnCount(); ++Column) {
        // Only header captions are read; cell contents are not.
        if (Table->horizontalHeaderItem(Column)) Add(Table->horizontalHeaderItem(Column)->text());
      }
    }
    if (auto* List = qobject_cast<QListWidget*>(Widget)) {
      for (int Row = 0; Row < List->count(); ++Row) Add(List->item(Row)->text());
    }
    for (QAction* Action : Widget->actions()) {
      Add(Action->text());
      Add(Action->toolTip());
    }
  }
  return Texts;
}

// The help page's words outside its examples of files and records, which stay
// as they are.
QStringList HelpTexts(QWidget* Window) {
  auto* Browser = Window->findChild<QTextBrowser*>();
  // A missing browser or page yields one message text in place of the page, and that text goes
  // through the same word check.
  if (!Browser) return {QStringLiteral("no help browser")};
  // The browser's source path is looked up among Qt resources by prefixing ':'.
  QFile Page(QLatin1Char(':') + Browser->source().path());
  if (!Page.open(QIODevice::ReadOnly)) return {Browser->source().toString() + " does not open"};
  QString Html = QString::fromUtf8(Page.readAll());
  // Removes code, pre and style elements with their content; \1 requires the matching closing tag,
  // and the lazy .*? stops at the first one.
  static const QRegularExpression Examples(QStringLiteral("<(code|pre|style)>.*?</\\1>"),
                                           QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression Tag(QStringLiteral("<[^>]*>"));
  // Remaining tags become spaces, so the words on either side stay apart.
  Html.remove(Examples).replace(Tag, QStringLiteral(" "));
  // The page's non-empty lines, plus the help window's own widget texts.
  return Html.split(QLatin1Char('\n'), Qt::SkipEmptyParts) + ShownTexts(Window);
}

enum class TWindow {
  Board,
  BoardDecided,
  BoardMissingPads,
  Console,
  Configuration,
  AdvancedOptions,
  Players,
  GamepadManager,
  JudgesReport,
  Help
};

const char* WindowName(TWindow Window) {
  switch (Window) {
    case TWindow::Board:
      return "Board";
    case TWindow::BoardDecided:
      return "BoardDecided";
    case TWindow::BoardMissingPads:
      return "BoardMissingPads";
    case TWindow::Console:
      return "Console";
    case TWindow::Configuration:
      return "Configuration";
    case TWindow::AdvancedOptions:
      return "AdvancedOptions";
    case TWindow::Players:
      return "Players";
    case TWindow::GamepadManager:
      return "GamepadManager";
    case TWindow::JudgesReport:
      return "JudgesReport";
    case TWindow::Help:
      return "Help";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

class WindowLanguageTest : public TBoardFixture,
                           public testing::WithParamInterface<std::tuple<const char*, TWindow>> {
 protected:
  void SetUp() override {
    const QString Language = QLatin1String(std::get<0>(GetParam()));
    // Looks for dorvane_ plus the locale's name under the :/i18n resources; if a language has no
    // file, its case fails here.
    ASSERT_TRUE(FTranslator.load(QLocale(Language), QStringLiteral("dorvane"), QStringLiteral("_"),
                                 QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&FTranslator);
    // The operator's own names: data, not the program's texts.
    FConfig.RedPlayer = QStringLiteral("Kim");
    FConfig.BluePlayer = QStringLiteral("Lee");
  }
  // Removed so the next case starts again from untranslated texts.
  void TearDown() override { QCoreApplication::removeTranslator(&FTranslator); }

  // The texts of the window under test, built in the installed language.
  QStringList TextsOfWindow(TWindow Window) {
    switch (Window) {
      case TWindow::Board:
        return ShownTexts(&Board());
      case TWindow::BoardDecided:
        // The red win is set on the board's score keeper before its texts are read.
        Board().ScoreMgr().SetWinner(TWinner::Red);
        return ShownTexts(&Board());
      case TWindow::BoardMissingPads:
        // Set before Board() first builds the match, so the board starts with electronic scoring
        // on while the fake API has no pads.
        FConfig.UseElectronicScoring = true;
        return ShownTexts(&Board());
      case TWindow::Console: {
        // A stack object, whose texts are read before the block ends and destroys it.
        TfrmConsole Console(Board(), Match());
        return ShownTexts(&Console);
      }
      case TWindow::Configuration: {
        TConfigDialog Dialog(FConfig);
        Dialog.LoadRows(FConfig);
        return ShownTexts(&Dialog);
      }
      case TWindow::AdvancedOptions: {
        TfrmAdvancedOptions Dialog(FConfig);
        return ShownTexts(&Dialog);
      }
      case TWindow::Players: {
        TfrmNewPlayers Dialog(nullptr);
        return ShownTexts(&Dialog);
      }
      case TWindow::GamepadManager: {
        // Set before the dialog is built over the match's joysticks and judges.
        FConfig.UseElectronicScoring = true;
        TGamepadManagerDialog Dialog(nullptr, Match().JoySticks(), Match().Judges(), FConfig);
        Dialog.show();
        return ShownTexts(&Dialog);
      }
      case TWindow::JudgesReport: {
        TfrmJudgesReport Dialog(nullptr, {{1, 5, 4, 1, 12.5}, {2, 0, 0, 0, std::nullopt}});
        return ShownTexts(&Dialog);
      }
      case TWindow::Help: {
        // The help window is owned here and deleted when the case returns.
        std::unique_ptr<QWidget> Help(ShowOperatorHelp(&Board()));
        return HelpTexts(Help.get());
      }
    }
    return {};
  }

  QTranslator FTranslator;
};

TEST_P(WindowLanguageTest, NoTextOfTheProgramIsLeftInEnglish) {
  const auto& [Language, Window] = GetParam();
  // Built for each case from this language's .ts file.
  const QSet<QString> English = EnglishOnlyWords(QLatin1String(Language));
  // Stops the case if the .ts file is missing or unreadable, since an almost empty set would let
  // every text pass.
  ASSERT_GT(English.size(), 100) << "the program's English words";
  const QStringList Texts = TextsOfWindow(Window);
  // Two or fewer texts suggests the window was not built; this records a failure but the check
  // goes on.
  EXPECT_GT(Texts.size(), 2);
  QStringList LeftInEnglish;
  for (const QString& Text : Texts) {
    for (const QString& Word : Words(Text)) {
      // Each text is listed once, with its first English word in brackets, e.g. "Start round
      // [round]".
      if (English.contains(Word)) {
        LeftInEnglish << Text + QStringLiteral(" [") + Word + QLatin1Char(']');
        break;
      }
    }
  }
  // Several widgets can show the same text.
  LeftInEnglish.removeDuplicates();
  EXPECT_TRUE(LeftInEnglish.isEmpty()) << LeftInEnglish.join(QStringLiteral(" | ")).toStdString();
}

std::string CaseName(const testing::TestParamInfo<std::tuple<const char*, TWindow>>& Info) {
  // Case names read like de_Board or ko_Help.
  return std::string(std::get<0>(Info.param)) + "_" + WindowName(std::get<1>(Info.param));
}

// Four languages by ten windows gives forty cases.
INSTANTIATE_TEST_SUITE_P(LanguagesAndWindows, WindowLanguageTest,
                         testing::Combine(testing::Values("de", "es", "fr", "ko"),
                                          testing::Values(TWindow::Board, TWindow::BoardDecided,
                                                          TWindow::BoardMissingPads,
                                                          TWindow::Console, TWindow::Configuration,
                                                          TWindow::AdvancedOptions,
                                                          TWindow::Players, TWindow::GamepadManager,
                                                          TWindow::JudgesReport, TWindow::Help)),
                         CaseName);

// A refused value names its row as the operator reads it in the dialog.
TEST_F(TBoardFixture, TheConfigurationsErrorQuotesTheRowInTheOperatorsLanguage) {
  QTranslator German;
  ASSERT_TRUE(German.load(QStringLiteral(":/i18n/dorvane_de.qm")));
  QCoreApplication::installTranslator(&German);
  TConfigDialog Dialog(FConfig);
  Dialog.LoadRows(FConfig);
  // -1 is below the row's allowed minimum of 0, so StoreRows throws TDorvaneError. If nothing is
  // thrown, Message stays empty and the comparison fails.
  Dialog.SetRowText(TConfigRow::Rounds, QStringLiteral("-1"));
  QString Message;
  try {
    Dialog.StoreRows(FConfig);
  } catch (const TDorvaneError& Error) {
    Message = Error.Message();
  }
  // Removed before the check so the German translator does not stay installed for later tests.
  QCoreApplication::removeTranslator(&German);
  // The expected text names the row by its German caption in German quotes; the upper bound is the
  // largest int32 value.
  EXPECT_EQ(Message, QStringLiteral("'-1' ist kein gültiger Wert für „Anzahl der Runden“: erlaubt "
                                    "ist mindestens 0 und höchstens 2147483647"));
}

}  // namespace
