#pragma once
// Reading a printed PDF back in the front end's tests: the poppler tools' output, and the path
// of a PDF kept for a person to look at when KESTRANE_PRINTS names a folder.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>

namespace kestrane::qt::test {

inline QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString spacesCollapsed(QString text) { return text.replace(QRegularExpression("\\s+"), " "); }

// `name`.pdf in the KESTRANE_PRINTS folder, or in `scratch` when it names none.
inline std::filesystem::path printedPdf(const std::filesystem::path& scratch, const std::string& name) {
    const QString kept = qEnvironmentVariable("KESTRANE_PRINTS");
    if (!kept.isEmpty()) QDir().mkpath(kept);
    return (kept.isEmpty() ? scratch : std::filesystem::path(kept.toStdString())) / (name + ".pdf");
}

}  // namespace kestrane::qt::test
