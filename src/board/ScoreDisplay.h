#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "dialogs/ConfigCommand.h"
#include "match/CommandTable.h"
#include "match/MatchStateSubscriber.h"
#include "match/MatchView.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScreen;
class QTimer;
class TAppMessageServer;
class TBoardImage;
class TBoardLight;
class TBoardShape;
class TScoreKeeper;
class TFormResizer;
class TJudgeList;
class TMatch;
class TRoundFlow;
class TSysJoySticks;
class TSettings;
class TUpdateCheck;

// The questions before a running match is left (OperatorWindow.cpp).
QString ExitQuestion();
QString NewGameQuestion();

// The scoreboard: the board the audience sees, with the operator's keys,
// buttons and popup menu. A view of the match: it draws what the match says
// and forwards the operator's commands to it. Config is the program's
// settings record, changed here only by the configuration dialogs.
class TfrmDorvane : public QWidget,
                    public TMatchView,
                    public TConfigTarget,
                    public TMatchStateSubscriber {
 public:
  // The design client area the board is laid out on.
  static constexpr int DesignWidth = 805;
  static constexpr int DesignHeight = 582;

  TfrmDorvane(TSettings& Config, TMatch& Match, QWidget* Parent = nullptr);
  ~TfrmDorvane() override;

  // The match this board shows, and what of it the dialogs and tests work with.
  TMatch& Match() { return FMatch; }
  TJudgeList& Judges();
  TSysJoySticks& JoySticks();
  TScoreKeeper& ScoreMgr();
  TRoundFlow& RoundFlow();
  TUpdateCheck& UpdateCheck() { return *FUpdateCheck; }
  // Judge n's lights (n from 1 to 4): shpR<n>, shpB<n>.
  TBoardLight& RedLight(int Judge);
  TBoardLight& BlueLight(int Judge);
  // The command's window-wide action (key, buttons and menu entries run it).
  QAction* CommandAction(TCommandId Id) const { return FCommands[static_cast<size_t>(Id)]; }
  // The popup menu, made on first use: the program makes it right after the
  // board's first paint, which does not wait for it.
  QMenu* PopupMenu();
  // A board element by its component name (lblRedScore, shpRedPenalty, ...).
  QWidget* Element(const QString& Name) const;
  QLabel* Label(const QString& Name) const;

  // Each side's score, penalty count and caption in its player colour.
  void ApplyPlayerColors();

  // Shows the board frameless over Screen, or, Windowed, in a normal window
  // of the design size there (to try it out beside other windows).
  void ShowOn(QScreen* Screen, bool Windowed);
  // Shows the board on screen Number (BoardScreen's choice) and keeps it
  // there as screens come and go: on the remaining screen while that one is
  // missing, back on it when it returns.
  void ShowOnScreen(std::optional<int> Number, bool Windowed);
  // The screen number the board follows; none for the primary screen.
  std::optional<int> ChosenScreen() const { return FChosenScreen; }

  // A console drives the board from Window: the board then shows only the
  // board (no buttons, no popup menu) and its questions and dialogs open
  // over Window. Its keys stay active.
  void SetOperatorWindow(QWidget* Window);
  // Where the operator's questions and dialogs open: the console, or the board.
  QWidget* OperatorWindow() { return FOperatorWindow ? FOperatorWindow : this; }
  // True when no match is running, or the operator answers Yes to Question.
  bool ConfirmWhileMatchRuns(const QString& Question);

  // Accepts the application messages on a local socket; main() calls it.
  bool ListenForAppMessages(const QString& Name);
  // ResizeMessage and PointCueMessage, whoever sent them.
  void AppMessage(uint32_t Message, int64_t WParam);

  // ---- Commands (keys, buttons and menu entries run them through Execute) ----
  // Runs command Id when the match's state allows it now: a key reaches here
  // even while its button is greyed.
  void Execute(TCommandId Id);
  // Sender is the command that asked; none at the first show.
  void mniNewGameClick(QObject* Sender);
  void mniRequestPlayerClick();
  void HelpExecute();
  void mniExitClick();
  void mniConfigurationClick();
  void mniButtonMgrClick();
  void mniJudgesReportClick();
  // The software update and product news (board/UpdateNotifications.cpp).
  void mniWebUpdateClick();
  void mniProductNewsClick();

  // ---- TMatchView: the score manager's changes ----
  void ShowRound(int32_t Round, bool SuddenDeathRound) override;
  void ShowScore(TSide Side, const TScoreKeeper& ScoreMgr) override;
  void ShowPenalty(TSide Side, const TScoreKeeper& ScoreMgr) override;
  void ShowAllScores(const TScoreKeeper& ScoreMgr) override;
  void ShowJudgeLight(TSide Side, int32_t Judge, TColor Color) override;
  void ShowPlayers(const QString& RedName, const QString& BlueName,
                   const QString& Division) override;
  // A mark on the lights of a judge whose pad is missing, and the state
  // line's notice while too few pads are connected (JudgePadView.cpp).
  void ShowJudgePads() override;
  // The state line's notice while the journal or the record cannot be written.
  void ShowWriteTrouble(const QString& Notice) override;
  void ShowRoundsWon(int32_t RedRounds, int32_t BlueRounds) override;

  // Runs a command; an error it raises is shown in the "Dorvane" error box.
  void RunCommand(const std::function<void()>& Command);

  // ---- TBoardView ----
  void SetClockTime(double Seconds) override;
  void SetClockColor(TColor Color) override;
  void SetStateText(const QString& Text) override;
  void SetStateColor(TColor Color) override;
  void SetPauseButtonCaption(const QString& Caption) override;
  void SetInjuryButtonCaption(const QString& Caption) override;
  void ShowClockExists(bool ClockExists) override;
  void ShowWinner(TSide Winner, bool Lit) override;
  void HideWinner() override;
  void ShowError(const QString& Message) override;

  // ---- The published state: which commands its buttons and entries offer ----
  void MatchStateChanged(const TMatchState& State, TStateChanges Changes) override;

  // ---- TConfigTarget: what a confirmed configuration changes ----
  bool ClockExists() const override;
  void ClearWinner() override;
  void SetPlayers(const QString& RedName, const QString& BlueName,
                  const QString& Division) override;
  void SetManagerColors(TColor Round, TColor Break, TColor Injury) override;
  void SetBackgroundColor(TColor Color) override;
  void SetNameColor(TColor Color) override;
  void ApplyPlayerColors(TColor Red, TColor Blue) override;
  void SetAutoRestart(bool On) override;
  void SetWinnerBlinkInterval(int Milliseconds) override;
  void ShowIdleClockTime(double Seconds) override;

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;

 private:
  // Building the board (BoardLayout.cpp).
  void BuildBoard();
  QLabel* AddLabel(const char* Name, QRect Design, const QString& Text, int PixelSize,
                   Qt::Alignment Alignment, bool OwnBlackBox);
  TBoardShape* AddShape(const char* Name, QRect Design, TColor Color);
  void BuildButtons();
  void FormResizer1PostResize(QWidget* Comp);
  // Sets the caption and fits it inside the button.
  void SetButtonCaption(QPushButton* Button, const QString& Caption);
  // Fits every text held back so far; from here on each is fitted as it changes.
  void ReleaseFits();
  void ApplyBoardColors();
  void SetLabelColor(QLabel* Label, TColor Color);
  // Commands, keys and the popup menu (BoardCommands.cpp).
  void BuildCommands();
  void BuildPopupMenu();
  QAction* AddMenuEntry(QMenu* Menu, const QString& Caption, TCommandId Command,
                        const QString& Hint);
  // The buttons and entries of each command, greyed where State does not
  // allow it; the menu's injury tick and, with ShowRound, its round field.
  void ShowCommands(const TMatchState& State, bool ShowRound);
  void SetCaptionsFromLabels();
  // The menu's entries as the board stands (made later than the board).
  void ShowStateInMenu();
  void SetEntryCaptionsFromLabels();
  // "Board screen": the screens by name and size; the board's is ticked (BoardPlacement.cpp).
  void AddBoardScreenMenu(QMenu* Menu);
  void PlaceOnChosenScreen();
  void mnuPopUpPopup();
  void btnPopupMenuClick();
  void ShowPopupMenu(QPoint ScreenPos);
  void mniSetRoundChange();
  bool ReadRequestNames() const;
  // The update check with the board's answers to it (board/UpdateNotifications.cpp).
  void CreateUpdateCheck();
  // The state line as the match composes it.
  void ShowStateLine();
  // The clock has gone: a waiting update may ask its question now.
  void OfferWaitingUpdate();
  // The best-of-three rules on the board (BestOfThreeBoard.cpp).
  void BuildBestOfThree();
  void ApplyRuleSet();
  TSide AskRefereeDecision(int32_t Round);
  // The score display (ScoreEntry.cpp).
  void WriteShownScore(TSide Side, const TScoreKeeper& ScoreMgr);
  void WritePenaltyCount(TSide Side, const TScoreKeeper& ScoreMgr);
  void ShowMarker(TSide Side, const TScoreKeeper& ScoreMgr);
  void SetLabelText(QLabel* Label, const QString& Text);
  // The window's life (ScoreDisplay.cpp).
  void FormCreate();
  void FormShow();
  void FormDestroy();
  // The judges' pads on the board (JudgePadView.cpp).
  void WatchJudgePads();

  TSettings& FConfig;
  TMatch& FMatch;
  // Each judge's red and blue light marks.
  std::array<std::array<QWidget*, 2>, 4> FMissingMarks{};
  // Scales every element with the window.
  TFormResizer* FResizer = nullptr;
  TAppMessageServer* FAppMessages = nullptr;
  TUpdateCheck* FUpdateCheck = nullptr;
  bool FShown = false;
  // Until the first show has set up its game, texts are placed but not
  // fitted: each is fitted once, as the board first shows it, and the
  // design texts the first game replaces never are.
  bool FFitsHeld = true;
  // What the menu's entries show, kept for a menu not yet made.
  bool FRequestNames = true;
  bool FFillScreen = true;
  std::optional<int> FChosenScreen;
  bool FFollowScreens = false;
  QWidget* FOperatorWindow = nullptr;

  QLabel* lblDivision = nullptr;
  QLabel* lblRoundHeader = nullptr;
  QLabel* lblRound = nullptr;
  QLabel* lblRedPlayerName = nullptr;
  QLabel* lblBluePlayerName = nullptr;
  QLabel* lblRedScore = nullptr;
  QLabel* lblBlueScore = nullptr;
  TBoardImage* imgSuddenDeath = nullptr;
  QLabel* lblRoundState = nullptr;
  QLabel* lblWinner = nullptr;
  QLabel* lblCountDown = nullptr;
  QLabel* lblRedPenaltyCaption = nullptr;
  QLabel* lblRedPenalty = nullptr;
  TBoardShape* shpRedPenalty = nullptr;
  QLabel* lblBluePenaltyCaption = nullptr;
  QLabel* lblBluePenalty = nullptr;
  TBoardShape* shpBluePenalty = nullptr;
  std::array<TBoardShape*, 4> shpR{};
  std::array<TBoardShape*, 4> shpB{};
  // Each side's rounds won under best of three: red's two, then blue's two.
  std::array<TBoardShape*, 4> shpRoundsWon{};

  // The button row.
  QPushButton* btnRedDeduction = nullptr;
  QPushButton* btnRedWarning = nullptr;
  QPushButton* mniStartRound = nullptr;
  QPushButton* mniStartInjuryTime = nullptr;
  QPushButton* mniPause = nullptr;
  QWidget* pnlButtons = nullptr;        // the operator's button row
  QPushButton* btnPopupMenu = nullptr;  // "^"
  QPushButton* btnBlueDeduction = nullptr;
  QPushButton* btnBlueWarning = nullptr;
  // The warnings' take-back buttons ("-").
  QPushButton* btnRedWarningMinus = nullptr;
  QPushButton* btnBlueWarningMinus = nullptr;

  std::array<QAction*, CommandCount> FCommands{};
  std::vector<std::pair<TCommandId, QAction*>> FCommandEntries;
  std::vector<std::pair<TCommandId, QPushButton*>> FCommandButtons;
  QMenu* mnuPopUp = nullptr;
  QAction* mniRequestPlayer = nullptr;
  QAction* mniStartRoundEntry = nullptr;
  QAction* mniStopRound = nullptr;
  QLineEdit* mniSetRound = nullptr;
  QAction* mniInjuryEntry = nullptr;
  QAction* mniPauseEntry = nullptr;
  QAction* mniRed1Penalty = nullptr;
  QAction* mniRedHalfPoint = nullptr;
  QAction* mniBlue1Penalty = nullptr;
  QAction* mniBlueHalfPoint = nullptr;
  QAction* mniWebUpdate = nullptr;
};
