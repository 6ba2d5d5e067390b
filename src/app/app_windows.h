#pragma once
// Every window of the program, created once at start-up in a fixed order and kept for the whole
// run. The first one is the main window.

#include "net/protocol.h"
#include "tally/tally_file.h"

#include <QStringList>

#include <memory>

class Tchat;
class Ttallylist;
class Tabout;
class Tdownload;
class Tgamestart;
class Thelp;
class Tphrases;
class Tspylist;
class TServer;
class TallyPort;

class AppWindows {
 public:
  // `port` is the game port the host listens on and the main window connects to; `timeScale`
  // scales the host's turn and bot timers (tests play whole games quickly); the tally window
  // loads and saves the tally file at `tallyPath`.
  explicit AppWindows(const QStringList& params, quint16 port = protocol::kGamePort,
                      double timeScale = 1.0, const QString& tallyPath = tallyFilePath());
  ~AppWindows();

  Tchat& chat() const { return *chat_; }
  TServer& server() const { return *server_; }
  Ttallylist& tally() const { return *tallylist_; }
  Tdownload& download() const { return *download_; }
  Tgamestart& gamestart() const { return *gamestart_; }
  Tphrases& phrases() const { return *phrases_; }
  Tspylist& spyList() const { return *spylist_; }

  // Brings the main window forward, restoring it when minimised.
  void activate();

 private:
  std::unique_ptr<Tchat> chat_;
  std::unique_ptr<Ttallylist> tallylist_;
  // How the board reaches the tally window.
  std::unique_ptr<TallyPort> tallyPort_;
  std::unique_ptr<Tabout> about_;
  std::unique_ptr<Tdownload> download_;
  std::unique_ptr<Tgamestart> gamestart_;
  std::unique_ptr<Thelp> help_;
  std::unique_ptr<Tphrases> phrases_;
  std::unique_ptr<TServer> server_;
  std::unique_ptr<Tspylist> spylist_;
};
