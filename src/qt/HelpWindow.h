#pragma once
// The help window: the pages in a browser with back, forward and home, and beside them the
// contents (from index.html), the index of keywords and a search over the pages' text. There
// is one for the run; the Ui opens it at the page a window or menu asks for.
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

namespace kestrane::qt {

class HelpWindow final : public QWidget {
public:
    HelpWindow();

    // Shows and raises the window at `page` ("ledger.html", "ledger.html#archive").
    void openPage(const QString& page);
    // Shows and raises the window with its index of keywords in front.
    void openIndex();

    QTextBrowser& browser() const { return *browser_; }
    // The page shown, without its place on the page.
    QString page() const;

private:
    void build();
    void fillContents();
    void fillIndex();
    void findKeyword(const QString& start);
    void runSearch();
    void follow(const QUrl& url);
    void bringUp();

    QTabWidget* tabs_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QLineEdit* indexWord_ = nullptr;
    QListWidget* indexList_ = nullptr;
    QLineEdit* searchWords_ = nullptr;
    QListWidget* searchResults_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QString lastSearch_;
};

}  // namespace kestrane::qt
