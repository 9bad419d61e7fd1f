// The help compiled into the program: every page reachable from the contents, every link, place
// and picture found, a page for every window of the program, and an index whose words all lead
// somewhere.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <deque>
#include <set>

#include "qt/HelpPages.h"
#include "qt/ProgramWindows.h"
#include "qt/QtText.h"

namespace kestrane::qt::test {
namespace {

// Pages are read from the compiled-in resources under ":/help/"; a missing file gives an empty
// string, which linkProblem reports as "no such page".
QString helpText(const QString& file) {
    QFile f(QStringLiteral(":/help/") + file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The values of an attribute (href, src, id) on a page, in order.
QStringList attributes(const QString& html, const QString& name) {
    QStringList values;
    // The attribute must follow whitespace and hold a double-quoted value, so single-quoted or
    // unquoted values are not found; for example ` href="billing.html#bill"` gives
    // "billing.html#bill".
    const QRegularExpression pattern(QStringLiteral("\\s%1=\"([^\"]*)\"").arg(name));
    for (auto it = pattern.globalMatch(html); it.hasNext();) values << it.next().captured(1);
    return values;
}

// What is wrong with a link to `target` ("page.html#place", "#place" on `from`); empty when
// it leads to a page of the help and to a place that page has.
std::string linkProblem(const QString& from, const QString& target) {
    // The target splits at its first '#': "billing.html#bill" gives the file "billing.html" and
    // the place "bill", and "#top" gives an empty file, so the place is looked for on `from`
    // itself.
    const qsizetype hash = target.indexOf(QLatin1Char('#'));
    const QString file = hash < 0 ? target : target.left(hash);
    const QString page = file.isEmpty() ? from : file;
    const QString html = helpText(page);
    const std::string where = fromQt(from) + " -> " + fromQt(target);
    if (html.isEmpty()) return where + ": no such page";
    // A place is checked only when the target has a '#', against the ids of the page that was
    // found.
    if (hash >= 0 && !attributes(html, QStringLiteral("id")).contains(target.mid(hash + 1)))
        return where + ": no such place on the page";
    return {};
}

// A breadth-first walk from index.html; `reached` holds every page already queued, so each page is
// read once even when many pages link to it.
TEST(HelpPages, EveryPageIsReachableFromTheContentsAndEveryLinkAndPictureIsThere) {
    std::set<QString> reached{QStringLiteral("index.html")};
    std::deque<QString> toRead{QStringLiteral("index.html")};
    std::vector<std::string> problems;
    while (!toRead.empty()) {
        const QString page = toRead.front();
        toRead.pop_front();
        const QString html = helpText(page);
        for (const QString& link : attributes(html, QStringLiteral("href"))) {
            // Links that start with "http" lead outside the help and are not checked.
            if (link.startsWith(QStringLiteral("http"))) continue;
            if (std::string problem = linkProblem(page, link); !problem.empty()) problems.push_back(problem);
            // A link of the form "#place" gives an empty file name, which does not end in ".html"
            // and is not queued again.
            const QString file = link.section(QLatin1Char('#'), 0, 0);
            if (file.endsWith(QStringLiteral(".html")) && reached.insert(file).second) toRead.push_back(file);
        }
        // Pictures are looked up relative to ":/help/", the same root the pages come from.
        for (const QString& picture : attributes(html, QStringLiteral("src")))
            if (!QFile::exists(QStringLiteral(":/help/") + picture)) problems.push_back(fromQt(page + " shows " + picture));
    }
    EXPECT_EQ(problems, std::vector<std::string>{});
    std::set<QString> all;
    for (const help::PageText& page : help::pages()) all.insert(page.page);
    // Requiring at least 20 pages keeps an empty page list from passing the comparison below.
    EXPECT_GE(all.size(), 20u);
    // The equality fails both for a page no link reaches and for a linked page missing from
    // help::pages().
    EXPECT_EQ(reached, all);
}

TEST(HelpPages, EveryPageIsAPlainPageWithItsTitleAndTheStylesheet) {
    for (const help::PageText& page : help::pages()) {
        SCOPED_TRACE(fromQt(page.page));
        const QString html = helpText(page.page);
        EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">")));
        EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        EXPECT_TRUE(html.contains(QStringLiteral("<link rel=\"stylesheet\" href=\"help.css\">")));
        EXPECT_TRUE(html.trimmed().endsWith(QStringLiteral("</html>")));
        EXPECT_FALSE(page.title.isEmpty());
        // Each place on a page is named once.
        const QStringList ids = attributes(html, QStringLiteral("id"));
        // A duplicated id leaves the set smaller than the list.
        EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
    }
}

TEST(HelpPages, EveryWindowOfTheProgramHasAPageForF1) {
    for (const WindowType& type : programWindows().all()) {
        SCOPED_TRACE(type.name);
        EXPECT_TRUE(help::windowHasPage(type.name));
        // "windows.txt" only names the source in the message; `from` is read as a page only when
        // the target starts with '#'.
        EXPECT_EQ(linkProblem(QStringLiteral("windows.txt"), help::pageOfWindow(type.name)), "");
    }
}

TEST(HelpPages, EveryWordOfTheIndexLeadsToAPlaceOfTheHelp) {
    ASSERT_GE(help::keywords().size(), 50u);
    for (const help::Keyword& keyword : help::keywords()) {
        SCOPED_TRACE(fromQt(keyword.word));
        EXPECT_EQ(linkProblem(QStringLiteral("index.txt"), keyword.page), "");
    }
}

// The search needs every word on a page and ignores case: billing.html holds both words,
// reminders.html does not hold both, an unknown word empties the result, and a query of blanks
// finds nothing.
TEST(HelpPages, TheSearchFindsThePagesThatHoldEveryWord) {
    std::vector<QString> found;
    for (const help::PageText& page : help::search(QStringLiteral("remittance ADVICE"))) found.push_back(page.page);
    EXPECT_NE(std::find(found.begin(), found.end(), QStringLiteral("billing.html")), found.end());
    EXPECT_EQ(std::find(found.begin(), found.end(), QStringLiteral("reminders.html")), found.end());
    EXPECT_TRUE(help::search(QStringLiteral("remittance zebra")).empty());
    EXPECT_TRUE(help::search(QStringLiteral("  ")).empty());
}

}  // namespace
}  // namespace kestrane::qt::test
