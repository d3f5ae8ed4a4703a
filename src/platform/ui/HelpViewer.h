#pragma once
#include "platform/Services.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

// One page of the help: its file under :/help/ and its title.
struct HelpPage {
    const char *file;
    const char *title;
    int level; // 0 a chapter of the table of contents, 1 a page under it
};

// The pages in table-of-contents order, and the page each topic number opens
// ("" for a number no window asks for). Topic 34 is the result window.
const QList<HelpPage> &HelpPages();
QString HelpPageForTopic(int topic);
// Index keywords with the page (and anchor) each opens, in index order.
QList<QPair<QString, QString>> HelpKeywords();

// The help window: a table of contents, an index with a keyword filter, and
// the page itself. It is not modal and may stay open beside the program.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    void showContents();
    void showIndex(const QString &keyword);
    void showPage(const QString &page); // "roster.html" or "roster.html#save"

    QString currentPage() const; // the file name, without anchor
    QTabWidget *tabs() const { return tabs_; }
    QLineEdit *filter() const { return filter_; }
    QListWidget *keywords() const { return keywords_; }
    QTreeWidget *contents() const { return contents_; }
    QTextBrowser *browser() const { return browser_; }

private:
    void applyFilter(const QString &text);
    void openKeyword(int row);
    void syncContents();

    QTabWidget *tabs_ = nullptr;
    QTreeWidget *contents_ = nullptr;
    QLineEdit *filter_ = nullptr;
    QListWidget *keywords_ = nullptr;
    QTextBrowser *browser_ = nullptr;
};

// The program's own help: every request opens (or raises) the help window on
// the page asked for and returns at once.
class HelpViewer : public HelpService {
public:
    ~HelpViewer() override;
    void ShowHelpIndex(QWidget *caller) override;
    void ShowHelpContents(QWidget *caller) override;
    void ShowHelpTopic(QWidget *caller, int topic) override;
    void ShowOldHelpSearch(QWidget *caller) override;
    void ShowOldHelpTopic(QWidget *caller, int topic) override;

    // The window, once one of the requests has opened it.
    HelpWindow *window() const { return window_; }

private:
    HelpWindow *open(QWidget *caller);
    QPointer<HelpWindow> window_;
};
