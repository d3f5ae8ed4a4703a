/*
 * Shows one roster's record as a sortable table, a coloured seat plan and a partner list, and
 * saves, prints or extends it. refresh() recomputes figures_ from seatings_, the roster and the
 * window side, then refills the table and the member's part; it runs at opening, after a change of
 * window side and after an import that took something. Choosing a table row only leads to
 * showMember(), which reads the same figures_. chosen_ is a roster index, not a table row, as
 * sorting moves the rows. CSV and print also work from figures_, so they keep roster order however
 * the table is sorted.
 */
#include "record/ui/RecordWindow.h"

#include "platform/Colours.h"
#include "platform/Dialogs.h"
#include "platform/SafeWrite.h"
#include "platform/Twips.h"
#include "platform/ui/Placed.h"
#include "printing/ui/PrintCommands.h"
#include "record/RecordImport.h"
#include "record/RecordTable.h"
#include "settings/KeyTable.h"
#include "state/AppContext.h"
#include "state/ui/WindowFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

constexpr double kWidth = 11640;
constexpr double kHeight = 7740;
// The small plan: the result window's plan shrunk into this box.
constexpr double PlanLeft = 7560, PlanTop = 1560, PlanWidth = 3840, PlanHeight = 2520;

// The heat map's colours, level 0 (never) to 4 (the most often).
const QColor HeatColours[Record::HeatLevels] = {QColor(255, 255, 255), QColor(255, 224, 178), QColor(255, 183, 77),
                                                QColor(245, 124, 0), QColor(191, 54, 12)};

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, double l, double t, double w)
{
    QLabel *label = Place(new QLabel(parent), name, l, t, w, 300);
    // Set before the text, so that a name holding markup is shown as typed.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

// The text turns white on dark colours. Lightness is the mean of the largest and smallest of red,
// green and blue: (245, 124, 0) gives 122 and white text, (255, 183, 77) gives 166 and black. A
// label fills its background only when told to, hence the last line.
void Paint(QLabel *label, const QColor &back)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, back.lightness() < 140 ? Qt::white : Qt::black);
    label->setPalette(pal);
    label->setAutoFillBackground(true);
}

// Where the result window's plan puts seat boxes and the desk, shrunk into the plan box.
struct PlanScale {
    QRect bounds;
    double factor = 1;
    // Subtracting the bounds' corner puts the leftmost and topmost edges at the plan box's corner.
    // The result is in window coordinates, after the change from twips.
    QRect map(const QRect &r) const
    {
        return Twips::Rect(PlanLeft + (r.left() - bounds.left()) * factor, PlanTop + (r.top() - bounds.top()) * factor,
                           r.width() * factor, r.height() * factor);
    }
};

// The smaller of the two ratios is taken so that the plan fits both ways and keeps its
// proportions: bounds of 7680 by 6300 give 0.5 and 0.4, so 0.4, which leaves room at the right.
PlanScale ScaleOf(bool deskAtBottom)
{
    QRect all = SeatPlan::DeskLabelRect(deskAtBottom);
    for (int s = 1; s <= SeatPlan::SeatCount; ++s)
        all = all.united(SeatPlan::SeatBoxRect(s, deskAtBottom));
    return {all, std::min(PlanWidth / all.width(), PlanHeight / all.height())};
}

