// A player whose network goes away sends no close. Its link is cut here while the dedicated host
// keeps sending to it, and the host must let it go within about a minute, as if it had hung up.
// Only as root: the player sits in a network namespace of its own, behind a veth link.
#include "dedicated_host.h"
#include "raw_player.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace {

bool ip(const QStringList& args) { return QProcess::execute(QStringLiteral("ip"), args) == 0; }

// A second network namespace joined to this one by a veth link: this end 10.77.0.1, the far end
// 10.77.0.2. Both go again with the object, however the test ended.
class FarNetwork {
 public:
  static constexpr char kNearAddress[] = "10.77.0.1";

  FarNetwork() {
    const QString pid = QString::number(::getpid());
    name_ = QStringLiteral("rellodan-far-") + pid;
    nearLink_ = QStringLiteral("rlnear") + pid;  // link names have at most 15 characters
    farLink_ = QStringLiteral("rlfar") + pid;
    made_ = ip({"netns", "add", name_});
    linked_ = made_ && ip({"link", "add", nearLink_, "type", "veth", "peer", "name", farLink_,
                           "netns", name_});
    ready_ = linked_ && ip({"addr", "add", "10.77.0.1/24", "dev", nearLink_}) &&
             ip({"link", "set", nearLink_, "up"}) &&
             ip({"-n", name_, "addr", "add", "10.77.0.2/24", "dev", farLink_}) &&
             ip({"-n", name_, "link", "set", farLink_, "up"});
  }
  ~FarNetwork() {
    if (linked_) ip({"link", "del", nearLink_});  // takes the far end with it
    if (made_) ip({"netns", "del", name_});
  }
  FarNetwork(const FarNetwork&) = delete;
  FarNetwork& operator=(const FarNetwork&) = delete;

  bool ready() const { return ready_; }
  // As a pulled cable: what is sent to the far end is lost without an answer.
  bool cut() { return ip({"-n", name_, "link", "set", farLink_, "down"}); }

  // A non-blocking TCP socket that belongs to the far namespace; -1 if none could be had. A socket
  // keeps the namespace it was made in, so this thread only visits there to make it.
  int farSocket() const {
    const int home = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    const int far = ::open(("/run/netns/" + name_.toStdString()).c_str(), O_RDONLY | O_CLOEXEC);
    int fd = -1;
    if (home >= 0 && far >= 0 && ::setns(far, CLONE_NEWNET) == 0) {
      fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      if (::setns(home, CLONE_NEWNET) != 0) {
        ADD_FAILURE() << "could not come back from the far namespace";
      }
    }
    if (home >= 0) ::close(home);
    if (far >= 0) ::close(far);
    return fd;
  }

 private:
  QString name_, nearLink_, farLink_;
  bool made_ = false, linked_ = false, ready_ = false;
};

// The far player: a plain socket that logs in and then reads nothing.
class FarPlayer {
 public:
  FarPlayer(int fd, quint16 port) : fd_(fd) {
    sockaddr_in host{};
    host.sin_family = AF_INET;
    host.sin_port = htons(port);
    ::inet_pton(AF_INET, FarNetwork::kNearAddress, &host.sin_addr);
    ::connect(fd_, reinterpret_cast<const sockaddr*>(&host), sizeof host);  // goes on by itself
  }
  ~FarPlayer() {
    if (fd_ >= 0) ::close(fd_);
  }
  FarPlayer(const FarPlayer&) = delete;
  FarPlayer& operator=(const FarPlayer&) = delete;

  // Waits for the login request and answers it; returns the slot, 0 if none came.
  int logIn(const std::string& name) {
    std::string request;
    const bool whole = QTest::qWaitFor(
        [&] {
          char byte = 0;
          while (::recv(fd_, &byte, 1, MSG_DONTWAIT) == 1) {
            if (byte == '\xFF') return true;
            request += byte;
          }
          return false;
        },
        10000);
    const std::string prefix = "CMD_sendlogininfo+";
    if (!whole || !request.starts_with(prefix)) return 0;
    const int slot = std::stoi(request.substr(prefix.size()));
    const std::string login = "CMD_logininfo+" + std::to_string(slot) + "+" +
                              std::string(protocol::kVersionText) + "+" + name + "\xFF";
    if (::send(fd_, login.data(), login.size(), MSG_NOSIGNAL) != ssize_t(login.size())) return 0;
    return slot;
  }

 private:
  int fd_;
};

TEST(VanishedPeer, HostLetsAPlayerWhoseLinkIsCutGoWithinAboutAMinute) {
  if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("ip")).isEmpty()) {
    GTEST_SKIP() << "needs root and the ip tool";
  }
  FarNetwork network;
  ASSERT_TRUE(network.ready());
  DedicatedHost host({});
  RawPlayer ann(host.port(), "Ann");
  ASSERT_EQ(ann.slot, 1);
  const int fd = network.farSocket();
  ASSERT_GE(fd, 0);
  FarPlayer far(fd, host.port());
  ASSERT_EQ(far.logIn("Far"), 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ann.sent("CMD_newplayerinfo").size() == 2; }, 10000));

  ASSERT_TRUE(network.cut());
  QElapsedTimer sinceCut;
  sinceCut.start();
  // Ann chats on, so the host has data waiting for the far player all along.
  const std::string left = "CMD_playerdisconnected+2+Far";
  std::size_t read = ann.notices.size();
  bool gone = false;
  while (!gone && sinceCut.elapsed() < 100'000) {
    ann.send("CMD_chat+1+anyone there?|clBlack");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ann.notices.size() > read; }, 10000));
    for (; read < ann.notices.size(); ++read) gone = gone || ann.notices[read] == left;
  }
  EXPECT_EQ(ann.sent("CMD_playerdisconnected"), std::vector<std::string>{left})
      << "after " << sinceCut.elapsed() << " ms";
  RecordProperty("departure_ms", std::to_string(sinceCut.elapsed()));
}

}  // namespace
