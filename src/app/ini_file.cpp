/*
 * Loads the settings file into an IniDocument once and saves it back through QSaveFile, which
 * writes to a temporary file and replaces the original only on commit.
 */
#include "app/ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

IniWriteError::IniWriteError(const QString& fullPath)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(fullPath).toStdString()) {}

QString IniWriteError::message() const { return QString::fromStdString(what()); }

IniFile::IniFile(QString path) : path_(std::move(path)) {
  QFile file(path_);
  if (!file.exists()) return;
  readable_ = file.open(QIODevice::ReadOnly);
  if (readable_) document_ = IniDocument(file.readAll());
}

void IniFile::save() const {
  const QString fullPath = QFileInfo(path_).absoluteFilePath();
  // readable_ stays true when the file was missing, so only an existing file that failed to open
  // blocks the save.
  if (!readable_) throw IniWriteError(fullPath);
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) throw IniWriteError(fullPath);
  const QByteArray bytes = document_.bytes();
  if (file.write(bytes) != bytes.size() || !file.commit()) throw IniWriteError(fullPath);
}
