/*
 * Reads the help compiled in under :/help/. listPairs turns windows.txt and index.txt into pairs,
 * which windowPages and keywords keep, and pages parses every HTML page into its title and plain
 * text. Each of the three is built on its first call and held in a function-local static, so a
 * file is read at most once a run. search only scans what pages() holds.
 */
#include "qt/HelpPages.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <algorithm>
#include <map>

#include "qt/QtText.h"

namespace kestrane::qt::help {

namespace {

const QString Root = QStringLiteral(":/help/");

// Empty when the file does not open, so a missing list gives no pairs and a missing page gives an
// empty document.
QString readText(const QString& file) {
    QFile f(Root + file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The lines of a list file as pairs split at their last "|"; blank lines and lines starting
// with "#" are comments.
std::vector<std::pair<QString, QString>> listPairs(const QString& file) {
    std::vector<std::pair<QString, QString>> out;
    for (const QString& raw : readText(file).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        // Splitting at the last bar lets the left side hold bars itself: "a|b | x.html" gives
        // ("a|b", "x.html"). A line without a bar is skipped.
        const qsizetype bar = line.lastIndexOf(QLatin1Char('|'));
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || bar < 0) continue;
        out.emplace_back(line.left(bar).trimmed(), line.mid(bar + 1).trimmed());
    }
    return out;
}

const std::map<QString, QString>& windowPages() {
    static const std::map<QString, QString> pages = [] {
        std::map<QString, QString> m;
        // A window named twice keeps the page of its last line.
        for (auto& [window, page] : listPairs(QStringLiteral("windows.txt"))) m[window] = page;
        return m;
    }();
    return pages;
}

}  // namespace

QUrl pageUrl(const QString& page) { return QUrl(QStringLiteral("qrc") + Root + page); }

QString pageOf(const QUrl& url) { return url.adjusted(QUrl::RemoveFragment).fileName(); }

QString pageOfWindow(const std::string& windowName) {
    const auto found = windowPages().find(toQt(windowName));
    return found == windowPages().end() ? QStringLiteral("index.html") : found->second;
}

bool windowHasPage(const std::string& windowName) { return windowPages().count(toQt(windowName)) != 0; }

const std::vector<Keyword>& keywords() {
    static const std::vector<Keyword> all = [] {
        std::vector<Keyword> k;
        for (auto& [word, page] : listPairs(QStringLiteral("index.txt"))) k.push_back({word, page});
        std::stable_sort(k.begin(), k.end(), [](const Keyword& a, const Keyword& b) {
            return QString::compare(a.word, b.word, Qt::CaseInsensitive) < 0;
        });
        return k;
    }();
    return all;
}

const std::vector<PageText>& pages() {
    static const std::vector<PageText> all = [] {
        std::vector<PageText> p;
        const QStringList files = QDir(Root).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            QTextDocument document;
            document.setHtml(readText(file));
            p.push_back({file, document.metaInformation(QTextDocument::DocumentTitle), document.toPlainText()});
        }
        return p;
    }();
    return all;
}

std::vector<PageText> search(const QString& words) {
    // Only spaces separate words. Each word may stand anywhere inside the text or title, so "fee"
    // finds a page that holds "fees".
    const QStringList wanted = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<PageText> found;
    if (wanted.isEmpty()) return found;
    for (const PageText& page : pages()) {
        const bool all = std::all_of(wanted.begin(), wanted.end(), [&](const QString& word) {
            return page.text.contains(word, Qt::CaseInsensitive) || page.title.contains(word, Qt::CaseInsensitive);
        });
        if (all) found.push_back(page);
    }
    return found;
}

}  // namespace kestrane::qt::help
