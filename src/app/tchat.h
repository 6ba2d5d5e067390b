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
class ChatEntry;
class SoundPlayer;
class TallyHook;
class TServer;
class Tdownload;
class Tgamestart;
namespace play {
class TurnInteraction;
}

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
  bool joinpress();
  void openLobbyConnection();
  void FormClose();
  void sockInfo(int code, const QString& text);
  void showError(const QString& text);

  // Menus and pop-ups.
  void buildMenus();
  void BotSpeedClick(QAction* item);

  // The board, its game notices and the sound options.
  void buildBoard();
  // The user's clicks on the board in a turn.
  void buildTurn();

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
};
