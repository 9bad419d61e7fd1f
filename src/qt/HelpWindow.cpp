/*
 * Builds the one help window and keeps its parts in step. build makes the tabs, browser and tool
 * bar and wires their signals, then fillContents and fillIndex fill the tabs from index.html and
 * help::keywords. Every list item holds its page under PageRole, and the lists open pages through
 * openPage. Its setSource makes the browser emit sourceChanged, on which follow marks that page in
 * the contents. bringUp lets the window be used beside a window that waits modally.
 */
#include "qt/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextList>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "qt/HelpPages.h"

namespace kestrane::qt {

namespace {

// The item data role under which the contents, index and search items keep the page they open.
constexpr int PageRole = Qt::UserRole;

QListWidgetItem* listItem(QListWidget& list, const QString& text, const QString& page) {
    auto* item = new QListWidgetItem(text, &list);
    item->setData(PageRole, page);
    return item;
}

}  // namespace

HelpWindow::HelpWindow() {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Kestrane Help"));
    // Must come before the fills, which add items to the lists it creates.
    build();
    fillContents();
    fillIndex();
    resize(960, 680);
}

void HelpWindow::build() {
    auto* splitter = new QSplitter(this);
    tabs_ = new QTabWidget(splitter);
    tabs_->setObjectName(QStringLiteral("helpTabs"));

    contents_ = new QTreeWidget(tabs_);
    contents_->setObjectName(QStringLiteral("helpContents"));
    contents_->setHeaderHidden(true);
    tabs_->addTab(contents_, QStringLiteral("Contents"));
    connect(contents_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { openPage(item->data(0, PageRole).toString()); });
    // Clicked as well as activated, so that one click opens a page whatever the platform asks for
    // activation.
    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { openPage(item->data(0, PageRole).toString()); });

    auto* index = new QWidget(tabs_);
    auto* indexLayout = new QVBoxLayout(index);
    indexLayout->addWidget(new QLabel(QStringLiteral("Type the first letters of the word you look for:"), index));
    indexWord_ = new QLineEdit(index);
    indexWord_->setObjectName(QStringLiteral("helpIndexWord"));
    indexWord_->setClearButtonEnabled(true);
    indexLayout->addWidget(indexWord_);
    indexList_ = new QListWidget(index);
    indexList_->setObjectName(QStringLiteral("helpIndexList"));
    indexLayout->addWidget(indexList_);
    auto* showIndexed = new QPushButton(QStringLiteral("Show"), index);
    indexLayout->addWidget(showIndexed, 0, Qt::AlignRight);
    tabs_->addTab(index, QStringLiteral("Index"));
    // textEdited, unlike textChanged, comes only from typing, so setting the field from code does
    // not move the selection.
    connect(indexWord_, &QLineEdit::textEdited, this, &HelpWindow::findKeyword);
    // Opens the selected keyword, and does nothing while none is selected.
    const auto openChosen = [this] {
        if (QListWidgetItem* item = indexList_->currentItem()) openPage(item->data(PageRole).toString());
    };
    connect(indexWord_, &QLineEdit::returnPressed, this, openChosen);
    connect(showIndexed, &QPushButton::clicked, this, openChosen);
    connect(indexList_, &QListWidget::itemActivated, this, openChosen);

    auto* search = new QWidget(tabs_);
    auto* searchLayout = new QVBoxLayout(search);
    searchLayout->addWidget(new QLabel(QStringLiteral("Find the pages that hold these words:"), search));
    auto* searchLine = new QHBoxLayout;
    searchWords_ = new QLineEdit(search);
    searchWords_->setObjectName(QStringLiteral("helpSearchWords"));
    searchWords_->setClearButtonEnabled(true);
    searchLine->addWidget(searchWords_);
    auto* searchButton = new QPushButton(QStringLiteral("Search"), search);
    searchLine->addWidget(searchButton);
    searchLayout->addLayout(searchLine);
    searchResults_ = new QListWidget(search);
    searchResults_->setObjectName(QStringLiteral("helpSearchResults"));
    searchLayout->addWidget(searchResults_);
    tabs_->addTab(search, QStringLiteral("Search"));
    connect(searchWords_, &QLineEdit::returnPressed, this, &HelpWindow::runSearch);
    connect(searchButton, &QPushButton::clicked, this, &HelpWindow::runSearch);
    // Marks a word of lastSearch_, the search that filled the list, not whatever the field holds
    // now. browser_ is read when an item is chosen, after build has set it.
    const auto openFound = [this](QListWidgetItem* item) {
        openPage(item->data(PageRole).toString());
        // The first place the first word stands, marked.
        const QString first = lastSearch_.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
        if (!first.isEmpty()) browser_->find(first);
    };
    connect(searchResults_, &QListWidget::itemActivated, this, openFound);
    connect(searchResults_, &QListWidget::itemClicked, this, openFound);

