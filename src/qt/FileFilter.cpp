/*
 * Turns bar-separated description and pattern pairs into QFileDialog entries joined by ";;"; a
 * trailing description with no patterns is dropped.
 */
#include "qt/FileFilter.h"

#include <QStringList>

#include "qt/QtText.h"

namespace kestrane::qt {

QString qtFileFilter(std::string_view filter) {
    const QStringList parts = toQt(filter).split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // QFileDialog takes the patterns from the last parentheses of an entry.
        const QString shown = QStringLiteral("(%1)").arg(patterns);
        // "Text|*.txt;*.md" gives "Text (*.txt *.md)"; an empty description gives just the
        // parentheses, and one already ending in them is kept as it is.
        if (description.isEmpty() || description.endsWith(shown))
            entries << description + (description.isEmpty() ? shown : QString());
        else
            entries << description + QLatin1Char(' ') + shown;
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace kestrane::qt
