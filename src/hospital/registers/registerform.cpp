#include "hospital/registers/registerform.h"

#include "common/form/keys/formworking.h"
#include "common/form/keys/controls.h"
#include "common/form/dialogs/perioddialog.h"
#include "core/numtext.h"
#include "db/database.h"
#include "hospital/registers/bill_register_export.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "platform/forms/wholefigure.h"

#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>

#include <utility>

namespace {

// The period the date-range dialog's boxes hold, as typed. Touching the dialog loads
// it unseen with its load dates when it is not open.
hospital::RegisterPeriod dialogPeriod()
{
    hospital::RegisterPeriod p;
    auto* dialog = qobject_cast<PeriodDialog*>(forms().get(QStringLiteral("FRMDT")));
    if (!dialog || !dialog->TXTDT2)
        return p;
    p.fromText = dialog->txtdt1->Text();
    p.toText = dialog->TXTDT2->Text();
    p.from = numtext::fromBoxText(p.fromText);
    p.to = numtext::fromBoxText(p.toText);
    return p;
}

} // namespace

RegisterForm::RegisterForm(const char* name, Config config)
    : Form(QString::fromLatin1(name), Kind::MdiChild), m_config(std::move(config))
{
    setWindowTitle(m_config.caption);
    const QFont heading = controls::sansSerif(9.75, true);
    LBLHD1 = controls::label(this, "LBLHD1", QString(), {0, 0, 15135, 375}, heading, QColor(0, 128, 0));
    LBLHD2 = controls::label(this, "LBLHD2", QString(), {0, 480, 15135, 375}, controls::sansSerif(8.25, true));
    LBLHD3 = controls::label(this, "LBLHD3", QString(), {0, 960, 15135, 375}, controls::sansSerif(8.25, true));
    for (QLabel* l : {LBLHD1, LBLHD2})
        l->setAlignment(Qt::AlignCenter);

    // The button writes the register's workbook, and says so: it prints no paper.
    Command1 = controls::button(this, "Command1", QStringLiteral("EXPORT TO EXCEL"), {2040, 7920, 2535, 375}, heading);
    Command1->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(255, 128, 0); }"));
    Command1->setAutoDefault(true);

    MF2 = new QTableWidget(this);
    MF2->setObjectName(QStringLiteral("MF2"));
    MF2->setGeometry(twips::rect(240, 1440, 17292, 5292));
    MF2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MF2->setSelectionMode(QAbstractItemView::SingleSelection);
    MF2->verticalHeader()->hide();
    MF2->setTabKeyNavigation(false);

    LBLDBTOT = controls::label(this, "LBLDBTOT", QString(), {9400, 7300, 1500, 375}, heading);
    LBLCBTOT = controls::label(this, "LBLCBTOT", QString(), {10700, 7300, 1500, 375}, heading);
    for (QLabel* l : {LBLDBTOT, LBLCBTOT})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    setTabOrder(Command1, MF2);
    setFocusProxy(Command1);
    closesOnEscape();

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    events::onEnter(MF2, [this] { gridKey(); });
}

hospital::RegisterPeriod RegisterForm::askedPeriod() const
{
    // A period handed over with the opening (the sale register's own dates) is the one
    // asked for; else the date dialog's.
    const HandOver& h = handOver();
    if (!h.from.isValid() || !h.to.isValid())
        return dialogPeriod();
    return {h.from, h.to, numtext::boxText(h.from), numtext::boxText(h.to)};
}

void RegisterForm::Form_Load()
{
    LBLHD1->setText(m_config.caption);
    showPeriod(askedPeriod());
    m_builtByLoad = true;
}

void RegisterForm::showPeriod(const hospital::RegisterPeriod& period)
{
    LBLHD2->setText(QStringLiteral("FROM ") + period.fromText + QStringLiteral(" TO ") + period.toText);
    showRegister(build(period), period);
}

void RegisterForm::Form_Shown()
{
    // Opened again, the window shows the register of the period asked for as the books
    // hold it now: a bill saved, changed or cancelled since it was last built is in it,
    // for the same period as for another.
    if (std::exchange(m_builtByLoad, false))
        return;
    showPeriod(askedPeriod());
}

void RegisterForm::Form_Activate()
{
    // Opened maximised, filling the main window's client area.
    if (m_maximised)
        return;
    if (QMdiSubWindow* sub = subWindow()) {
        m_maximised = true;
        sub->showMaximized();
    }
}

