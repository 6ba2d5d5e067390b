#pragma once
// A tmpfs of a few kilobytes, for writes that fail for want of space. It is mounted in a mount
// namespace of the calling thread's own, so nothing else on the machine sees it; that needs root.

#include <QString>
#include <QTemporaryDir>

class SmallDisk {
 public:
  explicit SmallDisk(int kilobytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // Why there is no disk, or empty when there is one.
  QString unavailable() const { return unavailable_; }
  QString filePath(const QString& name) const { return mountPoint_.filePath(name); }

 private:
  QTemporaryDir mountPoint_;
  QString unavailable_;
};