    auto* pane = new QWidget(splitter);
    auto* paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(pane);
    paneLayout->addWidget(bar);
    browser_ = new QTextBrowser(pane);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenExternalLinks(true);
    // The browser does not load a page's linked stylesheet: the pages' one stylesheet is its
    // default instead.
    QFile css(QStringLiteral(":/help/help.css"));
    // Without the stylesheet the pages are shown with the browser's own styles.
    if (css.open(QIODevice::ReadOnly)) browser_->document()->setDefaultStyleSheet(QString::fromUtf8(css.readAll()));
    paneLayout->addWidget(browser_);
    QAction* back = bar->addAction(QStringLiteral("Back"), browser_, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    back->setObjectName(QStringLiteral("helpBack"));
    QAction* forward = bar->addAction(QStringLiteral("Forward"), browser_, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setObjectName(QStringLiteral("helpForward"));
    QAction* home = bar->addAction(QStringLiteral("Contents"), this, [this] { openPage(QStringLiteral("index.html")); });
    home->setObjectName(QStringLiteral("helpHome"));
    // Disabled until the browser first reports a page to go back or forward to.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // Links, Back and Forward change the page without openPage, so following the browser marks the
    // contents in every case.
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::follow);

    splitter->setStretchFactor(0, 0);
    // Extra width goes to the page, not to the tabs.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 700});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
}

// The contents pane is the list of links of index.html, nested as its lists are.
void HelpWindow::fillContents() {
    QTextDocument index;
    QFile file(QStringLiteral(":/help/index.html"));
    // When index.html cannot be read the document is empty, and so is the contents pane.
    if (file.open(QIODevice::ReadOnly)) index.setHtml(QString::fromUtf8(file.readAll()));
    // The last item made at each level, deepest last.
    std::vector<QTreeWidgetItem*> parents;
    for (QTextBlock block = index.begin(); block.isValid(); block = block.next()) {
        if (block.textList() == nullptr) continue;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor()) continue;
            // The list's indent, counted from 1, gives the level: indent 1 is level 0, at the top,
            // and indent 2 is level 1, under parents[0]. Cutting parents down to the level makes
            // the new item a child of the last item one level up. A level deeper than any seen so
            // far goes under the deepest item there is.
            const auto level = static_cast<std::size_t>(std::max(1, block.textList()->format().indent()) - 1);
            parents.resize(std::min(parents.size(), level));
            QTreeWidgetItem* item = parents.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.back());
            item->setText(0, fragment.text().trimmed());
            item->setData(0, PageRole, fragment.charFormat().anchorHref());
            parents.push_back(item);
            // Only the block's first link makes an item.
            break;
        }
    }
    contents_->expandAll();
}

void HelpWindow::fillIndex() {
    for (const help::Keyword& keyword : help::keywords()) listItem(*indexList_, keyword.word, keyword.page);
}

// Selects the first keyword that starts with what has been typed, as a book's index is read.
void HelpWindow::findKeyword(const QString& start) {
    // The first match wins, in the index's case-blind order. An empty start matches the first
    // keyword, and no match leaves the selection as it was.
    for (int i = 0; i < indexList_->count(); ++i)
        if (indexList_->item(i)->text().startsWith(start.trimmed(), Qt::CaseInsensitive)) {
            indexList_->setCurrentRow(i);
            indexList_->scrollToItem(indexList_->item(i), QAbstractItemView::PositionAtTop);
            return;
        }
}

void HelpWindow::runSearch() {
    lastSearch_ = searchWords_->text();
    searchResults_->clear();
    const std::vector<help::PageText> found = help::search(lastSearch_);
    for (const help::PageText& page : found) listItem(*searchResults_, page.title, page.page);
    // A blank search only empties the list. NoItemFlags leaves the message disabled and not
    // selectable.
    if (found.empty() && !lastSearch_.trimmed().isEmpty()) {
        auto* none = new QListWidgetItem(QStringLiteral("No page holds all these words."), searchResults_);
        none->setFlags(Qt::NoItemFlags);
    }
}

// The contents pane marks the page shown.
void HelpWindow::follow(const QUrl& url) {
    const QString shown = help::pageOf(url);
    for (QTreeWidgetItemIterator it(contents_); *it != nullptr; ++it)
        if (help::pageOf(QUrl((*it)->data(0, PageRole).toString())) == shown) {
            contents_->setCurrentItem(*it);
            return;
        }
}

QString HelpWindow::page() const { return help::pageOf(browser_->source()); }

void HelpWindow::openPage(const QString& page) {
    browser_->setSource(help::pageUrl(page));
    bringUp();
}

void HelpWindow::openIndex() {
    // A page already shown is kept, because index.html is loaded only into an empty browser. Tab 1
    // is the Index, the second tab that build adds.
    if (browser_->source().isEmpty()) browser_->setSource(help::pageUrl(QStringLiteral("index.html")));
    tabs_->setCurrentIndex(1);
    bringUp();
    indexWord_->setFocus();
}

void HelpWindow::bringUp() {
    // A window that waits modally blocks every other window but those it stands for: the help
    // stands for it while it is up, so that the help can be read and used beside it.
    winId();
    QWidget* modal = QApplication::activeModalWidget();
    // The transient parent is cleared when no window is modal, and never set to the help itself.
    windowHandle()->setTransientParent(modal != nullptr && modal != this ? modal->windowHandle() : nullptr);
    showNormal();
    raise();
    activateWindow();
}

}  // namespace kestrane::qt
