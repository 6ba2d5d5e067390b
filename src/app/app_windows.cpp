/*
 * Builds every window once. The main window is made first and handed to the side windows, the
 * tally port and the game host, and signals let the download window end the program, help bring up
 * the about box, and the start dialog save its options. The host asks the main window for bot
 * delay, bot level and idle turn through callbacks, so the destructor removes the host before any
 * window goes.
 */
#include "app/app_windows.h"

#include "app/tally_port.h"
#include "app/tchat.h"
#include "chat/tphrases.h"
#include "chat/tspylist.h"
#include "dialogs/tabout.h"
#include "dialogs/tdownload.h"
#include "dialogs/tgamestart.h"
#include "dialogs/thelp.h"
#include "host/server/tserver.h"
#include "tally/ttallylist.h"
#include "window/art/lobby_art.h"

// Members start in header declaration order, not list order; the tally window needs chat_ and the
// tally port needs the tally window, so these declarations must stay in that order.
AppWindows::AppWindows(const QStringList& params, quint16 port, double timeScale,
                       const QString& tallyPath)
    : chat_(std::make_unique<Tchat>(params, port)),
      tallylist_(std::make_unique<Ttallylist>(tallyPath, chat_.get())),
      tallyPort_(std::make_unique<TallyPort>(*tallylist_)),
      about_(std::make_unique<Tabout>(chat_.get())),
      download_(std::make_unique<Tdownload>(chat_.get())),
      gamestart_(std::make_unique<Tgamestart>(chat_.get())),
      help_(std::make_unique<Thelp>(chat_.get())),
      phrases_(std::make_unique<Tphrases>(
          chat_->phraseButtons(),
          [chat = chat_.get()](const Tphrases::Phrases& phrases) { chat->savePhrases(phrases); },
          chat_.get())),
      server_(std::make_unique<TServer>(TServer::Options{.port = port, .timeScale = timeScale})),
      spylist_(std::make_unique<Tspylist>(chat_.get())) {
  chat_->setSideWindows({.tally = tallylist_.get(),
                         .about = about_.get(),
                         .help = help_.get(),
                         .phrases = phrases_.get(),
                         .spyList = spylist_.get()});
  chat_->setTallyHook(tallyPort_.get());
  chat_->setGameHost(server_.get());
  chat_->setDownloadWindow(download_.get());
  download_->setPicture(art::lobbyPicture);
  // A started installer or lobby takes over: the program ends as File > Exit ends it.
  QObject::connect(download_.get(), &Tdownload::exitWanted, chat_.get(), &Tchat::Exit1Click);
  QObject::connect(help_.get(), &Thelp::aboutWanted, about_.get(), &Tabout::showInFront);
  chat_->setGameStartDialog(gamestart_.get());
  // A game started from the dialog keeps its options for the next run.
  QObject::connect(gamestart_.get(), &Tgamestart::optionsUsed, chat_.get(), &Tchat::saveinifile);
  server_->setBotDelay([chat = chat_.get()] { return chat->botDelay(); });
  // The seat argument is ignored; every bot gets the main window's one level.
  server_->setBotLevel([chat = chat_.get()](int) { return chat->botLevel(); });
  server_->setIdleTurn([chat = chat_.get()] { return chat->idleTurn(); });
}

AppWindows::~AppWindows() {
  // The host goes first: its connections must not report to a main window that is gone.
  server_.reset();
}

void AppWindows::activate() {
  // showNormal only runs when minimised, so a maximised window stays maximised.
  if (chat_->isMinimized()) chat_->showNormal();
  chat_->raise();
  chat_->activateWindow();
}
