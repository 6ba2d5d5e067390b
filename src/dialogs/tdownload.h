#pragma once
// Offers the lobby in the solo game: download and install it, go on alone, or open the lobby
// already installed. A tool window above the others, in the middle of the desktop.

#include "dialogs/http_download.h"
#include "dialogs/lobby_places.h"
#include "dialogs/program_start.h"
#include "widgets/plain_dialog.h"

#include <QFile>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

class Tdownload : public PlainDialog {
  Q_OBJECT

 public:
  // What the window reaches outside the program; tests put their own here.
  struct Outside {
    QUrl address = installerAddress();
    QString folder = downloadFolder();
    ProgramStarter start = startDetached;
    std::function<std::optional<QString>()> findLobby = [] { return findInstalledLobby(); };
  };
  // The download state.
  enum State { NotYet = 0, Running = 1, Failed = 2 };
  using Picture = std::function<QPixmap(qreal dpr)>;

  explicit Tdownload(QWidget* parent = nullptr);

  void setOutside(Outside outside) { outside_ = std::move(outside); }
  // The picture of the left panel, 400 x 339, drawn for the screen when the window is shown.
  void setPicture(Picture picture) { picture_ = std::move(picture); }
  // Running covers a download that succeeded too; Failed means: do not install.
  State state() const { return state_; }

  void getbuttonClick();
  void abortbuttonClick();
  void Button1Click();
  void Button2Click();

 signals:
  // An installer or the lobby has been started: the program ends as File > Exit ends it.
  void exitWanted();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildLeftPanel();
  void buildRightPanels();
  void HttpCli1HeaderData();
  void HttpCli1DocBegin();
  void HttpCli1DocData(qint64 received);
  void HttpCli1RequestDone(bool ok, const QString& reason);
  void install();
  void showMessageText(const QString& text);

  Outside outside_;
  Picture picture_;
  State state_ = NotYet;
  HttpDownload HttpCli1_;
  QFile file_;

  QLabel* image_lobby_ = nullptr;
  QPushButton* getbutton_ = nullptr;
  QPushButton* abortbutton_ = nullptr;
  QLabel* infolabel_ = nullptr;
  QLabel* infolabel2_ = nullptr;  // hidden: the installer's file name
  QLabel* infolabel3_ = nullptr;
  QPushButton* Button1_ = nullptr;
  QPushButton* Button2_ = nullptr;
};
