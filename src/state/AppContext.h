#pragma once
// Everything a window needs: the state, the settings store, the dialogs, the
// clock, the desktop services and the main window's operations. Made in main
// (or by a test) and passed by reference to every window.

#include "platform/Dialogs.h"
#include "state/AppState.h"

#include <functional>

class SettingsStore;
class Clock;
class MainWindowOps;
class HelpService;
class Launcher;
class QWidget;

struct AppContext {
    AppState &state;
    SettingsStore &settings;
    Dialogs &dialogs;
    Clock &clock;
    HelpService *help = nullptr;
    Launcher *launcher = nullptr;
    MainWindowOps *main = nullptr; // set once the main window exists

    // The program folder: the data folder, also the current directory.
    QString programFolder{};
    // False when start-up could not make or enter the program folder (it
    // warned then): files cannot be kept there.
    bool programFolderUsable = true;

    // Where every file chooser starts: the program folder, or the home
    // folder while the program folder cannot be used.
    QString chooserFolder() const;

    // What a message about a save adds about where the file went: nothing
    // while the program folder is in use, else the folder the file at
    // savedPath is in, as "保存先はフォルダ「…」です。　".
    QString savedFolderNote(const QString &savedPath) const;

    // The main window's one open-file chooser, which keeps its title, filter
    // and file name between the commands that use it.
    FileChooser mainChooser{QStringLiteral("名簿を開く"),
                            QStringLiteral("名簿ﾌｧｲﾙ(*.MEM)|*.MEM|結果ﾌｧｲﾙ(*.RLT)|*.RLT|すべてのﾌｧｲﾙ(*.*)|*.*"),
                            QString(), QString()};

    // When set, windows shown modally are handed to this instead of entering
    // a modal loop: a test drives the window and closes it, then returns.
    std::function<void(QWidget &)> modalHook{};

    // The rules window's command, which the shell wires: the conditions
    // editor offers it (edit menu and toolbar) without including the rules
    // window, which stands above it. Unset, the editor's item does nothing.
    std::function<void(QWidget *parent)> showRules{};

    // The record of seatings stands above the result window as well; the
    // shell wires both: the result window's "席替えの記録(&Y)..." and the note a
    // saved result makes in the record of the roster in use (savedPath: the
    // file just written, name: its name as logged). Unset, neither does anything.
    std::function<void(QWidget *parent)> showRecord{};
    std::function<void(QWidget *parent, const QString &savedPath, const QString &name)> resultSaved{};

    // Writes an option (a key of the key table, Key::...) to the store, in
    // the section the table gives it, and then to its in-memory copy.
    void writeOption(const SettingKey &key, const QString &value);
    void writeOption(const SwitchKey &key, bool on) { writeOption(key, Settings::TextOf(on)); }
    void writeOption(const NumberKey &key, int value) { writeOption(key, Settings::TextOf(value)); }
    template <typename K>
    void writeOption(const K &key, const char *text) = delete;

    // Stores the main window's position (Top first, then Left) in section "Position".
    void storeMainPosition(bool alsoInMemory);
};
