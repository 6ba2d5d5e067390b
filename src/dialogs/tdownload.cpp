/*
 * A dialog offering three ways on: download and run the lobby installer, play solo, or start a
 * lobby already installed. The download goes from getbuttonClick through HttpCli1_, which streams
 * the body into file_ inside outside_.folder and reports progress through four signals that feed
 * the status labels. On success, install makes the file executable and starts it through
 * outside_.start. state_ carries a stop or a failure from the handlers to HttpCli1RequestDone, and
 * exitWanted asks for this program to end once the installer or lobby has started.
 */
#include "dialogs/tdownload.h"

#include "widgets/message_box.h"
#include "widgets/panel.h"
#include "widgets/plain_text.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The panels tile the client area with 6-pixel margins: left 6..430 and right 436..718 of 724
// wide; solo 6..288 and lobby 294..494 of 500 high.
constexpr QSize kClientSize{724, 500};
constexpr QSize kPictureSize{400, 339};
constexpr QRect kLeftPanel{6, 6, 424, 488};
constexpr QRect kSoloPanel{436, 6, 282, 282};
constexpr QRect kLobbyPanel{436, 294, 282, 200};

// These are handed unchanged to the started installer.
const QStringList kInstallerParameters{QStringLiteral("/SP-"), QStringLiteral("/silent"),
                                       QStringLiteral("/noicons")};

// White panels with the slate-blue edge; the words on them in a dark slate.
const Panel::Look kPanelLook{Qt::white, QColor(0x60, 0x5c, 0x8d), 2, 4};
const QColor kPanelText(0x2e, 0x2b, 0x4f);

// Each panel is placed by fixed geometry, not by a layout of the dialog.
QFrame* panel(QWidget* parent, const char* name, const QRect& place) {
  auto* frame = new Panel(kPanelLook, parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setGeometry(place);
  QPalette words = frame->palette();  // the labels on the panel take it up
  words.setColor(QPalette::WindowText, kPanelText);
  frame->setPalette(words);
  return frame;
}

// These labels wrap, and the given horizontal alignment gets vertical centring added.
QLabel* text(QWidget* parent, const QString& words, Qt::Alignment alignment = Qt::AlignLeft) {
  QLabel* label = newPlainLabel(parent, words);
  label->setWordWrap(true);
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
  auto* push = new QPushButton(caption, parent);
  push->setObjectName(QString::fromLatin1(name));
  // With autoDefault off, a focused button does not become the dialog's default.
  push->setAutoDefault(false);
  push->setFocusPolicy(Qt::StrongFocus);
  return push;
}

QLabel* statusLine(QWidget* parent, const char* name) {
  // The line starts empty; the download handlers fill it.
  QLabel* line = text(parent, QString(), Qt::AlignHCenter);
  line->setObjectName(QString::fromLatin1(name));
  QFont bold = line->font();
  bold.setBold(true);
  line->setFont(bold);
  return line;
}

}  // namespace

Tdownload::Tdownload(QWidget* parent)
    : PlainDialog(QStringLiteral("download"), QStringLiteral("Download The Wexa11 Lobby"),
                  kClientSize, parent) {
  // This replaces the dialog's window flags with a tool window kept above other windows.
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
  QPalette ground = palette();
  ground.setColor(QPalette::Window, QColor(0xe6, 0xe5, 0xef));
  setPalette(ground);
  buildLeftPanel();
  buildRightPanels();
  // Panel by panel: left, right top, right bottom.
  setTabOrder(getbutton_, abortbutton_);
  setTabOrder(abortbutton_, Button1_);
  setTabOrder(Button1_, Button2_);

  // HttpCli1_ is a member, so these connections cannot outlive the dialog.
  connect(&HttpCli1_, &HttpDownload::headerData, this, &Tdownload::HttpCli1HeaderData);
  connect(&HttpCli1_, &HttpDownload::docBegin, this, &Tdownload::HttpCli1DocBegin);
  connect(&HttpCli1_, &HttpDownload::docData, this, &Tdownload::HttpCli1DocData);
  connect(&HttpCli1_, &HttpDownload::requestDone, this, &Tdownload::HttpCli1RequestDone);
}

