// Run as root, the end-to-end tests move into a network namespace of their own, so that the game
// port is free for the programs they start whatever else runs on the machine. It happens as the
// program loads, before main, while the process has a single thread: a namespace holds only the
// thread that enters it, and the programs started later inherit it. Without root, or where the
// namespace cannot be had, the tests share the machine's network.
#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

// A new namespace has a loopback device, but it is down.
bool bringLoopbackUp() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  ifreq request{};
  std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
  bool up = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
  request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
  up = up && ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
  ::close(fd);
  return up;
}

bool enterPrivateNetwork() {
  if (::geteuid() != 0) return false;
  const int shared = ::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
  if (shared < 0) return false;
  bool entered = ::unshare(CLONE_NEWNET) == 0;
  if (!entered) {
    std::perror("end-to-end tests: own network namespace");
  } else if (!bringLoopbackUp()) {
    std::perror("end-to-end tests: loopback in own network namespace");
    entered = false;
    ::setns(shared, CLONE_NEWNET);  // better the shared network than one without a loopback
  }
  ::close(shared);
  return entered;
}

[[maybe_unused]] const bool privateNetwork = enterPrivateNetwork();

}  // namespace