// A table cell that sorts as a number where the column holds numbers.
QTableWidgetItem *Cell(const QString &text, bool numeric)
{
    // A number is stored as an int because items compare by their stored value: as text, 10 would
    // come before 9.
    auto *item = new QTableWidgetItem;
    if (numeric)
        item->setData(Qt::DisplayRole, text.toInt());
    else
        item->setText(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::Alignment(numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return item;
}

} // namespace

// The small plan, painted in one go: the desks in their colours with their
// counts, the teacher's desk, and a frame round the desk that has the focus.
// Each desk is also a child widget that paints nothing and carries its
// figure, for the keyboard and a screen reader.
// The plan is one stop of the Tab key; the arrow keys go from desk to desk
// as they lie on the screen.
class RecordHeatPlan : public QWidget {
public:
    explicit RecordHeatPlan(QWidget *parent, bool deskAtBottom) : QWidget(parent), deskAtBottom_(deskAtBottom)
    {
        setFocusPolicy(Qt::TabFocus);
        // The focus frame is painted here, not by the desks, so the plan has to be painted again
        // whenever the focus moves.
        connect(qApp, &QApplication::focusChanged, this, [this] { update(); });
    }
    struct Desk {
        QWidget *widget = nullptr;
        QColor colour;
        QString text;
    };
    SeatPlan::ByIndex<Desk> desks;
    QRect teacher;

protected:
    // The plan passes the focus on to the current desk, since only a focused desk gets a frame.
    void focusInEvent(QFocusEvent *) override { desks[current_].widget->setFocus(Qt::TabFocusReason); }
    void keyPressEvent(QKeyEvent *e) override
    {
        // Keys reach the plan because a desk leaves them unhandled. A click may have moved the
        // focus since the last key, so current_ is first set to the desk that has it.
        for (int i = 0; i < SeatPlan::SeatCount; ++i)
            if (desks[i].widget->hasFocus())
                current_ = i;
        const std::pair<int, SeatPlan::Side> keys[] = {{Qt::Key_Left, SeatPlan::Side::Left},
                                                       {Qt::Key_Right, SeatPlan::Side::Right},
                                                       {Qt::Key_Up, SeatPlan::Side::Up},
                                                       {Qt::Key_Down, SeatPlan::Side::Down}};
        for (const auto &[key, side] : keys) {
            if (e->key() != key)
                continue;
            // ScreenNeighbour works with seat numbers, 0 meaning no neighbour, while desks and
            // current_ go by control index, hence the conversions both ways.
            const int next = SeatPlan::ScreenNeighbour(SeatPlan::SeatOfIndex(current_), side, deskAtBottom_);
            if (next != 0) {
                current_ = SeatPlan::ControlIndex(next);
                desks[current_].widget->setFocus(Qt::OtherFocusReason);
            }
            // An arrow key at the edge is used up too and does not go on to the dialog.
            return;
        }
        QWidget::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setFont(font());
        for (const Desk &d : desks) {
            const QRect r = d.widget->geometry();
            p.fillRect(r, d.colour);
            p.setPen(d.colour.lightness() < 140 ? Qt::white : Qt::black);
            p.drawText(r, Qt::AlignCenter, d.text);
            if (d.widget->hasFocus()) {
                p.setPen(QPen(Qt::black, 2));
                p.drawRect(r.adjusted(1, 1, -1, -1));
            }
        }
        p.fillRect(teacher, Colours::ToQColor(0x00E0E0E0));
        p.setPen(Qt::black);
        p.drawRect(teacher.adjusted(0, 0, -1, -1));
        p.drawText(teacher, Qt::AlignCenter, QStringLiteral("教卓"));
    }

private:
    bool deskAtBottom_ = true;
    int current_ = 0; // the desk the arrow keys start from
};

QWidget *RecordWindow::seatCell(int seat) const { return plan_->desks[SeatPlan::ControlIndex(seat)].widget; }
QString RecordWindow::seatText(int seat) const { return plan_->desks[SeatPlan::ControlIndex(seat)].text; }

RecordWindow::RecordWindow(AppContext &ctx, const QString &rosterPath, const QList<Rules::Member> &roster,
                           const QList<Record::Seating> &seatings, QWidget *parent)
    : QDialog(parent), ctx_(ctx), rosterPath_(rosterPath), roster_(roster), seatings_(seatings)
{
    FrameGreyDialog(*this, QStringLiteral("RECORD"), Record::RecordTitle());
    // Has to be known before buildControls(), which lays out the plan and ticks the window side by
    // it.
    deskAtBottom_ = SeatPlan::DeskAtBottom(ctx_.state.options.text(Key::OptView));
    buildControls();
    setFixedSize(Twips::Size(kWidth, kHeight));
    CentreOnScreen(*this);
    // The first member is shown at once; the table's selection follows.
    chosen_ = roster_.isEmpty() ? -1 : 0;
    refresh();
}

void RecordWindow::buildControls()
{
    heading_ = MakeLabel(this, QStringLiteral("Label1"), QString(), 240, 150, 11160);
    MakeLabel(this, QStringLiteral("Label2"), Record::RowsNote(), 240, 480, 6000);

    MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("窓のある側"), 6600, 480, 1200);
    sides_[0] = Place(new QRadioButton(QStringLiteral("右(&R)"), this), QStringLiteral("Option1(0)"), 7800, 480, 900,
                      300);
    sides_[1] = Place(new QRadioButton(QStringLiteral("左(&L)"), this), QStringLiteral("Option1(1)"), 8760, 480, 900,
                      300);
    sides_[0]->setAccessibleName(QStringLiteral("窓のある側：右"));
    sides_[1]->setAccessibleName(QStringLiteral("窓のある側：左"));
    // Position 1 lies on the right with the desk at the bottom and on the left with it at the top.
    // The button is ticked before the signal is connected, or opening the window could write the
    // option and refresh a table not yet built.
    const bool right = (side() == Record::WindowSide::PositionOne) == deskAtBottom_;
    sides_[right ? 0 : 1]->setChecked(true);
    // One connection serves both buttons: choosing the left one unticks the right, which arrives
    // here as false.
    connect(sides_[0], &QRadioButton::toggled, this, [this](bool on) { chooseWindowSide(on); });

    auto *sortLabel = MakeLabel(this, QStringLiteral("Label4"), QStringLiteral("並べ替え(&S)"), 240, 870, 1200);
    sort_ = Place(new QComboBox(this), QStringLiteral("Combo1"), 1440, 840, 2160, 330);
    sort_->addItems(Record::ColumnCaptions());
    sort_->setAccessibleName(QStringLiteral("並べ替える欄"));
    sortLabel->setBuddy(sort_);
    descending_ = Place(new QCheckBox(QStringLiteral("多い順(&D)"), this), QStringLiteral("Check1"), 3720, 870, 1500,
                        300);
    descending_->setAccessibleName(QStringLiteral("多い順に並べる"));
    // activated comes only from the user's choice, so setting the list from the header does not
    // sort again.
    connect(sort_, &QComboBox::activated, this, [this](int c) { sortBy(c, descending_->isChecked()); });
    connect(descending_, &QCheckBox::toggled, this, [this](bool on) { sortBy(sort_->currentIndex(), on); });

    table_ = Place(new QTableWidget(this), QStringLiteral("Grid1"), 240, 1260, 7140, 5640);
    table_->setColumnCount(Record::ColumnCount);
    table_->setHorizontalHeaderLabels(Record::ColumnCaptions());
    table_->setAccessibleName(QStringLiteral("席替えの記録の表"));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->setVisible(false);
    table_->verticalHeader()->setDefaultSectionSize(Twips::ToPx(300));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The widths add up to 6840 of the table's 7140, which leaves 300 for the frame and a scroll
    // bar.
    const double widths[Record::ColumnCount] = {1320, 480, 600, 720, 480, 600, 720, 1200, 720};
    for (int c = 0; c < Record::ColumnCount; ++c)
        table_->setColumnWidth(c, Twips::ToPx(widths[c]));
    table_->setSortingEnabled(true);
    // No sorted column at first: the rows stand in roster order, and fillTable() takes a section
    // below 0 as unsorted.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // After sorting, a row no longer equals a roster index, so the index is read from the name
    // cell, where fillTable() put it.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) {
        const QTableWidgetItem *item = row >= 0 ? table_->item(row, Record::Name) : nullptr;
        chooseMember(item ? item->data(Qt::UserRole).toInt() : -1);
    });
    connect(table_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                // Without the blockers the tick box would call sortBy() while the header is still
                // reporting its change.
                const QSignalBlocker a(sort_), b(descending_);
                sort_->setCurrentIndex(column);
                descending_->setChecked(order == Qt::DescendingOrder);
            });

    memberLabel_ = MakeLabel(this, QStringLiteral("Label5"), QString(), PlanLeft, 1260, PlanWidth);
    const PlanScale scale = ScaleOf(deskAtBottom_);
    plan_ = Place(new RecordHeatPlan(this, deskAtBottom_), QStringLiteral("Picture1"), PlanLeft, PlanTop, PlanWidth,
                  PlanHeight);
    QFont small = font();
    small.setPointSizeF(7);
    plan_->setFont(small);
    // scale.map() answers in window coordinates; taking off the plan's corner makes them the
    // plan's own.
    const QPoint origin = Twips::Point(PlanLeft, PlanTop);
    for (int s = 1; s <= SeatPlan::SeatCount; ++s) {
        const int i = SeatPlan::ControlIndex(s);
        auto *desk = new QWidget(plan_);
        desk->setObjectName(QStringLiteral("Label6(%1)").arg(i));
        // A pixel short on each side: the window's grey between the desks is their outline.
        desk->setGeometry(
            scale.map(SeatPlan::SeatBoxRect(s, deskAtBottom_)).adjusted(1, 1, -1, -1).translated(-origin));
        // Desks take the focus by click or from the plan, so Tab does not step through all of
        // them.
        desk->setFocusPolicy(Qt::ClickFocus);
        plan_->desks[i].widget = desk;
    }
    // Tall enough for its caption at the plan's small size.
    plan_->teacher = scale.map(SeatPlan::DeskLabelRect(deskAtBottom_)).translated(-origin).adjusted(0, -3, 0, 3);

    MakeLabel(this, QStringLiteral("Label7"), QStringLiteral("座った回数"), PlanLeft, 4200, 1200);
    // Five fields of 528 after the 1200 of the caption make 3840, the plan's width.
    for (int l = 0; l < Record::HeatLevels; ++l) {
        scale_[l] = Place(new QLabel(this), QStringLiteral("Label8(%1)").arg(l), PlanLeft + 1200 + l * 528, 4200, 528,
                          300);
        scale_[l]->setTextFormat(Qt::PlainText);
        scale_[l]->setAlignment(Qt::AlignCenter);
        scale_[l]->setFrameShape(QFrame::Box);
        Paint(scale_[l], HeatColours[l]);
    }

    MakeLabel(this, QStringLiteral("Label10"), QStringLiteral("隣になった人"), PlanLeft, 4620, PlanWidth);
    partners_ = Place(new QListWidget(this), QStringLiteral("List1"), PlanLeft, 4920, PlanWidth, 1980);
    partners_->setAccessibleName(QStringLiteral("隣になった人と回数"));

    const QString captions[4] = {QStringLiteral("結果の取り込み(&I)..."), QStringLiteral("CSVで保存(&C)..."),
                                 QStringLiteral("印刷(&P)..."), QStringLiteral("閉じる")};
    for (int i = 0; i < 4; ++i) {
        buttons_[i] = Place(new QPushButton(captions[i], this), QStringLiteral("Command1(%1)").arg(i), 240 + i * 2040,
                            7080, 1920, 360);
        // With this off, a focused button does not take over Enter, which stays with the closing
        // button.
        buttons_[i]->setAutoDefault(false);
    }
    buttons_[3]->setDefault(true);
    connect(buttons_[0], &QPushButton::clicked, this, &RecordWindow::importResults);
    connect(buttons_[1], &QPushButton::clicked, this, &RecordWindow::saveCsv);
    connect(buttons_[2], &QPushButton::clicked, this, &RecordWindow::printTable);
    connect(buttons_[3], &QPushButton::clicked, this, &QDialog::accept);
}

