/*
 * Nothing here opens a window or starts a program: calls that change something are noted in public
 * fields, and queries are answered from such fields. A test sets fields to arrange a situation,
 * runs the code and reads them afterwards. No method clears the lists or counters, so they grow
 * while the object lives.
 */
#pragma once
// Recording doubles of the main window's operations and the desktop services.

#include "platform/Services.h"
#include "state/MainOps.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>

// Hashes by the enumerator's integer value, so that MainCommand can be kept in a QSet.
inline size_t qHash(MainCommand c, size_t seed = 0) { return ::qHash(int(c), seed); }

class FakeMainOps : public MainWindowOps {
public:
    FakeMainOps() { enabled = {MainCommand::NewRoster, MainCommand::OpenRoster}; }
    void setCommandEnabled(MainCommand c, bool on) override
    {
        if (on)
            enabled.insert(c);
        else
            enabled.remove(c);
        // Logged even when the state does not change: turning off the command whose value is 3
        // adds "3:0".
        log << QStringLiteral("%1:%2").arg(int(c)).arg(on);
    }
    bool commandEnabled(MainCommand c) const override { return enabled.contains(c); }
    void setStatusText(const QString &t) override
    {
        status = t;
        statusHistory << t;
    }
    QString statusText() const override { return status; }
    void showBackgroundPicture(const QString &path) override
    {
        picture = path;
        pictureShown = true;
    }
    // The path stays in picture, so only pictureShown tells whether one is showing.
    void hideBackgroundPicture() override { pictureShown = false; }
    void applyAppearance() override { ++appearanceApplied; }
    void UpdateFileMenu(const QString &) override { ++fileMenuUpdates; }
    void UpdateMenu(const QString &) override { ++logMenuUpdates; }
    void rebuildRecentMenu() override { ++recentRebuilds; }
    double leftTwips() const override { return left; }
    double topTwips() const override { return top; }
    QWidget *widget() override { return nullptr; }

    QSet<MainCommand> enabled;
    QStringList log;
    QString status;
    QStringList statusHistory;
    QString picture;
    bool pictureShown = false;
    int appearanceApplied = 0;
    int fileMenuUpdates = 0;
    int logMenuUpdates = 0;
    int recentRebuilds = 0;
    // In twips: at 96 dpi (15 to the pixel) this is 100 pixels, and the top below is 60.
    double left = 1500;
    double top = 900;
};

class FakeHelp : public HelpService {
public:
    void ShowHelpIndex(QWidget *) override { calls << QStringLiteral("index"); }
    void ShowHelpContents(QWidget *) override { calls << QStringLiteral("contents"); }
    void ShowHelpTopic(QWidget *, int n) override { calls << QStringLiteral("topic %1").arg(n); }
    void ShowOldHelpSearch(QWidget *) override { calls << QStringLiteral("old search"); }
    void ShowOldHelpTopic(QWidget *, int n) override { calls << QStringLiteral("old topic %1").arg(n); }
    QStringList calls;
};

class FakeLauncher : public Launcher {
public:
    // A program the test did not put in the map gives a null string.
    QString findOnPath(const QString &program) const override { return onPath.value(program); }
    bool fileExists(const QString &path) const override { return existing.contains(path); }
    bool startDetached(const QString &program) override
    {
        // Noted before the result is given, so a start set to fail is listed too.
        started << program;
        return startResult;
    }
    bool openUrl(const QUrl &url) override
    {
        urls << url;
        return urlResult;
    }
    QMap<QString, QString> onPath;
    QSet<QString> existing;
    QStringList started;
    QList<QUrl> urls;
    bool startResult = true;
    bool urlResult = true;
};