void RegisterForm::showRegister(const Result<hospital::BillRegister>& reg, const hospital::RegisterPeriod& period)
{
    if (!reg)
        MessageBox::show(QStringLiteral("THE REGISTER WAS NOT READ: ") + reg.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
    m_register = reg ? *reg : hospital::registerFrame(m_config.kind, period);

    const QList<QStringList> grid = hospital::registerGrid(m_register);
    MF2->setUpdatesEnabled(false);
    MF2->clear();
    MF2->setRowCount(0);
    MF2->setColumnCount(int(grid.first().size()));
    MF2->setHorizontalHeaderLabels(grid.first());
    MF2->setRowCount(int(grid.size()) - 1);
    const QColor fixedBack(224, 224, 224);
    // The heads, TOTAL and the bill totals after it hold money: shown in the one money
    // text, while the workbook takes the register's figures as numbers.
    const int firstMoney = 1 + int(m_register.fixedHeadings.size());
    QList<int> money;
    for (int c = firstMoney; c < MF2->columnCount(); ++c)
        money << c;
    wholefigure::marksMoneyColumns(MF2, money);
    for (int r = 1; r < grid.size(); ++r) {
        const QStringList& row = grid[r];
        for (int c = 0; c < row.size(); ++c) {
            if (row[c].isEmpty() && c > 0)
                continue;
            const std::optional<double> figure = c >= firstMoney ? numtext::number(row[c]) : std::nullopt;
            auto* item = new QTableWidgetItem(figure ? numtext::moneyText(*figure) : row[c]);
            if (figure)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 0)
                item->setBackground(fixedBack);
            MF2->setItem(r - 1, c, item);
        }
    }
    // A shown column is never narrower than its heading, a head's column too.
    const QFontMetrics heads(MF2->horizontalHeader()->font());
    // A money column is as wide as its longest figure too: every figure shows whole.
    QHash<int, QString> longest;
    for (int r = 0; r < MF2->rowCount(); ++r)
        for (const int c : money)
            if (const QTableWidgetItem* item = MF2->item(r, c); item && item->text().size() > longest.value(c).size())
                longest.insert(c, item->text());
    for (int c = 0; c < MF2->columnCount(); ++c) {
        const QTableWidgetItem* head = MF2->horizontalHeaderItem(c);
        const bool configured = c < m_config.widths.size();
        const bool shown = !configured || m_config.widths[c] > 0;
        int least = shown && head ? heads.horizontalAdvance(head->text()) + 10 : 0;
        if (shown && longest.contains(c))
            least = std::max(least, MF2->fontMetrics().horizontalAdvance(longest.value(c)) + 10);
        MF2->setColumnWidth(c, std::max(configured ? twips::toPixels(m_config.widths[c]) : MF2->columnWidth(c), least));
    }
    MF2->setCurrentCell(0, 1);
    MF2->setUpdatesEnabled(true);
}

Result<hospital::BillRegister> RegisterForm::build(const hospital::RegisterPeriod& period)
{
    // The heads and the bills are read in one unit of work, so they agree.
    db::Tx tx(db::data());
    if (!tx.ok())
        return tx.status();
    auto reg = m_config.query(tx, working(*this).YearCode, period);
    if (!reg)
        return reg;
    if (Status s = tx.commit(); !s)
        return s;
    return reg;
}

void RegisterForm::gridKey()
{
    const int row = MF2->currentRow();
    // Only a bill row holds a bill: the blank, TOTAL and END rows open nothing.
    if (row < 0 || row >= m_register.bills.size())
        return;
    const qint64 billNo = m_register.bills[row].deleted ? 0 : m_register.bills[row].billNo;
    if (billNo <= 0)
        return;
    const HandOver handOver{.number = billNo, .fromList = m_config.openedFromList};
    Form* target = forms().get(m_config.billForm, handOver);
    if (!target)
        return;
    if (auto* box = target->findChild<QLineEdit*>(QStringLiteral("TXTKOT")))
        box->setText(QString::number(billNo));
    forms().show(m_config.billForm, handOver);
}

void RegisterForm::Command1_Click()
{
    const auto written = hospital::exportRegister(m_register, working(*this).CompName);
    if (!written)
        MessageBox::show(written.error(), MessageBox::OkOnly, MessageBox::Exclamation);
}
