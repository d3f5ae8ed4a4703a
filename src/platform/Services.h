#pragma once
// Services that talk to the desktop: help pages, starting programs, URLs.

#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

class HelpService {
public:
    virtual ~HelpService() = default;
    // Each returns at once and never blocks the caller.
    virtual void ShowHelpIndex(QWidget *caller) = 0;
    virtual void ShowHelpContents(QWidget *caller) = 0;
    virtual void ShowHelpTopic(QWidget *caller, int topic) = 0;
    virtual void ShowOldHelpSearch(QWidget *caller) = 0;
    virtual void ShowOldHelpTopic(QWidget *caller, int topic) = 0;
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Full path of an executable found on PATH, or "".
    virtual QString findOnPath(const QString &program) const = 0;
    virtual bool fileExists(const QString &path) const = 0;
    // Starts a program detached, with no arguments.
    virtual bool startDetached(const QString &program) = 0;
    virtual bool openUrl(const QUrl &url) = 0;
};
