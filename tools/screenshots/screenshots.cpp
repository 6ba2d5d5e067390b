// rellodan-screenshots OUTPUT-FOLDER: the main window in the scenes worth looking at, each one
// played into a real window by a scripted host (the start by a real hosting copy), grabbed into
// PNG files. Run it under Xvfb with take-screenshots next to it.
#include "scripted_host.h"

#include "app/app_windows.h"
#include "app/tchat.h"
#include "net/protocol_notices.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Seat names given to the window; when the scene's slot is a seat, that seat is renamed Ann, the
// name the window logs in with.
const QStringList kSeats{"Ann", "Bob", "Cid", "Dee"};

// A pawn move.
std::string move(int seat, int option, int pawn, int position, int progress,
                 const protocol::Bonuses& bonuses = {}, bool more = false) {
  // Built with the protocol's own writer rather than typed out like the other notices.
  return protocol::write(protocol::MoveHim{seat, option, pawn, position, progress, bonuses, more});
}

// A game some way in: pawns of every seat out on the track.
std::vector<std::string> midGame(const std::string& start) {
  // The start notice comes first, then two pawns of each of the four seats move; each scene
  // appends its own notices after these.
  return {start,
          move(1, 1, 1, 9, 8),
          move(1, 1, 2, 22, 25),
          move(2, 1, 1, 44, 13),
          move(2, 1, 2, 52, 34),
          move(3, 1, 1, 60, 12),
          move(3, 1, 2, 3, 47),
          move(4, 1, 1, 30, 16),
          move(4, 1, 2, 41, 35)};
}

// file names both the PNG and the scene's settings file; slot is what the scripted host assigns
// the window; notices are played in order; then, when set, acts on the window just before the
// grab.
struct Scene {
  const char* file;
  int slot;
  std::function<std::vector<std::string>()> notices;
  std::function<void(Tchat&)> then;
};

void click(Tchat& chat, const char* widget) {
  // A missing widget is skipped so the grab still happens; the 100 ms wait lets the click's
  // effects be painted.
  if (QWidget* target = chat.findChild<QWidget*>(QLatin1String(widget))) {
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::qWait(100);
  }
}

const std::vector<Scene>& scenes() {
  // Built on the first call; the notices are functions so each scene's list is made only when that
  // scene is played.
  static const std::vector<Scene> all{
      {"2-turn-with-markers", 1,
       [] {
         auto notices = midGame("CMD_startgame+Ann+1+1+1+1+t+t+0+0+0+");
         notices.insert(notices.end(), {"CMD_nextplayer+1+1+", "CMD_hisdice+1+2+3+5+0+0+1+"});
         return notices;
       },
       [](Tchat& chat) { click(chat, "piece_11"); }},
      {"3-block",
       1,
       [] {
         auto notices = midGame("CMD_startgame+Ann+0+1+1+1+t+t+0+3+0+");
         notices.insert(notices.end(),
                        {move(1, 1, 3, 20, 15), move(1, 2, 1, 20, 26), move(2, 1, 3, 36, 31),
                         move(2, 2, 2, 36, 52), "CMD_nextplayer+1+1+", "CMD_warning+1+3+1+"});
         return notices;
       },
       {}},
      {"4-capture",
       1,
       [] {
         auto notices = midGame("CMD_startgame+Ann+0+1+0+1+t+t+0+0+0+");
         notices.insert(notices.end(),
                        {move(3, 1, 3, 26, 38), "CMD_nextplayer+1+1+", "CMD_hisdice+1+2+4+2+0+0+0+",
                         move(1, 1, 2, 26, 29, {.capture = {20, 0, 0}}, true),
                         "CMD_sendback+1+3+3+0+"});
         return notices;
       },
       {}},
      {"5-team-game",
       1,
       [] {
         auto notices = midGame("CMD_startgame+Bob+1+0+1+1+t+t+1+4+1+");
         notices.insert(notices.end(), {move(2, 1, 3, 99, 71, {.capture = {0, 10, 0}}),
                                        "CMD_nextplayer+3+1+", "CMD_rollagain+3+"});
         return notices;
       },
       {}},
      {"6-winner",
       1,
       [] {
         auto notices = midGame("CMD_startgame+Ann+0+0+1+1+t+t+0+0+0+");
         for (int pawn = 1; pawn <= protocol::kPawnCount; ++pawn) {
           // Seat 2 moves each of its pawns in turn before the winner notice.
           notices.push_back(move(2, 1, pawn, 99, 71 * pawn));
         }
         notices.insert(notices.end(), {move(1, 1, 3, 97, 96), "CMD_winner+2+"});
         return notices;
       },
       {}},
      {"7-refusal",
       1,
       [] {
         auto notices = midGame("CMD_startgame+Ann+0+0+1+1+t+t+0+0+0+");
         notices.insert(notices.end(),
                        {"CMD_nextplayer+1+1+", "CMD_hisdice+1+2+6+1+0+0+0+", "CMD_aerror+1+5+"});
         return notices;
       },
       {}},
      {"8-late-join-spy",
       6,
       [] {
         return std::vector<std::string>{
             "CMD_locations+6+4+2+1+1+1+1+f+t+0+3+20+0+0+0+0+0+0+0+"
             "97+12+12+0+45+83+0+0+0+0+0+0+40+33+90+0+",
             "CMD_morestats+0+"};
       },
       {}},
  };
  return all;
}

