#pragma once
// The main window: every copy's view of the game and its client connection to the game host.

#include "app/shared_values.h"
#include "net/line_socket.h"
#include "net/receive_queue.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <string_view>

class QAction;
class QActionGroup;
class QMenu;
class ChatPane;
class BoardWidget;
class BotTakeoverPanel;
class ChatEntry;
class PhraseButtons;
class QColorDialog;
class SoundPlayer;
class TallyHook;
class TServer;
class Tabout;
class Tdownload;
class Tgamestart;
namespace play {
class TurnInteraction;
}
class Thelp;
class Tphrases;
class Tspylist;
class Ttallylist;

class Tchat : public QMainWindow {
  Q_OBJECT

 public:
  // `params` are the command-line parameters without the program name; `port` is the game port.
  explicit Tchat(QStringList params, quint16 port = 7772, QWidget* parent = nullptr);
  ~Tchat() override;

  // Windows created after the main window; the main window must not touch them while it is
  // being created.
  void setGameHost(TServer* server) { server_ = server; }
  void setDownloadWindow(Tdownload* download) { download_ = download; }
  // The game options dialog that the Start button and File > "Start Game" open.
  void setGameStartDialog(Tgamestart* gamestart);
  // The windows that the View and Help menus show, and the people windows the handlers fill.
  struct SideWindows {
    Ttallylist* tally = nullptr;
    Tabout* about = nullptr;
    Thelp* help = nullptr;
    Tphrases* phrases = nullptr;
    Tspylist* spyList = nullptr;
  };
  void setSideWindows(const SideWindows& windows);
  PhraseButtons* phraseButtons() const { return phraseButtons_; }
  // The settings file: "wexalobby.ini" in the program's folder unless set otherwise.
  QString settingsPath() const;
  void setSettingsPath(const QString& path) { settingsPath_ = path; }
  // Writes one key of the program's settings section; throws IniWriteError.
  void writeSetting(const QString& key, const QString& value);
  // Writes the whole section from the window as it is now; a failed write is reported.
  void saveinifile();

  void addlinetochat(const QString& text, const QColor& colour);
  const SharedValues& shared() const { return shared_; }
  // The delay the game host waits before each bot action, from Options > "Bot Speed".
  int botDelay() const { return botDelay_; }
  net::LineSocket& sock() { return sock_; }
  net::LineSocket& Sock11() { return sock11_; }
  ChatPane* mainchat() const { return mainchat_; }
  // The board area; its model holds the mirror of the game.
  BoardWidget* board() const { return board_; }
  // Where the window's sounds go; tests put a recording player here.
  SoundPlayer& sounds() const { return *sounds_; }
  void setSoundPlayer(SoundPlayer* sounds);
  // Where a finished game is recorded.
  void setTallyHook(TallyHook* tally);
  ChatEntry* mychat() const { return mychat_; }

  // Window geometry as last loaded from or saved to the settings file.
  QRect storedGeometry() const { return storedGeometry_; }

  void ResetScreenLocation1Click();
  void Exit1Click();
  void button_startClick();

 signals:
  // This copy now hosts: host-only items (the Start button, removing spies) come alive.
  void hosting();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Start-up and roles.
  void FormCreate();
  void FormShow();
  void processparams();
  bool hostpress();
  void joinpress();
  void openLobbyConnection();
  void FormClose();
  void sockInfo(int code, const QString& text);
  // After the connection was lost: closes the window once what arrived before has been handled
  // and no "Game is full" box waits for the user.
  void closeIfConnectionLost();
  void showError(const QString& text);

  // Menus and pop-ups.
  void buildMenus();
  void BotSpeedClick(QAction* item);

  // The board, its game notices and the sound options.
  void buildBoard();
  // The user's clicks on the board in a turn.
  void buildTurn();