Record::WindowSide RecordWindow::side() const
{
    return ctx_.state.options.on(Key::OptMado) ? Record::WindowSide::PositionEight : Record::WindowSide::PositionOne;
}

void RecordWindow::chooseWindowSide(bool right)
{
    // On the plan as drawn, position 1 is on the right with the desk at the bottom.
    const bool positionOne = right == deskAtBottom_;
    // Written before refresh(), because the figures are counted by side(), which reads this
    // option. Right chosen with the desk at the top gives positionOne false and the option on.
    ctx_.writeOption(Key::OptMado, !positionOne);
    refresh();
}

void RecordWindow::refresh()
{
    figures_ = Record::FiguresOf(seatings_, roster_, side());
    const QString name = QFileInfo(rosterPath_).fileName();
    heading_->setText(
        figures_.seatings == 0
            ? QStringLiteral("名簿「%1」：まだ記録がありません。　結果を保存すると記録されます。").arg(name)
            : QStringLiteral("名簿「%1」：記録 %2 回（%3 ～ %4）")
                  .arg(name)
                  .arg(figures_.seatings)
                  .arg(figures_.first, figures_.last));
    fillTable();
    // fillTable() silences the table's signals, so the member's part has to be brought up to date
    // separately.
    showMember();
}

void RecordWindow::fillTable()
{
    const int keep = chosen_;
    const int column = table_->horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder order = table_->horizontalHeader()->sortIndicatorOrder();
    const QSignalBlocker block(table_);
    // With sorting on, setItem() could move the row at once, and the cells after it would land in
    // another member's row.
    table_->setSortingEnabled(false);
    const QList<QStringList> rows = Record::TableRows(figures_);
    table_->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < Record::ColumnCount; ++c) {
            QTableWidgetItem *item = Cell(rows[r][c], Record::NumericColumn(c));
            // The rows are still in roster order here, so r is the roster index.
            if (c == Record::Name)
                item->setData(Qt::UserRole, r);
            table_->setItem(r, c, item);
        }
    }
    table_->setSortingEnabled(true);
    if (column >= 0)
        table_->sortItems(column, order);
    // Sorting has moved the rows, so the chosen member is looked up by index; with keep at -1 none
    // matches and no row is set.
    for (int r = 0; r < table_->rowCount(); ++r)
        if (table_->item(r, Record::Name)->data(Qt::UserRole).toInt() == keep)
            table_->setCurrentCell(r, Record::Name);
}