bool save(Tchat& chat, const QDir& out, const char* name) {
  const QString path = out.filePath(QLatin1String(name) + QStringLiteral(".png"));
  // grab() renders the widget into a pixmap, so the picture comes from the window itself rather
  // than from the screen.
  const bool saved = chat.grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Q_INIT_RESOURCE(resources);
  if (argc != 2) {
    std::fprintf(stderr, "usage: rellodan-screenshots OUTPUT-FOLDER\n");
    return 2;
  }
  QDir out(QString::fromLocal8Bit(argv[1]));
  out.mkpath(QStringLiteral("."));
  // Every window's settings and tally files go into this temporary folder, which is removed when
  // main returns.
  QTemporaryDir settings;
  bool ok = true;

  {
    // The start: a real hosting copy, logged in and waiting for players.
    AppWindows windows({"Ann", "127.0.0.1", "true"}, 0, 1.0,
                       settings.filePath(QStringLiteral("rellodantally.tld")));
    windows.chat().setSettingsPath(settings.filePath(QStringLiteral("start.ini")));
    windows.chat().show();
    // Gives the hosting copy time to come up and log in before the grab.
    QTest::qWait(800);
    // save() comes before && ok so every scene is still grabbed after an earlier failure.
    ok = save(windows.chat(), out, "1-start") && ok;
  }
  for (const Scene& scene : scenes()) {
    // A fresh scripted host and window for each scene, both destroyed at the end of the pass, so
    // no scene carries over another's state.
    ScriptedHost host;
    AppWindows windows({"Ann", "127.0.0.1", "false"}, host.port(), 1.0,
                       settings.filePath(QStringLiteral("rellodantally.tld")));
    // Each scene has its own settings file while all share one tally file.
    windows.chat().setSettingsPath(settings.filePath(QLatin1String(scene.file) + ".ini"));
    windows.chat().show();
    QStringList seats = kSeats;
    // Slot 6 in the last scene is not a seat, so the four names stay as they are.
    if (protocol::isSeat(scene.slot)) seats[scene.slot - 1] = QStringLiteral("Ann");
    // A window that never connects skips its scene but leaves the run's exit code at 1.
    if (!host.welcome(scene.slot, seats)) {
      std::fprintf(stderr, "%s: the window did not connect\n", scene.file);
      ok = false;
      continue;
    }
    // The notices are generated here and played in order before the optional action and the grab.
    host.play(scene.notices());
    if (scene.then) scene.then(windows.chat());
    ok = save(windows.chat(), out, scene.file) && ok;
  }
  return ok ? 0 : 1;
}