void Tdownload::buildLeftPanel() {
  QFrame* left = panel(this, "panel_left", kLeftPanel);
  auto* column = new QVBoxLayout(left);
  column->setContentsMargins(12, 10, 12, 8);
  column->setSpacing(3);

  image_lobby_ = new QLabel(left);
  image_lobby_->setObjectName(QStringLiteral("image_lobby"));
  image_lobby_->setFixedSize(kPictureSize);
  column->addWidget(image_lobby_, 0, Qt::AlignHCenter);
  QLabel* invitation =
      text(left,
           QStringLiteral("Download The Wexa11 Lobby Now to play this  and other exciting games "
                          "online with other players!"),
           Qt::AlignHCenter);
  column->addWidget(invitation);

  getbutton_ =
      button(left, "getbutton", QStringLiteral("Download And Install The Wexa11 Lobby Now"));
  connect(getbutton_, &QPushButton::clicked, this, &Tdownload::getbuttonClick);
  column->addWidget(getbutton_);
  infolabel_ = statusLine(left, "infolabel");
  column->addWidget(infolabel_);
  // This label is never shown and is kept out of the layout; it holds the installer's file name
  // for getbuttonClick and HttpCli1DocBegin.
  infolabel2_ = new QLabel(left);
  infolabel2_->setObjectName(QStringLiteral("infolabel2"));
  infolabel2_->hide();
  infolabel3_ = statusLine(left, "infolabel3");
  column->addWidget(infolabel3_);
  abortbutton_ = button(left, "abortbutton", QStringLiteral("Stop Download"));
  connect(abortbutton_, &QPushButton::clicked, this, &Tdownload::abortbuttonClick);
  column->addWidget(abortbutton_, 0, Qt::AlignHCenter);
  column->addStretch(1);
}

void Tdownload::buildRightPanels() {
  QFrame* solo = panel(this, "panel_solo", kSoloPanel);
  auto* soloColumn = new QVBoxLayout(solo);
  soloColumn->setContentsMargins(12, 12, 12, 12);
  soloColumn->setSpacing(10);
  soloColumn->addWidget(text(solo, QStringLiteral("To proceed to the game without the ability to "
                                                  "play against others click the button below.")));
  Button1_ = button(solo, "Button1", QStringLiteral("Play Solo Game"));
  connect(Button1_, &QPushButton::clicked, this, &Tdownload::Button1Click);
  soloColumn->addWidget(Button1_);
  soloColumn->addWidget(text(solo, QStringLiteral("Note: Even if you are playing offline, you will "
                                                  "need to configure your FIREWALL to allow the "
                                                  "game to access the internet components.")));
  soloColumn->addStretch(1);

  QFrame* lobby = panel(this, "panel_lobby", kLobbyPanel);
  auto* lobbyColumn = new QVBoxLayout(lobby);
  lobbyColumn->setContentsMargins(12, 12, 12, 12);
  lobbyColumn->setSpacing(10);
  lobbyColumn->addWidget(text(lobby, QStringLiteral("If you already have The Wexa11 Lobby and you "
                                                    "wish to play with others then click the "
                                                    "button below to close this game and open The "
                                                    "Wexa11 Lobby.")));
  Button2_ = button(lobby, "Button2", QStringLiteral("Play with Others"));
  connect(Button2_, &QPushButton::clicked, this, &Tdownload::Button2Click);
  lobbyColumn->addWidget(Button2_);
  lobbyColumn->addStretch(1);
}

void Tdownload::showEvent(QShowEvent* event) {
  PlainDialog::showEvent(event);
  // The picture is redrawn at every showing, at the ratio of the screen the dialog is on at that
  // moment.
  if (picture_) image_lobby_->setPixmap(picture_(devicePixelRatioF()));
  if (const QScreen* desktop = screen()) {
    QRect place = frameGeometry();
    // The dialog is centred on the usable area of its own screen, frame included; with no screen
    // the position stays as it was.
    place.moveCenter(desktop->availableGeometry().center());
    move(place.topLeft());
  }
  // Space starts the download without a mouse. The keyboard is taken once the event loop is
  // back: at start-up the main window is still being shown and would take it last.
  getbutton_->setFocus();
  QTimer::singleShot(0, this, [this] {
    raise();
    activateWindow();
  });
}