void RecordWindow::sortBy(int column, bool descending)
{
    if (column < 0 || column >= Record::ColumnCount)
        return;
    table_->sortItems(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    // The indicator brings the list and the tick box into line and is what fillTable() reads for
    // the next sort.
    table_->horizontalHeader()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void RecordWindow::chooseMember(int member)
{
    // An index outside the roster becomes -1, since showMember() uses any other value unchecked.
    chosen_ = member >= 0 && member < roster_.size() ? member : -1;
    showMember();
}

void RecordWindow::showMember()
{
    const Record::MemberFigures *m = chosen_ >= 0 ? &figures_.members[chosen_] : nullptr;
    memberLabel_->setText(m ? QStringLiteral("「%1」の座った席").arg(Rules::MemberLabel(roster_[chosen_], roster_))
                            : QStringLiteral("表で人を選んで下さい"));
    // The colours are relative to this member's own most used seat, not to the class.
    int most = 0;
    if (m)
        for (int s = 1; s <= SeatPlan::SeatCount; ++s)
            most = std::max(most, m->seatCounts[s]);
    for (int s = 1; s <= SeatPlan::SeatCount; ++s) {
        const int count = m ? m->seatCounts[s] : 0;
        RecordHeatPlan::Desk &desk = plan_->desks[SeatPlan::ControlIndex(s)];
        // A zero is left unpainted on the desk but is still spoken and shown in the tip.
        desk.text = count > 0 ? QString::number(count) : QString();
        desk.colour = HeatColours[Record::HeatLevel(count, most)];
        const QString spoken = QStringLiteral("座席 %1：%2 回").arg(s).arg(count);
        desk.widget->setAccessibleName(spoken);
        desk.widget->setToolTip(QLatin1Char(' ') + spoken + QLatin1Char(' '));
    }
    plan_->update();
    for (int l = 0; l < Record::HeatLevels; ++l) {
        // With nobody chosen or nothing counted, only the first field has a text, 0 回, and the
        // rest stay blank.
        const QString text = most > 0 ? Record::HeatLevelText(l, most) : (l == 0 ? QStringLiteral("0 回") : QString());
        scale_[l]->setText(text);
        scale_[l]->setAccessibleName(text.isEmpty() ? QString() : QStringLiteral("色 %1：%2").arg(l).arg(text));
    }
    partners_->clear();
    if (m)
        for (const Record::PartnerCount &p : m->partnerCounts)
            partners_->addItem(
                QStringLiteral("%1　%2 回").arg(Rules::MemberLabel(roster_[p.member], roster_)).arg(p.count));
}

void RecordWindow::importResults()
{
    const Record::ImportOutcome out = Record::ImportFolder(rosterPath_, roster_, ctx_.programFolder);
    ctx_.dialogs.message(this, out.message, Record::RecordTitle(), out.ok ? MsgIcon::Information : MsgIcon::Error);
    // The list is replaced only after a successful import that took something; a failed outcome
    // need not hold a record, and copying it could empty the window.
    if (out.ok && out.import.taken > 0) {
        seatings_ = out.import.seatings;
        refresh();
    }
}

void RecordWindow::saveCsv()
{
    // completeBaseName() drops only the last ending: 3A.X.DAT offers 3A.Xの記録.CSV.
    FileChooser chooser{QStringLiteral("席替えの記録の保存"),
                        QStringLiteral("CSVﾌｧｲﾙ(*.CSV)|*.CSV|すべてのﾌｧｲﾙ(*.*)|*.*"), ctx_.chooserFolder(),
                        QFileInfo(rosterPath_).completeBaseName() + QStringLiteral("の記録.CSV")};
    const FileChoice choice = ctx_.dialogs.saveFile(this, chooser);
    if (choice.cancelled())
        return;
    QString path = choice.path;
    // Only a name without an ending gets .CSV; list.txt stays as typed.
    if (QFileInfo(choice.fileTitle).suffix().isEmpty())
        path += QStringLiteral(".CSV");
    QString why;
    if (!WriteWholeFile(path, Record::CsvBytes(figures_), &why)) {
        ctx_.dialogs.message(this,
                             QStringLiteral("ﾌｧｲﾙ「%1」に書き込めませんでした。　保存先を確認して下さい。　\n（%2）")
                                 .arg(QFileInfo(path).fileName(), why),
                             QStringLiteral("保存確認"), MsgIcon::Error);
        return;
    }
    ctx_.dialogs.message(this, QStringLiteral("席替えの記録を保存しました。　") + ctx_.savedFolderNote(path),
                         QStringLiteral("保存確認"), MsgIcon::Information);
}

void RecordWindow::printTable()
{
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(ctx_, printer);
    printer.setDocName(Record::RecordTitle());
    // A class of 56 is a long table: the page stands upright.
    printer.setPageOrientation(QPageLayout::Portrait);
    const QString offered = ctx_.chooserFolder() + QStringLiteral("/席替えの記録.pdf");
    // Only for PDF: a file name would turn a real printer's output into a file.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(offered);
    if (!ctx_.dialogs.printSetup(this, printer))
        return;
    const QString errorTitle = QStringLiteral("印刷エラー");
    // The offered file is the program's own choice: never through a link out of its folder.
    const bool mayWrite = printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName() != offered
                          || MayRewriteOwnFile(offered, ctx_.chooserFolder());
    QPainter painter;
    // mayWrite is tested first, so begin() does not open a file that may not be rewritten. That
    // check is asked only for a PDF under the unchanged offered name.
    if (!mayWrite || !painter.begin(&printer)) {
        ctx_.dialogs.message(this,
                             QStringLiteral(
                                 "印刷を開始できませんでした。　プリンタの状態と出力先を確認して下さい。　"),
                             errorTitle, MsgIcon::Error);
        return;
    }
    // Only the size of the printable area is used, in the printer's pixels; drawing starts at the
    // painter's own origin, 0, 0.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    Record::DrawTablePage(painter, QRectF(0, 0, page.width(), page.height()),
                          Record::PageHeading(QFileInfo(rosterPath_).fileName(), figures_), figures_);
    // end() finishes the job, so some failures show only here, after everything was drawn.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        ctx_.dialogs.message(this,
                             QStringLiteral(
                                 "印刷を完了できませんでした。　プリンタの状態と出力先を確認して下さい。　"),
                             errorTitle, MsgIcon::Error);
}
