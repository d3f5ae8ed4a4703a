/*
 * Builds the rules dialog for one roster, collects what was entered and saves it. The pairs kept
 * apart are edited straight in rules_, a copy of the rules passed in, and showPairs redraws their
 * list after a change; the other settings live in their controls until rules() gathers them. OK
 * writes the result through SaveRules and closes the window only when that succeeds, while
 * cancelling drops the copy with its edits. List rows and combo entries carry an index into
 * roster_, so roster_ must keep its order while the window is open.
 */
#include "rules/ui/RulesWindow.h"

#include "platform/Colours.h"
#include "platform/Twips.h"
#include "platform/ui/AccessibleTicks.h"
#include "platform/ui/Placed.h"
#include "rules/RulesEditing.h"
#include "rules/RulesFile.h"
#include "state/AppContext.h"
#include "state/ui/WindowFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The right frame ends at 6480 + 3480 = 9960, which leaves the same margin of 240 as on the left.
constexpr double kWidth = 10200;

// Labels share the height 300, so callers give just the left edge, the top and the width.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, double l, double t, double w)
{
    return Place(new QLabel(text, parent), name, l, t, w, 300);
}

} // namespace

RulesWindow::RulesWindow(AppContext &ctx, const QString &rosterPath, const QList<Rules::Member> &roster,
                         const Rules::SeatRules &rules, QWidget *parent)
    : QDialog(parent), ctx_(ctx), rosterPath_(rosterPath), roster_(roster), rules_(rules)
{
    FrameGreyDialog(*this, QStringLiteral("RULES"), Rules::RulesWindowTitle());
    // Frames with their caption set into the top line, as the settings dialog has them.
    setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: 7px; }"
                                 "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                                 " left: 6px; padding: 0px 1px; }"));

    MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("ルールを設定して、OKﾎﾞﾀﾝを押して下さい。"), 240, 150,
              9720);

    // Pairs kept apart.
    frames_[0] = Place(new QGroupBox(QStringLiteral("離す二人(&P)"), this), QStringLiteral("Frame1(0)"), 240, 480,
                       6120, 4380);
    // The controls from here on are children of the dialog, not of the frame, and have to be
    // created after it: later siblings lie on top, so a control made earlier would end up under
    // the frame. The order of creation also sets the Tab order.
    const QString chooserNames[2] = {QStringLiteral("離す二人の 1 人目"), QStringLiteral("離す二人の 2 人目")};
    const double chooserLeft[2] = {1200, 4080};
    for (int i = 0; i < 2; ++i) {
        // Both %1 markers take the same number, so the caption ends in (&1) or (&2) and, through
        // the buddy, that key goes to the matching chooser. The label starts 840 left of its
        // chooser: the second at 3240, clear of the first chooser, which ends at 1200 + 1920 =
        // 3120.
        QLabel *label = MakeLabel(this, QStringLiteral("Label2(%1)").arg(i), QStringLiteral("%1 人目(&%1)").arg(i + 1),
                                  chooserLeft[i] - 840, 870, 840);
        choosers_[i] = Place(new QComboBox(this), QStringLiteral("Combo1(%1)").arg(i), chooserLeft[i], 840,
                             i == 0 ? 1920 : 2160, 330);
        label->setBuddy(choosers_[i]);
        choosers_[i]->setAccessibleName(chooserNames[i]);
        choosers_[i]->setToolTip(QStringLiteral(" %1 人目 ").arg(i + 1));
        // The index is stored as data because the label may carry the sex after the name and so
        // cannot be matched back to a member. onAdd reads the index.
        for (int m = 0; m < roster_.size(); ++m)
            choosers_[i]->addItem(Rules::MemberLabel(roster_[m], roster_), m);
    }
    // Starts the choosers on two different roster entries, so that the pair offered first is not
    // one entry with itself. A roster of one has no second entry to select.
    if (roster_.size() > 1)
        choosers_[1]->setCurrentIndex(1);
    // The two buttons exclude each other because they have the same parent. Another radio button
    // put directly on this dialog would join their group unless it got a button group of its own.
    kinds_[0] = Place(new QRadioButton(Rules::ApartCaption(Rules::Apart::Desk) + QStringLiteral("(&D)"), this),
                      QStringLiteral("Option1(0)"), 360, 1275, 2280, 300);
    kinds_[1] = Place(new QRadioButton(Rules::ApartCaption(Rules::Apart::Neighbours) + QStringLiteral("(&M)"), this),
                      QStringLiteral("Option1(1)"), 2640, 1275, 2640, 300);
    kinds_[0]->setChecked(true);
    // Spoken names end in the key's letter as the captions do.
    kinds_[0]->setAccessibleName(QStringLiteral("離し方：隣の席にしない(D)"));
    kinds_[1]->setAccessibleName(QStringLiteral("離し方：周りの席にもしない(M)"));
    add_ = Place(new QPushButton(QStringLiteral("追加(&A)"), this), QStringLiteral("Command2"), 5280, 1260, 960, 330);
    add_->setToolTip(QStringLiteral(" 追加 "));
    add_->setAccessibleName(QStringLiteral("離す二人を追加(A)"));
    pairs_ = Place(new QListWidget(this), QStringLiteral("List1"), 360, 1680, 5880, 2640);
    pairs_->setAccessibleName(QStringLiteral("離す二人の一覧"));
    MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("周りの席：隣、通路をはさんだ横、すぐ前、すぐ後ろ"), 360,
              4425, 4800);
    remove_ = Place(new QPushButton(QStringLiteral("削除(&R)"), this), QStringLiteral("Command3"), 5280, 4395, 960,
                    330);
    remove_->setToolTip(QStringLiteral(" 削除 "));
    remove_->setAccessibleName(QStringLiteral("選んだ二人を一覧から削除(R)"));

    // The front rows.
    frames_[1] = Place(new QGroupBox(QStringLiteral("前の席(&Z)"), this), QStringLiteral("Frame1(1)"), 6480, 480, 3480,
                       4380);
    QLabel *rowsLabel = MakeLabel(this, QStringLiteral("Label4(0)"), QStringLiteral("前から(&F)"), 6600, 870, 900);
    rows_ = Place(new QComboBox(this), QStringLiteral("Combo2"), 7500, 840, 720, 330);
    rowsLabel->setBuddy(rows_);
    for (int r = Rules::MinFrontRows; r <= Rules::MaxFrontRows; ++r)
        rows_->addItem(QString::number(r), r);
    // The entries run upwards from MinFrontRows, so the index is the value less that minimum: 2
    // rows selects index 1. The clamp brings a value outside the range to the nearest entry, where
    // an index past the end would leave nothing selected.
    rows_->setCurrentIndex(std::clamp(rules.frontRows, Rules::MinFrontRows, Rules::MaxFrontRows)
                           - Rules::MinFrontRows);
    rows_->setAccessibleName(QStringLiteral("前の席の列の数"));
    rows_->setToolTip(QStringLiteral(" 列の数 "));
    MakeLabel(this, QStringLiteral("Label4(1)"), QStringLiteral("列目までに座る"), 8310, 870, 1560);
    QLabel *findLabel = MakeLabel(this, QStringLiteral("Label4(2)"), QStringLiteral("氏名で探す(&S)"), 6600, 1290,
                                  1320);
    find_ = Place(new QLineEdit(this), QStringLiteral("Text1"), 7920, 1260, 1920, 330);
    findLabel->setBuddy(find_);
    find_->setAccessibleName(QStringLiteral("前の席の人を氏名で探す"));
    find_->setToolTip(QStringLiteral(" 氏名で探す "));
    front_ = Place(new QListWidget(this), QStringLiteral("List2"), 6600, 1680, 3240, 3045);
    front_->setAccessibleName(QStringLiteral("前の席に座る人"));
    LetReaderTickItems(front_);
    // The list is built from the roster, so a front-row member who is not in it gets no row and is
    // absent from what rules() returns.
    for (int m = 0; m < roster_.size(); ++m) {
        auto *item = new QListWidgetItem(Rules::MemberLabel(roster_[m], roster_), front_);
        item->setData(Qt::UserRole, m);
        // Without the selectable flag a row can be ticked but not selected, so a tick is the one
        // mark a row can carry.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(rules.front.contains(roster_[m]) ? Qt::Checked : Qt::Unchecked);
    }
    // As tall as a whole number of members: the list scrolls a member at a
    // time, so the row at its lower edge is never cut in half.
    if (front_->count() > 0) {
        // The integer division has to come before the multiplication, as it drops the partial row:
        // with height 203, frame 2 and row 20, 201 / 20 gives 10 rows and a height of 202. The
        // test for a positive row height guards the division.
        const int row = front_->sizeHintForRow(0);
        const int frame = 2 * front_->frameWidth();
        if (row > 0)
            front_->setFixedHeight((front_->height() - frame) / row * row + frame);
    }

    newPartners_ = Place(new QCheckBox(QStringLiteral("前回の隣の人とは別にする(&N)"), this), QStringLiteral("Check1"),
                         240, 5010, 3600, 300);
    newPartners_->setChecked(rules.newPartners);
    newPartners_->setAccessibleName(QStringLiteral("前回の隣の人とは別にする(N)"));
    // How many seatings back new partners reaches: 1 is the last one only.
    QLabel *runsLabel = MakeLabel(this, QStringLiteral("Label6(0)"), QStringLiteral("さかのぼる回数(&K)"), 3960, 5040,
                                  1560);
    partnerRuns_ = Place(new QComboBox(this), QStringLiteral("Combo3"), 5520, 5010, 720, 330);
    runsLabel->setBuddy(partnerRuns_);
    for (int n = Rules::MinPartnerRuns; n <= Rules::MaxPartnerRuns; ++n)
        partnerRuns_->addItem(QString::number(n), n);
    // Index and value differ by the minimum here too: 5 runs selects index 4.
    partnerRuns_->setCurrentIndex(std::clamp(rules.partnerRuns, Rules::MinPartnerRuns, Rules::MaxPartnerRuns)
                                  - Rules::MinPartnerRuns);
    partnerRuns_->setAccessibleName(QStringLiteral("隣の人をさかのぼる席替えの回数(K)"));
    partnerRuns_->setToolTip(QStringLiteral(" さかのぼる回数 "));
    MakeLabel(this, QStringLiteral("Label6(1)"), QStringLiteral("回"), 6330, 5040, 480);

    // The rules that read the record of seatings.
    notBack_ = Place(new QCheckBox(QStringLiteral("前回 後ろの席の人は後ろにしない(&B)"), this),
                     QStringLiteral("Check2"), 240, 5370, 3600, 300);
    notBack_->setChecked(rules.notBackAgain);
    notBack_->setAccessibleName(QStringLiteral("前回 後ろの席の人は後ろにしない(B)"));
    QLabel *backLabel = MakeLabel(this, QStringLiteral("Label7(0)"), QStringLiteral("後ろから(&U)"), 3960, 5400, 1560);
    backRows_ = Place(new QComboBox(this), QStringLiteral("Combo4"), 5520, 5370, 720, 330);
    backLabel->setBuddy(backRows_);
    for (int r = Rules::MinBackRows; r <= Rules::MaxBackRows; ++r)
        backRows_->addItem(QString::number(r), r);
    backRows_->setCurrentIndex(std::clamp(rules.backRows, Rules::MinBackRows, Rules::MaxBackRows)
                               - Rules::MinBackRows);
    backRows_->setAccessibleName(QStringLiteral("後ろの席の列の数(U)"));
    backRows_->setToolTip(QStringLiteral(" 列の数 "));
    MakeLabel(this, QStringLiteral("Label7(1)"), QStringLiteral("列目まで"), 6330, 5400, 1200);
    notSameSeat_ = Place(new QCheckBox(QStringLiteral("同じ席にしない(&O)"), this), QStringLiteral("Check3"), 240,
                         5730, 3600, 300);
    notSameSeat_->setChecked(rules.notSameSeat);
    notSameSeat_->setAccessibleName(QStringLiteral("同じ席にしない(O)"));
    MakeLabel(this, QStringLiteral("Label8"), QStringLiteral("前回：席替えの記録の最後の席替え"), 3960, 5760, 6000);

    // What a change of the roster took out, until the teacher confirms with OK.
    const bool notes = !rules_.dropped.isEmpty();
    notesLabel_ = MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("名簿の変更で外したルール(&L)"), 240, 6120,
                            9720);
    notes_ = Place(new QPlainTextEdit(this), QStringLiteral("Text2"), 240, 6420, 9720, 720);
    notesLabel_->setBuddy(notes_);
    notes_->setReadOnly(true);
    notes_->setPlainText(rules_.dropped.join(QLatin1Char('\n')));
    notes_->setAccessibleName(QStringLiteral("名簿の変更で外したルール"));
    notesLabel_->setVisible(notes);
    notes_->setVisible(notes);

    // With notes the buttons go below the box, which ends at 6420 + 720 = 7140; without them they
    // move up under the last label, which ends at 6060. The window height follows as buttonTop +
    // 600, so 7920 or 6750.
    const double buttonTop = notes ? 7320 : 6150;
    const QString captions[3] = {QStringLiteral("OK"), QStringLiteral("キャンセル"), QStringLiteral("ヘルプ")};
    // OK is the default button (Enter) and キャンセル answers Esc; the help has its letter.
    const QString shown[3] = {captions[0], captions[1], captions[2] + QStringLiteral("(&H)")};
    const double lefts[3] = {5940, 7290, 8640};
    for (int i = 0; i < 3; ++i) {
        buttons_[i] = Place(new QPushButton(shown[i], this), QStringLiteral("Command1(%1)").arg(i), lefts[i],
                            buttonTop, 1300, 300);
        buttons_[i]->setToolTip(QLatin1Char(' ') + captions[i] + QLatin1Char(' '));
        // A screen reader would get the ampersand as part of the name, so it is taken out: the
        // help button is named ヘルプ(H).
        buttons_[i]->setAccessibleName(QString(shown[i]).remove(QLatin1Char('&')));
        // Push buttons in a dialog are auto-default, so one that gets the focus would take Enter
        // for itself. With that off, Enter stays with OK even while キャンセル or ヘルプ has the focus.
        buttons_[i]->setAutoDefault(false);
    }
    buttons_[0]->setDefault(true);
    setFixedSize(Twips::Size(kWidth, buttonTop + 600));
    CentreOnScreen(*this);

    // Needed for eventFilter to see the frames' shortcuts at all.
    for (QGroupBox *frame : frames_)
        frame->installEventFilter(this);

    connect(add_, &QPushButton::clicked, this, &RulesWindow::onAdd);
    connect(remove_, &QPushButton::clicked, this, &RulesWindow::onRemove);
    connect(pairs_, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    connect(find_, &QLineEdit::textChanged, this, &RulesWindow::onFind);
    connect(buttons_[0], &QPushButton::clicked, this, &RulesWindow::onOk);
    connect(buttons_[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons_[2], &QPushButton::clicked, this, HelpCommand(ctx_, this, Help::Topic, 10074));
    // Comes last because it fills the list and sets the buttons' first state, for which the list
    // and both buttons must exist.
    showPairs();
}

Rules::SeatRules RulesWindow::rules() const
{
    // Starting from rules_ carries over the pairs and the fields without an input here, such as
    // the remembered partners, the past seatings and the dropped notes.
    Rules::SeatRules r = rules_;
    QList<Rules::Member> ticked;
    // Rows hidden by the search are read too, so a search left in the box does not lose ticks.
    for (int i = 0; i < front_->count(); ++i)
        if (front_->item(i)->checkState() == Qt::Checked)
            ticked.append(roster_.value(front_->item(i)->data(Qt::UserRole).toInt()));
    r.front = Rules::FrontInRosterOrder(ticked, roster_);
    r.frontRows = rows_->currentData().toInt();
    r.newPartners = newPartners_->isChecked();
    // The numbers are taken even when their tick is off, so a chosen number is kept while its rule
    // is not in use.
    r.partnerRuns = partnerRuns_->currentData().toInt();
    r.notBackAgain = notBack_->isChecked();
    r.backRows = backRows_->currentData().toInt();
    r.notSameSeat = notSameSeat_->isChecked();
    return r;
}

bool RulesWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The frames hold no control of their own (the controls lie over them),
    // so a frame's key would find nothing to give the keyboard to.
    if (event->type() == QEvent::Shortcut && (watched == frames_[0] || watched == frames_[1])) {
        QListWidget *list = watched == frames_[0] ? pairs_ : front_;
        list->setFocus(Qt::ShortcutFocusReason);
        // Reporting the event as handled keeps the frame from running its own focus search
        // afterwards.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void RulesWindow::onAdd()
{
    const Rules::Member a = roster_.value(choosers_[0]->currentData().toInt());
    const Rules::Member b = roster_.value(choosers_[1]->currentData().toInt());
    const Rules::Apart kind = kinds_[0]->isChecked() ? Rules::Apart::Desk : Rules::Apart::Neighbours;
    // A text in return means the pair was not taken; it is shown and the list stays as it was.
    // Otherwise rules_ has changed and the list must be redrawn.
    const QString problem = Rules::AddApartPair(rules_, a, b, kind, roster_);
    if (!problem.isEmpty()) {
        ctx_.dialogs.message(this, problem, Rules::RulesWindowTitle(), MsgIcon::Information);
        return;
    }
    showPairs();
    // The pair is found by its two members in either order, not assumed to be the last row, and
    // then selected so that the user sees where it stands.
    for (int i = 0; i < rules_.apart.size(); ++i) {
        const Rules::ApartPair &p = rules_.apart[i];
        if ((p.a == a && p.b == b) || (p.a == b && p.b == a))
            pairs_->setCurrentRow(i);
    }
}

void RulesWindow::onRemove()
{
    // The row is also the index in rules_.apart, because showPairs fills the list in that order.
    // It has to be read before showPairs clears the list and with it the current row.
    const int row = pairs_->currentRow();
    if (row < 0 || row >= rules_.apart.size())
        return;
    rules_.apart.removeAt(row);
    showPairs();
    // The selection stays in place, so pairs can be removed one after another. Of three pairs,
    // removing row 2 selects row 1; removing the last remaining pair gives -1, which means no
    // selection.
    pairs_->setCurrentRow(std::min(row, int(rules_.apart.size()) - 1));
}

void RulesWindow::onFind(const QString &text)
{
    // Rows are hidden, not removed, so their ticks stay. The search runs over the label shown,
    // including the sex where it is added, and is case-sensitive; an empty text brings the whole
    // list back.
    for (int i = 0; i < front_->count(); ++i)
        front_->item(i)->setHidden(!text.isEmpty() && !front_->item(i)->text().contains(text));
}

void RulesWindow::onOk()
{
    const Rules::RulesWriteResult saved = Rules::SaveRules(rosterPath_, rules());
    // On failure the window stays open with the entries intact, so the user can try again or
    // cancel.
    if (!saved.ok) {
        ctx_.dialogs.message(this, saved.message, Rules::RulesSaveTitle(), MsgIcon::Error);
        return;
    }
    ctx_.dialogs.message(this, Rules::RulesSavedMessage(), Rules::RulesWindowTitle(), MsgIcon::Information);
    accept();
}

void RulesWindow::showPairs()
{
    // Clearing loses the current row, so callers that want a selection set it again afterwards.
    pairs_->clear();
    for (const Rules::ApartPair &p : rules_.apart)
        pairs_->addItem(Rules::ApartPairText(p, roster_));
    // Called directly because an empty list that stays empty does not report a change of row, as
    // on opening without pairs.
    updateButtons();
}

void RulesWindow::updateButtons()
{
    // A pair takes two members, so a smaller roster cannot add one. Removing needs a current row,
    // and -1 means there is none.
    add_->setEnabled(roster_.size() >= 2);
    remove_->setEnabled(pairs_->currentRow() >= 0);
}