  // Chat: the entry, colours, text size, scrolling, clearing, copy and paste, phrase buttons.
  void buildChat();
  void sendit();
  void TextColor1Click();
  void ActionColor1Click();
  void N14Click(QAction* item);
  void ScrollChatOff1Click();
  void ClearMainChat1Click();
  void Copy1Click();
  void Paste1Click();
  void sendPhrase(const QString& actionText);

  // People: seat actions, just-watch, the bot take-over panel, and the windows of the View and
  // Help menus.
  void buildPeople();
  void JustWatch1Click(bool checked);
  void label_playername1ContextPopup(int seat, const QPoint& globalPos);
  void RemoveFromGame1Click();
  void kicking(int slot);
  void SettoJustWatch1Click();
  void UnsetJustWatch1Click();
  void button_yesClick();
  void button_noClick();
  void ViewTally1Click();
  void SpyList1Click();
  void PrhaseList1Click();
  void Help2Click();
  void About1Click();

  // The settings file: loaded once, on this copy's own arrival at the game.
  void loadinifile();
  // Writes the section with `geometry` as the window's place; a failed write is reported.
  void saveSettingsAt(const QRect& geometry);

  // The receive queue's dispatcher and the handlers it calls.
  void processsocktimer(const net::QueueEntry& entry);
  void sendloginfo(std::string_view rest);
  void chatrecieved(std::string_view rest);
  void newplayerinfo(std::string_view rest);
  void havewrongversion(std::string_view rest);
  void wrongversion(std::string_view rest);
  void playerdisconnected(std::string_view rest);
  void startthegame(std::string_view rest);
  void getnextplayer(std::string_view rest);
  void winner(std::string_view rest);
  void gamefull(std::string_view rest);
  void justwatching(std::string_view rest);
  void aerror(std::string_view rest);
  void hisdice(std::string_view rest);
  void movehim(std::string_view rest);
  void sendback(std::string_view rest);
  void rollagain(std::string_view rest);
  void nomoves(std::string_view rest);
  void locations(std::string_view rest);
  void passing(std::string_view rest);
  void gotpenalty(std::string_view rest);
  void gotpenalty1(std::string_view rest);
  void removepegs(std::string_view rest);
  void morestats(std::string_view rest);
  void warning(std::string_view rest);

  // False when the message could not be sent; the user has been shown why.
  bool send(std::string_view message);

  QStringList params_;
  quint16 port_;
  SharedValues shared_;
  int botDelay_ = 750;
  QRect storedGeometry_;
  bool shown_ = false;
  bool closing_ = false;
  bool connectionLost_ = false;
  bool fullBoxShown_ = false;

  net::LineSocket sock_;
  net::LineSocket sock11_;
  net::ReceiveQueue Timer1_;
  TServer* server_ = nullptr;
  Tdownload* download_ = nullptr;
  BoardWidget* board_ = nullptr;
  std::unique_ptr<play::TurnInteraction> turn_;
  SoundPlayer* sounds_ = nullptr;
  Tgamestart* gamestart_ = nullptr;

  ChatPane* mainchat_ = nullptr;
  ChatEntry* mychat_ = nullptr;
  QAction* StartGame1_ = nullptr;
  QActionGroup* botSpeed_ = nullptr;
  QMenu* popup_kick_ = nullptr;
  QMenu* popup_chat_ = nullptr;
  QMenu* popup_entry_ = nullptr;

  SideWindows side_;
  PhraseButtons* phraseButtons_ = nullptr;
  QColorDialog* ColorDialog_ = nullptr;
  QColorDialog* ColorDialog2_ = nullptr;
  QColor textColour_{Qt::black};
  QColor actionColour_{Qt::black};
  QActionGroup* textSize_ = nullptr;
  QAction* ScrollChatOff1_ = nullptr;
  QAction* ScrollChatOff2_ = nullptr;
  QString settingsPath_;
  bool settingsLoaded_ = false;
  QAction* JustWatch1_ = nullptr;
  // The seat the seat pop-up was opened on.
  int popupSeat_ = 0;
  BotTakeoverPanel* panel_bottakeover_ = nullptr;
};
