// Options > "Record Games": the hosting window's host writes each game into the "records" folder
// beside the settings file, for rellodan-sim --replay and for sharing.
#include "app/tchat.h"

#include "host/server/tserver.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

void Tchat::setGameHost(TServer* server) {
  server_ = server;
  connect(RecordGames1_, &QAction::toggled, server_, [this](bool on) {
    server_->setRecordFolder(
        on ? QFileInfo(settingsPath()).dir().filePath(QStringLiteral("records")) : QString());
  });
  connect(RecordGames1_, &QAction::triggered, this, &Tchat::saveinifile);
  connect(server_, &TServer::recordingFailed, this, [this](const QString& why) {
    addlinetochat(why, shared_.systemColour);
    // The item shows that nothing is recorded any more; the stored choice stays for the next run.
    RecordGames1_->setChecked(false);
  });
}
