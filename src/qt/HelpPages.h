#pragma once
// The help as the program carries it: the pages of help/, compiled in under :/help, the page
// of each window (help/windows.txt), the keywords of the index (help/index.txt) and a plain
// search over the pages' text.
#include <QString>
#include <QUrl>
#include <string>
#include <vector>

namespace kestrane::qt::help {

// The address of a page given by its file name, with an optional place ("receipts.html#late-fees").
QUrl pageUrl(const QString& page);
// The file name of the page an address shows, without its place ("receipts.html").
QString pageOf(const QUrl& url);

// The page that F1 opens on the window of that name; the contents for a window without one.
QString pageOfWindow(const std::string& windowName);
// Whether windows.txt names a page for the window.
bool windowHasPage(const std::string& windowName);

struct Keyword {
    QString word;
    QString page;  // with its place on the page, if any
};
// The index, sorted by word without regard to case.
const std::vector<Keyword>& keywords();

struct PageText {
    QString page;
    QString title;
    QString text;  // the page as plain text
};
// Every page of the help, in file-name order.
const std::vector<PageText>& pages();
// The pages that hold every word of `words` (blank-separated, any case), in file-name order.
std::vector<PageText> search(const QString& words);

}  // namespace kestrane::qt::help
