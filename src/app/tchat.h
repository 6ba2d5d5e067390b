#pragma once
// The main window: every copy's view of the game and its client connection to the game host.

#include "app/shared_values.h"
#include "chat/phrase_buttons.h"
#include "host/bot_level.h"
#include "host/bot_speed.h"
#include "host/idle_turn.h"
#include "net/line_socket.h"
#include "net/protocol.h"
#include "net/receive_queue.h"
#include "widgets/web_link.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <memory>
#include <string_view>

class QAction;
class QActionGroup;
class QMenu;
class QMessageBox;
class ChatPane;
class BoardWidget;
class BotTakeoverPanel;
class ChatEntry;
class ImageButton;
class SingleMessageBox;
class QColorDialog;
class SoundPlayer;
class TallyHook;
class TServer;
class Tabout;
class Tdownload;
class Tgamestart;
namespace play {
class KeyboardPlay;
class TurnInteraction;
}  // namespace play
class Thelp;
class Tphrases;
class Tspylist;
class Ttallylist;

class Tchat : public QMainWindow {
  Q_OBJECT

 public:
  // `params` are the command-line parameters without the program name; `port` is the game port.
  explicit Tchat(QStringList params, quint16 port = protocol::kGamePort, QWidget* parent = nullptr);
  ~Tchat() override;

  // Windows created after the main window; the main window must not touch them while it is
  // being created.
  // The host follows Options > "Record Games" (tchat_records.cpp).
  void setGameHost(TServer* server);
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
  PhraseButtons* phraseButtons() const { return chat_.phraseButtons; }
  // The settings file: "wexalobby.ini" in the program's folder unless set otherwise.
  QString settingsPath() const;
  void setSettingsPath(const QString& path) { settings_.path = path; }
  // Stores the phrase editor's phrases in one save; throws IniWriteError.
  void savePhrases(const std::array<QString, PhraseButtons::kCount>& phrases);
  // Writes the whole section from the window as it is now; a failed write is reported.
  void saveinifile();

  void addlinetochat(const QString& text, const QColor& colour);
  const SharedValues& shared() const { return shared_; }
  // The delay the game host waits before each bot action, from Options > "Bot Speed".
  int botDelay() const { return botDelay_; }
  // How well the game host's bots play, from Options > "Bot Level".
  host::BotLevel botLevel() const;
  // Seconds of a user's turn without a roll, move or pass before the bot plays the rest of it,
  // from Options > "Idle Players"; 0 = never.
  int idleTurn() const { return idleTurn_; }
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
  // Gives the tally window the names in the other seats (every seat's for a spy), in seat order.
  void loadchecklist();
  ChatEntry* mychat() const { return mychat_; }
  // Where the title picture's web address goes; the desktop's handler unless replaced.
  void setLinkOpener(LinkOpener opener) { people_.openLink = std::move(opener); }

  // Window geometry as last loaded from or saved to the settings file.
  QRect storedGeometry() const { return settings_.storedGeometry; }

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
  // The board area and the column beside it at the scale the window's size allows; the chat
  // takes the rest of the room.
  void layOutAtWindowSize();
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
  // and no box that says why waits for the user.
  void closeIfConnectionLost();
  // Shows `box`, which says why the connection ends ("Game is full", a bound passed); the window
  // closes once the user has dismissed it.
  void closeAfterTelling(QMessageBox* box);
  QMessageBox* showError(const QString& text);

  // Menus and pop-ups.
  void buildMenus();
  void BotSpeedClick(QAction* item);
  void IdlePlayersClick(QAction* item);

  // The board, its game notices and the sound options.
  void buildBoard();
  // The user's clicks and keys on the board in a turn.
  void buildTurn();
  // F6: the keyboard goes from the chat entry to the board and back.
  void switchKeyboard();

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

  // People: seat actions, just-watch, the bot take-over panel, the windows of the View and
  // Help menus, and the title picture with the web address.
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
  void Image2Click();

  // The settings file: loaded once, on this copy's own arrival at the game.
  void loadinifile();
  // Writes the section with `geometry` as the window's place in one save. A failed save is
  // reported, and the box that says so is returned.
  QMessageBox* saveSettingsAt(const QRect& geometry);

