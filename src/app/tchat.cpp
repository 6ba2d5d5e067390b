#include "app/tchat.h"

#include "app/command_line.h"
#include "app/failure_texts.h"
#include "app/window_geometry.h"
#include "chat/chat_entry.h"
#include "chat/chat_pane.h"
#include "dialogs/tdownload.h"
#include "host/server/tserver.h"
#include "net/socket_error.h"
#include "net/wire_codec.h"
#include "net/wire_text.h"
#include "widgets/image_button.h"
#include "widgets/message_box.h"
#include "widgets/single_message_box.h"
#include "window/board_widget.h"
#include "window/bot_takeover_panel.h"
#include "window/keyboard_play.h"
#include "window/turn_interaction.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>

namespace {

constexpr int kQueuePeriodMs = 1;
constexpr int kLobbyPort = 9001;

QString overflowText(net::LineSocket::Overflow which) {
  return which == net::LineSocket::Overflow::Input
             ? QStringLiteral(
                   "The game host sent a message that is too long; the connection was closed.")
             : QStringLiteral("The game host stopped reading; the connection was closed.");
}

QString heldBackText(int held) {
  return held == 1 ? QStringLiteral("1 more message could not be read.")
                   : QStringLiteral("%1 more messages could not be read.").arg(held);
}

}  // namespace

Tchat::Tchat(QStringList params, quint16 port, QWidget* parent)
    : QMainWindow(parent),
      params_(std::move(params)),
      port_(port),
      Timer1_(kQueuePeriodMs, [this](const net::QueueEntry& entry) { processsocktimer(entry); }) {
  FormCreate();
}

Tchat::~Tchat() = default;

void Tchat::FormCreate() {
  setObjectName(QStringLiteral("chat"));
  setWindowTitle(QStringLiteral("Rellodan"));

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);
  mainchat_ = new ChatPane(client);
  mychat_ = new ChatEntry(client);
  buildMenus();
  buildBoard();
  buildTurn();
  buildChat();
  buildPeople();

  sock_.setObjectName(QStringLiteral("sock"));
  sock_.setPort(port_);
  connect(&sock_, &net::LineSocket::messageRead, this,
          [this](const QByteArray& message) { Timer1_.append(0, message.toStdString()); });
  connect(&sock_, &net::LineSocket::info, this, &Tchat::sockInfo);
  connect(&sock_, &net::LineSocket::lookupFailed, this, &Tchat::showError);
  // The window stays open: the line says what to do next.
  connect(&sock_, &net::LineSocket::connectFailed, this,
          [this](net::LineSocket::ConnectFailure why) {
            addlinetochat(connectFailureLine(sock_.hostName(), why), shared_.systemColour);
          });
  connect(&sock_, &net::LineSocket::overflowed, this, [this](net::LineSocket::Overflow which) {
    closeAfterTelling(newMessageBox(this, QMessageBox::Warning, windowTitle(), overflowText(which),
                                    QMessageBox::Ok, QStringLiteral("overflowBox")));
  });
  sock11_.setObjectName(QStringLiteral("Sock11"));
  sock11_.setHostName(QStringLiteral("127.0.0.1"));
  sock11_.setPort(kLobbyPort);
  // Neither a host nor whatever answers at the lobby's port may grow this program without end.
  for (net::LineSocket* socket : {&sock_, &sock11_}) {
    socket->setInputLimit(protocol::kInputBound);
    socket->setOutputLimit(protocol::kOutputBound);
  }
  conversionErrors_ = new SingleMessageBox(this, QStringLiteral("errorBox"), [this](int held) {
    if (held > 0) addlinetochat(heldBackText(held), shared_.systemColour);
  });

  setGeometryOfFrame(this, kHomeGeometry);
  keepFrameAtLeastHomeSize(this);
  layOutAtWindowSize();
}

void Tchat::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  // The frame is known only now; the home place and the smallest size count it in.
  keepFrameAtLeastHomeSize(this);
  setGeometryOfFrame(this, kHomeGeometry);
  FormShow();
}

void Tchat::FormShow() { processparams(); }

void Tchat::processparams() {
  StartGame1_->setEnabled(false);
  shared_.loginName.clear();
  const StartUp startUp = readCommandLine(params_);
  addlinetochat(startUp.loadingLine, shared_.systemColour);
  shared_.userName = startUp.userName;
  shared_.hostAddress = startUp.hostAddress;
  switch (startUp.role) {
    case Role::Solo:
      if (download_) download_->show();
      hostpress();
      break;
    case Role::Idle: break;
    case Role::Host:
      if (hostpress()) openLobbyConnection();
      break;
    case Role::Join:
      // The lobby connection waits for the host's address: a name not found opens neither.
      connect(&sock_, &net::LineSocket::hostFound, this, &Tchat::openLobbyConnection,
              Qt::SingleShotConnection);
      joinpress();
      break;
  }
}

