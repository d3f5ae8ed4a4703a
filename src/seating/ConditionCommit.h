#pragma once
// The commit of the conditions editor: checks what the user set on the plan
// against the roster and the boy/girl pattern and writes CondName / CondSex.
// A plain function over plain data; the editor reads its boxes into a
// CommitInput, shows the messages in order and closes on success.

#include "platform/Dialogs.h"
#include "state/AppState.h"

#include <QList>
#include <QString>
#include <array>

struct CommitInput {
    // The editor's boxes, seats 1..56: name text, M/F tick (0 male, 1 female)
    // and empty-seat tick (0 or 1).
    AppState::TextArray boxName;
    std::array<int, 58> boxMF{};
    std::array<int, 58> boxEmpty{};

    // The roster; entries above memberCount are "" and 0.
    int memberCount = 0;
    AppState::TextArray memberName;
    AppState::IntArray memberSex{};

    // OptClm1, OptClm2, OptClm22 as stored.
    QString optClm1;
    QString optClm2;
    QString optClm22;

    // The conditions before the commit.
    AppState::TextArray condName;
    AppState::IntArray condSex{};
};

struct CommitMessage {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    bool operator==(const CommitMessage &) const = default;
};

struct CommitResult {
    // The conditions after the commit. A failed commit leaves them as far as
    // the checks got; the editor stays open and the next commit rewrites them.
    AppState::TextArray condName;
    AppState::IntArray condSex{};
    QList<CommitMessage> messages; // in the order they are shown, OK button only
    bool success = false;
};

CommitResult CommitConditions(const CommitInput &in);

// Fills the roster, pattern settings and conditions of a CommitInput from the state.
void FillCommitInput(CommitInput &in, const AppState &state);