  // The receive queue's dispatcher and the window's own handlers; it hands the game notices to
  // the board and the refusals to the turn interaction.
  void processsocktimer(const net::QueueEntry& entry);
  void sendloginfo(std::string_view rest);
  void chatrecieved(std::string_view rest);
  void newplayerinfo(std::string_view rest);
  void havewrongversion(std::string_view rest);
  void wrongversion(std::string_view rest);
  void playerdisconnected(std::string_view rest);
  void startthegame(std::string_view rest);
  void gamefull(std::string_view rest);
  void justwatching(std::string_view rest);

  // False when the message could not be sent; the user has been or will be told why.
  bool send(std::string_view message);

  QStringList params_;
  quint16 port_;
  SharedValues shared_;
  int botDelay_ = host::kDefaultBotDelayMs;  // until the settings are loaded
  int idleTurn_ = host::kIdleTurnOff;
  bool shown_ = false;
  bool closing_ = false;
  bool connectionLost_ = false;
  bool closingBoxShown_ = false;
  // Conversion errors of the host's messages: one box at a time.
  SingleMessageBox* conversionErrors_ = nullptr;

  net::LineSocket sock_;
  net::LineSocket sock11_;
  net::ReceiveQueue Timer1_;
  TServer* server_ = nullptr;
  Tdownload* download_ = nullptr;
  BoardWidget* board_ = nullptr;
  SoundPlayer* sounds_ = nullptr;
  ChatPane* mainchat_ = nullptr;
  ChatEntry* mychat_ = nullptr;
  QAction* StartGame1_ = nullptr;
  QActionGroup* botSpeed_ = nullptr;
  QActionGroup* botLevel_ = nullptr;
  QActionGroup* idlePlayers_ = nullptr;
  QAction* AnimateMoves1_ = nullptr;  // the board follows it (tchat_board.cpp)
  QAction* RecordGames1_ = nullptr;   // the host follows it (tchat_records.cpp)

  // The sound items of the Options menu, which the sound player follows (tchat_board.cpp).
  struct SoundItems {
    QAction* PlaySounds1 = nullptr;
    QAction* Classic1 = nullptr;
    QAction* New1 = nullptr;
  };
  SoundItems soundItems_;

  // The user's clicks and keys in a turn and the game options dialog (tchat_turn.cpp).
  struct TurnState {
    std::unique_ptr<play::TurnInteraction> interaction;
    std::unique_ptr<play::KeyboardPlay> keys;
    Tgamestart* gamestart = nullptr;
  };
  TurnState turn_;

  // The chat's colours, pop-ups, options and phrase buttons (tchat_chat.cpp).
  struct ChatState {
    PhraseButtons* phraseButtons = nullptr;
    // Made on first use.
    QColorDialog* ColorDialog = nullptr;
    QColorDialog* ColorDialog2 = nullptr;
    QColor textColour{Qt::black};
    QColor actionColour{Qt::black};
    QActionGroup* textSize = nullptr;
    // Two items show the one scrolling flag: the options menu's and the pane's pop-up.
    QAction* ScrollChatOff1 = nullptr;
    QAction* ScrollChatOff2 = nullptr;
    QMenu* popup_chat = nullptr;
    QMenu* popup_entry = nullptr;
  };
  ChatState chat_;

  // Seats, just-watch, the bot take-over panel and the side windows (tchat_people.cpp).
  struct PeopleState {
    SideWindows windows;
    QAction* JustWatch1 = nullptr;
    QMenu* popup_kick = nullptr;
    // The seat the seat pop-up was opened on.
    int popupSeat = 0;
    BotTakeoverPanel* panel_bottakeover = nullptr;
    ImageButton* title = nullptr;  // Image2
    LinkOpener openLink = openWithDesktop;
  };
  PeopleState people_;

  // The settings file (tchat_settings.cpp).
  struct SettingsState {
    QString path;
    bool loaded = false;
    // Window geometry as last loaded or saved.
    QRect storedGeometry;
    // The save at close failed: the window closes once the user has dismissed the box.
    bool closeWaitsForBox = false;
  };
  SettingsState settings_;
};
