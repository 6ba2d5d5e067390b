// Starting another program (the lobby's installer, the lobby itself) apart from this one, so
// that it lives on when this program ends.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starts `program` with `arguments`; false when it could not be started.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

bool startDetached(const QString& program, const QStringList& arguments);

// A downloaded file arrives without the right to run; its owner gets it.
void makeExecutable(const QString& path);
