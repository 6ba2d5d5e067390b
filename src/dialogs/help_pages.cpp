#include "dialogs/help_pages.h"

#include <QFile>
#include <QRegularExpression>

// The pages live in a static library's resources, which must be registered before they are read;
// registering again does nothing.
static void registerResources() { Q_INIT_RESOURCE(resources); }

namespace {

QString resourceText(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

// The license file breaks its lines for a terminal; in the narrow page each paragraph flows.
QString flowingParagraphs(const QString& plain) {
  static const QRegularExpression kBlankLines(QStringLiteral("\\n\\s*\\n"));
  static const QRegularExpression kBreaks(QStringLiteral("\\s*\\n\\s*"));
  QString html;
  for (const QString& paragraph : plain.split(kBlankLines, Qt::SkipEmptyParts)) {
    const QString joined = paragraph.trimmed().replace(kBreaks, QStringLiteral(" "));
    html += QStringLiteral("<p>") + joined.toHtmlEscaped() + QStringLiteral("</p>\n");
  }
  return html;
}

}  // namespace

QString helpPageHtml(int page) {
  registerResources();
  QString html = resourceText(QString::fromLatin1(kHelpPages.at(page - 1).resource));
  if (page == kLicensePage) html += flowingParagraphs(resourceText(QStringLiteral(":/LICENSE")));
  return html;
}
