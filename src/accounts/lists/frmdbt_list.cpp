/*
 * Shows the debtors' balances and sends a message to the ticked ones, and supplies the grid layout
 * and placing that the creditor list reuses. Form_Load keeps the read list in m_list, and both the
 * grid and the tick list are filled from it. Command1_Click turns the ticks back into row numbers
 * of m_list and hands them to debtorsms::sendAll with the message text. Row order in m_list and
 * entry order in List1 therefore have to stay the same for as long as the form is open.
 */
#include "accounts/lists/frmdbt_list.h"

#include "common/form/keys/colours.h"
#include "accounts/lists/debtor_sms.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/reportform/reportgrid.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using colours::White;

} // namespace

ReportGrid* FRMDBT_LIST::partyGrid(QWidget* parent, const QRectF& twips)
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    ReportGrid::Options o;
    // The five columns follow the cell order of a PartyList row: name, mobile, amount, side and
    // one more. A column added or moved here needs the same change in party_balances and its
    // Column enum.
    o.columns = {{QStringLiteral("NAME"), 4000},
                 {QStringLiteral("MOBILE NO"), 2000},
                 {QStringLiteral("AMOUNT"), 1500, right},
                 {QStringLiteral("Dr./Cr."), 1000},
                 {QString(), 2000}};
    o.lineNumberTwips = 600;
    // Only shown: no letter search, no Enter, and no cell painted under the cursor.
    o.searchColumn = -1;
    o.current = White;
    auto* grid = new ReportGrid(parent, o);
    grid->setObjectName(QStringLiteral("MF3"));
    grid->setGeometry(twips::rect(twips.left(), twips.top(), twips.width(), twips.height()));
    return grid;
}

void FRMDBT_LIST::placePartyList(Form* form) { form->setTwipsGeometry(200, 100, 20500, 11000); }

FRMDBT_LIST::FRMDBT_LIST() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("SUNDRY DEBTOR LIST"));
    const QFont font = controls::sansSerif(9.75, true);
    controls::label(this, "Label1", QStringLiteral("MESSAGE"), {120, 180, 1200, 300}, font);
    TXT_MSG = controls::box(this, "TXT_MSG", {1350, 120, 8400, 405}, controls::sansSerif(9.75));
    cellreader::marksText(TXT_MSG, cellreader::Plain::Text);
    controls::label(this, "Label2", QStringLiteral("LANGWAGE"), {9950, 180, 1400, 300}, font);
    TXT_FNT = controls::box(this, "TXT_FNT", {11400, 120, 1600, 405}, controls::sansSerif(9.75));
    cellreader::marksText(TXT_FNT, cellreader::Plain::Choice);
    FN_LIST = controls::list(this, "FN_LIST", {11400, 540, 1600, 700}, controls::sansSerif(9.75));
    Command3 = controls::button(this, "Command3", QStringLiteral("CLEAR MESSAGE BOX"), {13200, 120, 2800, 405}, font);
    Command4 = controls::button(this, "Command4", QStringLiteral("SELECT ALL"), {16200, 120, 1600, 405}, font);
    List1 = controls::list(this, "List1", {240, 720, 3600, 9600}, controls::sansSerif(9.75));
    MF3 = partyGrid(this, {3960, 720, 11700, 9600});
    Command1 = controls::button(this, "Command1", QStringLiteral("SEND"), {15800, 720, 1500, 495}, font);
    // The choice list reaches from 540 down to 1240 twips while the grid starts at 720 and was
    // created later, so without raising it the grid would cover its lower part.
    FN_LIST->raise();
    FN_LIST->hide();

    // Each call puts its second widget straight after its first, so the calls have to run in chain
    // order, from Command4 through to MF3.
    setTabOrder(Command4, List1);
    setTabOrder(List1, TXT_FNT);
    setTabOrder(TXT_FNT, Command3);
    setTabOrder(Command3, TXT_MSG);
    setTabOrder(TXT_MSG, Command1);
    setTabOrder(Command1, MF3);
    for (QWidget* w : {static_cast<QWidget*>(TXT_MSG), static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command3)})
        events::focusColours(w);
    wireKeys();
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] {
        TXT_MSG->clear();
        TXT_MSG->setFocus(Qt::OtherFocusReason);
    });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

