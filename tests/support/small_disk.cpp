/*
 * Gives a test a tmpfs of a set size to fill. The constructor first moves the thread into its own
 * mount namespace, then mounts the tmpfs over a fresh temporary folder, and the destructor
 * detaches it again. Every failure is kept as text in unavailable_ rather than thrown, so a test
 * can skip with the reason.
 */
#include "support/small_disk.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Once per thread: later disks share the namespace. Mounts made in it stay private to it.
QString enterOwnMountNamespace() {
  thread_local const QString failure = [] {
    if (::geteuid() != 0) return QStringLiteral("needs root");
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return QStringLiteral("no mount namespace: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    return QString();
  }();
  return failure;
}

}  // namespace

SmallDisk::SmallDisk(int kilobytes) {
  unavailable_ = enterOwnMountNamespace();
  // Without the namespace no tmpfs is tried, and the destructor then leaves the folder alone.
  if (!unavailable_.isEmpty()) return;
  const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
  if (::mount("tmpfs", mountPoint_.path().toLocal8Bit().constData(), "tmpfs", 0,
              options.constData()) != 0) {
    unavailable_ = QStringLiteral("no tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
  }
}

SmallDisk::~SmallDisk() {
  if (unavailable_.isEmpty()) ::umount2(mountPoint_.path().toLocal8Bit().constData(), MNT_DETACH);
}