bool Tchat::hostpress() {
  try {
    server_->startListening();
  } catch (const net::SocketError& error) {
    // Hosting stops here: no connection of our own, no Start button.
    const QString text = QString::fromLatin1(error.what());
    showError(text);
    if (text == QLatin1String(net::kErrorBinding)) {
      addlinetochat(portTakenLine(server_->port()), shared_.systemColour);
    }
    return false;
  }
  shared_.loginName = shared_.userName;
  shared_.isHost = true;
  sock_.setHostName(QStringLiteral("127.0.0.1"));
  sock_.setPort(server_->port());
  sock_.open();
  StartGame1_->setEnabled(true);
  emit hosting();
  return true;
}

void Tchat::joinpress() {
  shared_.loginName = shared_.userName;
  sock_.setHostName(shared_.hostAddress);
  sock_.open();
}

void Tchat::openLobbyConnection() {
  // The lobby wants to see us connected; whether it is there at all does not matter.
  sock11_.open();
}

void Tchat::sockInfo(int, const QString& text) {
  if (text != QLatin1String(net::kSocketClosed)) return;
  connectionLost_ = true;
  closeIfConnectionLost();
}

void Tchat::closeIfConnectionLost() {
  // A host that refuses us sends "Game is full" and drops the connection at once; the user must
  // still get to read it, as any other reason the connection ended. Without such a reason, the
  // user learns that the host ended it; a window its own user closes says nothing.
  if (!connectionLost_ || closingBoxShown_ || Timer1_.size() != 0) return;
  if (closing_) {
    close();  // still closing, e.g. behind a box about the settings
    return;
  }
  closeAfterTelling(newMessageBox(this, QMessageBox::Information, windowTitle(),
                                  QLatin1String(kHostClosedText), QMessageBox::Ok,
                                  QStringLiteral("hostClosedBox")));
}

void Tchat::closeAfterTelling(QMessageBox* box) {
  // The first reason is the one that counts; a later one would only cover it.
  if (closingBoxShown_) {
    delete box;
    return;
  }
  closingBoxShown_ = true;
  connect(box, &QMessageBox::finished, this, &QWidget::close);
  box->setModal(false);
  box->show();
}

QMessageBox* Tchat::showError(const QString& text) {
  return showMessage(this, QMessageBox::Warning, text, QStringLiteral("errorBox"));
}

void Tchat::addlinetochat(const QString& text, const QColor& colour) {
  mainchat_->addlinetochat(text, colour);
}

bool Tchat::send(std::string_view message) {
  try {
    sock_.send(message);
    return true;
  } catch (const net::SocketError& error) {
    // Once logged in, a send fails only because the connection has gone: the window closes, or a
    // box says why (a bound passed is reported a moment after the send that passed it). A
    // second box would only hide that.
    if (!shared_.loggedIn) showError(QString::fromLatin1(error.what()));
    return false;
  }
}

void Tchat::ResetScreenLocation1Click() { setGeometryOfFrame(this, kHomeGeometry); }

void Tchat::Exit1Click() { close(); }

void Tchat::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    closing_ = true;
    FormClose();
  }
  // The program ends with this window: a box about the failed save must be read first.
  if (settings_.closeWaitsForBox) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

void Tchat::FormClose() {
  const QRect workArea = screen() ? screen()->availableGeometry() : QRect();
  if (const auto saved = geometryToSave(frameGeometry(), settings_.storedGeometry, workArea)) {
    settings_.storedGeometry = *saved;
    if (QMessageBox* box = saveSettingsAt(*saved)) {
      settings_.closeWaitsForBox = true;
      connect(box, &QMessageBox::finished, this, [this] {
        settings_.closeWaitsForBox = false;
        close();
      });
    }
  }
}

void Tchat::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  layOutAtWindowSize();
}

void Tchat::layOutAtWindowSize() {
  const qreal scale = boardScale(frameGeometry().size());
  const auto scaled = [scale](const QPoint& point) {
    return QPoint(qRound(point.x() * scale), qRound(point.y() * scale));
  };
  board_->setScale(scale);
  people_.panel_bottakeover->setScale(scale);
  people_.title->setScale(scale);
  people_.title->move(scaled(kTitlePlace));
  chat_.phraseButtons->setScale(scale);
  chat_.phraseButtons->move(scaled(kPhraseButtonsPlace));
  const ChatPlaces places = chatPlaces(centralWidget()->size(), scale);
  mainchat_->setGeometry(places.pane);
  mychat_->setGeometry(places.entry);
}