void FRMDBT_LIST::wireKeys()
{
    for (QPushButton* b : {Command1, Command3, Command4})
        events::enterClicks(b);
    events::onEnter(TXT_MSG, [this] { Command1->setFocus(Qt::OtherFocusReason); });
    events::onKeyPress(TXT_MSG, [this](QKeyEvent*) {
        events::setBackColor(TXT_MSG, White);
        return false;
    });
    events::onEnter(TXT_FNT, [this] { TXT_FNTEnter(); });
    events::onEnter(FN_LIST, [this] {
        // With no current entry the language box keeps its text. The choice only fills the box;
        // since focus returns there, the next Enter runs TXT_FNTEnter, which applies the font.
        if (QListWidgetItem* chosen = FN_LIST->currentItem())
            TXT_FNT->setText(chosen->text());
        FN_LIST->hide();
        TXT_FNT->setFocus(Qt::OtherFocusReason);
    });
}

void FRMDBT_LIST::Form_Load()
{
    // Setting the text does not touch the message font; that waits for Enter in this box.
    TXT_FNT->setText(QStringLiteral("ENGLISH"));
    FN_LIST->addItems({QStringLiteral("ENGLISH"), QStringLiteral("HINDI")});
    FN_LIST->hide();
    TXT_MSG->setText(DefaultMessage);

    const auto read = partybalances::partyList(db::data(), working(*this).YearCode, partybalances::Party::Debtors);
    if (!read) {
        MessageBox::show(QStringLiteral("THE DEBTORS WERE NOT READ: ") + read.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        // An empty list has listed at 0, so no names are added below, and SEND then ends at "NO
        // DEBTOR SELECTED".
        m_list = {};
    } else {
        m_list = *read;
    }
    MF3->setTable(m_list.table);
    // Only the first listed rows get an entry. With three debtors owing and one owed back the
    // table has eight rows (three, one, two blank, TOTAL and END), but List1 has three entries, so
    // no message can be aimed at the other five.
    for (int i = 0; i < m_list.listed; ++i) {
        auto* entry = new QListWidgetItem(m_list.table.text(i, partybalances::NameColumn), List1);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only for an item whose check state has been set, so the unticked
        // state is set explicitly.
        entry->setCheckState(Qt::Unchecked);
    }
    Command4->setFocus(Qt::OtherFocusReason);
}

void FRMDBT_LIST::Form_Activate() { placePartyList(this); }

void FRMDBT_LIST::TXT_FNTEnter()
{
    // Enter on an emptied box is what opens the choices, with the first one, ENGLISH, preselected.
    if (TXT_FNT->text().isEmpty()) {
        FN_LIST->setCurrentRow(0);
        FN_LIST->show();
        return;
    }
    // Only the font changes; the message goes out as typed, in either language.
    QFont f = TXT_MSG->font();
    // The comparison is exact and case-sensitive: any other non-empty text selects KUNDLI, not
    // just HINDI.
    f.setFamily(TXT_FNT->text() == QLatin1String("ENGLISH") ? QStringLiteral("TIMES NEW ROMAN")
                                                             : QStringLiteral("KUNDLI"));
    TXT_MSG->setFont(f);
    TXT_MSG->setFocus(Qt::OtherFocusReason);
}

void FRMDBT_LIST::Command4_Click()
{
    // Every entry is inverted on its own. After loading, when all are unticked, one click ticks
    // them all and the next clears them; an entry ticked by hand beforehand becomes unticked.
    for (int i = 0; i < List1->count(); ++i) {
        QListWidgetItem* entry = List1->item(i);
        entry->setCheckState(entry->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void FRMDBT_LIST::Command1_Click()
{
    // The collected entry numbers serve directly as row numbers in m_list, in ascending order.
    QList<int> ticked;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->checkState() == Qt::Checked)
            ticked << i;
    if (ticked.isEmpty()) {
        MessageBox::show(QStringLiteral("NO DEBTOR SELECTED"));
        return;
    }
    // Qt keeps override cursors on a stack, so this call needs exactly one restore. It comes
    // before the message boxes, which then appear with the normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const debtorsms::Sending sending = debtorsms::sendAll(m_list, ticked, TXT_MSG->text());
    QApplication::restoreOverrideCursor();
    // Success is said only when every ticked debtor's message went; a failure names the
    // answer that stopped the run.
    if (sending.failure)
        MessageBox::show(sending.failure->message(), MessageBox::OkOnly, MessageBox::Critical);
    else
        MessageBox::show(QLatin1String(sms::SentMessage));
}