void Tdownload::getbuttonClick() {
  // A second start while one is running is ignored.
  if (HttpCli1_.running()) return;
  state_ = Running;
  // The last part of the address path names the file: ".../lobby/dorsetup.exe" gives
  // "dorsetup.exe", which is written into outside_.folder.
  infolabel2_->setText(outside_.address.fileName());
  file_.setFileName(QDir(outside_.folder).filePath(infolabel2_->text()));
  // Created anew: nothing of an earlier attempt stays in it. Unbuffered, so that a write that
  // fails (a full disk) fails the download at once instead of at the close.
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
    // Nothing has started, so the buttons keep their states and the message gives the system's
    // reason.
    showMessageText(file_.errorString());
    return;
  }
  getbutton_->setEnabled(false);
  abortbutton_->setEnabled(true);
  infolabel_->setText(QStringLiteral("Loading"));
  // Clears the reason left by an earlier failure.
  infolabel_->setToolTip(QString());
  HttpCli1_.get(outside_.address, &file_);
}

// One dot is added per header line, so three lines turn "Loading" into "Loading...".
void Tdownload::HttpCli1HeaderData() { infolabel_->setText(infolabel_->text() + u'.'); }

void Tdownload::HttpCli1DocBegin() {
  infolabel3_->setText(QStringLiteral("Downloading: ") + infolabel2_->text());
}

void Tdownload::HttpCli1DocData(qint64 received) {
  // The text is replaced at each block with the running total, so the dots vanish once the body
  // flows.
  infolabel_->setText(QStringLiteral("%1 bytes").arg(received));
}

void Tdownload::HttpCli1RequestDone(bool ok, const QString& reason) {
  // The file is closed first, so the size read below is its final size on disk.
  file_.close();
  if (ok) {
    infolabel_->setText(QStringLiteral("Received %1 bytes").arg(QFileInfo(file_).size()));
  } else {
    infolabel_->setText(QStringLiteral("Download Aborted"));
    // The reason may quote the web server's own words.
    infolabel_->setToolTip(plainToolTip(reason));
    state_ = Failed;
  }
  getbutton_->setEnabled(true);
  abortbutton_->setEnabled(false);
  // Installs only when the request succeeded and no stop was asked for.
  if (state_ != Failed) install();
}

void Tdownload::install() {
  infolabel3_->setText(QStringLiteral("Installing"));
  const QString path = file_.fileName();
  makeExecutable(path);
  // The installer is started with kInstallerParameters; on success this program is asked to end so
  // the installer can work alone.
  if (!outside_.start(path, kInstallerParameters)) {
    // A Windows installer does not run here: the honest answer is this one.
    showMessageText(QStringLiteral("An Error has Occurred."));
    return;
  }
  emit exitWanted();
}

void Tdownload::abortbuttonClick() {
  infolabel_->setText(QStringLiteral("Download has been aborted."));
  state_ = Failed;
  infolabel3_->setText(QStringLiteral("Download Aborted"));
  // The labels are set first; the stopped request then reports failure, and HttpCli1RequestDone
  // replaces infolabel_'s text with "Download Aborted". When no download is running, only the
  // labels change.
  HttpCli1_.abort();
}

// This only hides the dialog; the game goes on solo.
void Tdownload::Button1Click() { hide(); }

void Tdownload::Button2Click() {
  const std::optional<QString> lobby = outside_.findLobby();
  // The lobby starts with no arguments. exitWanted is emitted only once it has started; otherwise
  // the user is told how to open it.
  if (lobby && outside_.start(*lobby, {})) {
    emit exitWanted();
    return;
  }
  showMessageText(
      QStringLiteral("Please close the game and open the Wexa11 Lobby using the icon on your "
                     "desktop or using the your Window's start-up menu."));
}

void Tdownload::showMessageText(const QString& text) {
  // Every message here goes through one information box named "messageBox".
  showMessage(this, QMessageBox::Information, text, QStringLiteral("messageBox"));
}
