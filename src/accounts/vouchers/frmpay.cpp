#include "accounts/vouchers/frmpay.h"

#include "common/form/keys/colours.h"
#include "accounts/master/account_store.h"
#include "accounts/master/frmacn.h"
#include "accounts/vouchers/voucher_load.h"
#include "accounts/vouchers/voucher_print.h"
#include "accounts/vouchers/voucher_store.h"
#include "common/document/billnumber.h"
#include "common/form/checks/datecheck.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/printout/textprintout.h"
#include "common/printout/textprintoutview.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "platform/forms/wholefigure.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "users/rights.h"

#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <utility>

namespace {

using colours::Focus;

bool printable(const QString& text) { return !text.isEmpty() && text.at(0).isPrint(); }

// The unpaid-bills grid: captions and serial numbers in 16 rows.
constexpr int BillRows = 16;

} // namespace

VoucherForm::VoucherForm(const char* name, const accounts::VoucherKind& kind, const Look& look, Form::Kind window)
    : Form(QString::fromLatin1(name), window), m_policy(accounts::entryPolicy(kind)), m_kind(kind), m_look(look)
{
    setWindowTitle(kind.caption);
    setBackColor(m_look.back);
    Label1 = controls::label(this, "Label1", QStringLiteral("SERIAL  NO"), {120, 0, 1335, 375});
    TXTKOT = controls::box(this, "TXTKOT", {1560, 0, 1335, 375});
    cellreader::marksText(TXTKOT, cellreader::Plain::Code);
    Label2 = controls::label(this, "Label2", QStringLiteral("Date"), {3960, 0, 1215, 375});
    txtdt = controls::dateBox(this, "txtdt", {5400, 0, 1575, 375}, QFont());
    LBLDRTOT = controls::label(this, "LBLDRTOT", QStringLiteral("DR"), {5200, 5400, 1215, 375});
    LBLCRTOT = controls::label(this, "LBLCRTOT", QStringLiteral("CR"), {6500, 5400, 1215, 375});
    // The grid's key to take a line off, named as on the bills.
    controls::label(this, "LBLF7", QStringLiteral("PRESS F7 TO DELETE A LINE"), {240, 5400, 4000, 300});
    buildGrid();
    buildButtons();
    events::focusColours(TXTKOT);
    // Open to every user, unless the kind keeps it for those who may delete.
    m_cancel.may = [this] { return accounts::mayCancelVoucher(m_kind, db::data(), working(*this).UserName); };
    m_cancel.notAuthorised = accounts::VoucherNotAuthorised;
    m_cancel.right = rights::Step::CancelVoucher;
    m_cancel.notDone = QStringLiteral("THE %1 WAS NOT CANCELLED: ").arg(m_kind.title);
    m_cancel.question = m_kind.cancelQuestion.contains(QStringLiteral("%1"))
                            ? m_kind.cancelQuestion
                            : m_kind.cancelQuestion + QStringLiteral(" NO. %1");
    m_cancel.act = [this](db::Tx& tx, qint64 no) {
        const Working& a = working(*this);
        return accounts::cancelVoucher(tx, m_kind, a.YearCode, no, db::data(), a.UserName);
    };
    m_cancel.after = [this] {
        const qint64 no = shown().actsOn();
        sayDone(m_kind.cancelledMessage, no);
        afterCancel(no);
    };
    // Esc as the policy says; Enter moves on.
    events::onEscape({TXTKOT, txtdt}, [this] { ES_CALL2(); });
    events::onEnter(txtdt, [this] {
        if (!datecheck::impossibleRefused(txtdt))
            return;
        if (m_afterDate) {
            m_afterDate->setFocus(Qt::OtherFocusReason);
            return;
        }
        MF2->moveTo(0, DC);
        MF2->setFocus(Qt::OtherFocusReason);
    });
    events::onLostFocusCheck(txtdt, [this] {
        if (m_policy.dateInYear)
            return dateLeft();
        events::setBackColor(txtdt, QColor(255, 255, 255));
        return true;
    });
}

FRMPAY::FRMPAY() : VoucherForm(Name, accounts::paymentVoucher()) { open<accounts::Voucher>(voucherHooks()); }

// The payment, journal, contra and receipt vouchers alike.
DocumentFlow::Hooks VoucherForm::sharedHooks()
{
    DocumentFlow::Hooks h;
    h.what = m_kind.title;
    h.unknownNumber = DocumentFlow::UnknownNumber::NewDocument;
    h.storeNamesFailures = true;
    // Enter on the voucher's own number reads it again; on a blank box it empties the
    // screen for a new voucher.
    h.enterRereads = true;
    h.blankIsNew = true;
    h.texts.loadOverUnsaved =
        QStringLiteral("THE VOUCHER ON THE SCREEN IS NOT SAVED. CLEAR IT AND OPEN %1 NO. %2 ?").arg(m_kind.title, "%1");
    h.texts.quitQuestion = QStringLiteral("THE VOUCHER ON THE SCREEN IS NOT SAVED. LEAVE IT?");
    h.texts.notStoredOverUnsaved = accounts::noVoucherText(m_kind);
    // The question names the number, where the kind's text has no place for it at its end.
    h.texts.deleteQuestion = m_kind.deleteQuestion.contains(QStringLiteral("%1"))
                                 ? m_kind.deleteQuestion
                                 : m_kind.deleteQuestion + QStringLiteral(" NO. %1");
    h.texts.notAuthorised = accounts::VoucherNotAuthorised;
    // A serial number typed that is not the next is asked about before a voucher takes
    // it: every later voucher's number follows the highest stored.
    h.nextNumber = [this] { return nextNumber(); };
    h.stored = [this](qint64 no) { return storedUnder(no); };
    h.load = [this](qint64 no) { return loadStored(no); };
    h.storedMark = [this](qint64 no) {
        return docguard::storedMark(db::data(), accounts::voucherGuardKind(m_kind, working(*this).YearCode), no);
    };
    h.unsaved = [this] { return sheet().lines != m_clean; };
    // After a refused save the keyboard is back on the cell the refusal names.
    h.notSaved = [this](const Status& s) {
        if (const auto at = accounts::refusedCell(s.reason())) {
            MF2->moveTo(at->line, int(at->cell));
            MF2->setFocus(Qt::OtherFocusReason);
        }
    };
    h.clear = [this] { CLEAR_FIELDS2(); };
    h.numberDone = [this] { txtdt->setFocus(Qt::OtherFocusReason); };
    h.dateBox = txtdt;
    h.showDate = [this](const QDate& day) { txtdt->setDate(day); };
    h.mayDelete = [this] { return accounts::mayDeleteVoucher(db::data(), working(*this).UserName); };
    h.deleteRight = rights::Step::DeleteVoucher;
    h.deleteNamed = [this](qint64 no) {
        return accounts::storedVoucherNamed(db::data(), m_kind, working(*this).YearCode, no);
    };
    h.remove = [this](db::Tx& tx, qint64 no) {
        const Working& a = working(*this);
        return accounts::deleteVoucher(tx, m_kind, a.YearCode, no, db::data(), a.UserName);
    };
    h.removed = [this] {
        const qint64 no = shown().actsOn();
        sayDone(m_kind.deletedMessage, no);
        afterRemove();
    };
    return h;
}

DocumentScreen<accounts::Voucher>::Hooks VoucherForm::voucherHooks()
{
    DocumentScreen<accounts::Voucher>::Hooks h(sharedHooks());
    h.gather = [this]() -> Result<accounts::Voucher> { return accounts::readVoucher(m_kind, sheet()); };
    h.save = [this](db::Tx& tx, const accounts::Voucher& v, billnumber::LoadedFrom from) -> Result<qint64> {
        const Working& a = working(*this);
        const auto saved = accounts::saveVoucher(tx, m_kind, {a.YearCode, a.YearStart, a.YearEnd}, v, from);
        if (!saved)
            return saved.status();
        return saved->number;
    };
    h.saved = [this](qint64 no, const accounts::Voucher& v) { saved(no, v); };
    return h;
}

void VoucherForm::buildGrid()
{
    EntryGrid::Options o = EntryGrid::Options::fixedLines(Lines);
    o.left = m_look.cellLeft;
    o.paintsWithFocus = m_look.cursorWithFocus;
    o.startColumn = m_look.startColumn;
    // The receipt grid works its totals out only where its rules say (amounts, the end of
    // a line, a delete, a reload); the others after every cell.
    o.totals = [this] {
        if (m_policy.proposes)
            TOTCAL();
    };
    o.editorEscape = [this](int, int) {
        ES_CALL2();
        return true;
    };
    o.editorEnter = [this](int row, int column) { return editorEnter(row, column); };
    o.editorKey = [this](QKeyEvent* e, int row, int column) { return editorKey(e, row, column); };
    o.rowDone = [this](int row) { lineDone(row); };
    o.keys = {{Qt::Key_F2, [this] { F2(); }}, {Qt::Key_F7, [this] { ROWDEL(); }},
              {Qt::Key_F3, [this] { openAccountMasterForKind(); }}};
    o.escape = [this] { ES_CALL2(); };
    // A cell takes printable characters only: what it shows is what is stored.
    // Backspace on a cell opens it without its last character.
    auto typable = [this](const QString& text) {
        if (text != QStringLiteral("\b"))
            return printable(text);
        QString held = MF2->text(MF2->currentRow(), MF2->currentColumn());
        held.chop(1);
        MF2->openEditor(held);
        return false;
    };
    auto column = [typable](const QString& title, int width, EntryGrid::Kind kind = EntryGrid::Kind::Text) {
        return EntryGrid::Column{.title = title, .kind = kind, .widthTwips = width,
                                 .typing = [typable](int, const QString& text) { return typable(text); }};
    };
    const auto& w = m_look.columns;
    EntryGrid::Column side = column(QStringLiteral("D/C"), w[0]);
    side.typing = [this](int row, const QString& text) { return sideTyped(row, text); };
    side.committed = [this](int row) {
        sideCommitted(row);
        return true;
    };
    // Enter on the side cell settles the side as it stands; on the empty line after a
    // balanced voucher it goes on to SAVE.
    side.gridEnter = [this](int row) {
        if (entryEnded(row))
            return true;
        m_sideLetter = MF2->text(row, DC);
        return false;
    };
    EntryGrid::Column account = column(QStringLiteral("ACCOUNT"), w[1]);
    account.typing = [this](int, const QString& text) { return accountTyped(text); };
    account.gridEnter = [this](int row) { return accountEnter(row); };
    // Enter in the narration goes on to the clearing date, where the policy says so, and
    // Enter there to the next line; otherwise the narration's Enter goes to the next line
    // and the column (the account's group) is reached only by moving the cursor there.
    EntryGrid::Column narration = column(QStringLiteral("NARRATION"), w[5]);
    // A narration typed and left by F2 or a click on SAVE is the line's own, never the
    // one carried down from the line above.
    narration.writtenWhenLeft = true;
    if (!m_policy.narrationEnterToClearing)
        narration.enterTo = CLEARING + 1;
    // Enter on the grid in an amount or the reference works the totals out again.
    auto totalled = [&](EntryGrid::Column c) {
        c.gridEnter = [this](int) {
            if (m_policy.proposes)
                TOTCAL();
            return false;
        };
        return c;
    };
    // An amount cell is the grid's number cell: a key typed on it replaces the figure it
    // shows, and Backspace empties it, a proposal or a typed amount alike.
    auto amount = [&](const QString& title, int width) {
        EntryGrid::Column c = totalled(column(title, width, EntryGrid::Kind::Number));
        c.typing = [this](int row, const QString& text) {
            if (!printable(text)) {
                m_proposal.reset();
                return text == QStringLiteral("\b");
            }
            if (m_proposal != std::pair{row, MF2->currentColumn()})
                return true;
            m_proposal.reset();
            MF2->openEditor(text);
            return false;
        };
        return c;
    };
    EntryGrid::Column credit = amount(QStringLiteral("CREDIT (Rs.)"), w[3]);
    // Without a reference column Enter goes from the credit on to the narration.
    if (!m_policy.proposes)
        credit.enterTo = NARRATION;
    // Where the lines keep a clearing date the column is a date cell: an impossible date,
    // and one before the voucher's own (no cheque clears before it is paid), is refused
    // at the cell, the cell keeping what it held.
    EntryGrid::Column clearing = column(QStringLiteral("CLEARING DT."), w[6]);
    if (m_kind.storesClearingDate) {
        clearing.kind = EntryGrid::Kind::Date;
        clearing.accepts = [this](int, const QString& text) {
            if (text.trimmed().isEmpty())
                return true;
            const QDate date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
            if (!date.isValid()) {
                MessageBox::show(QStringLiteral("CLEARING DT. \"%1\" IS NOT A DATE").arg(text));
                return false;
            }
            const QDate voucherDate = txtdt->date();
            if (voucherDate.isValid() && date < voucherDate) {
                MessageBox::show(accounts::clearingBeforeVoucher(QStringLiteral("CLEARING DT."), date, voucherDate));
                return false;
            }
            return true;
        };
    }
    EntryGrid::Column reference = totalled(column(m_kind.referenceHeading, w[4]));
    // A payment's VOUCHER / BILL NO is the number of the purchase bill the line pays: a
    // number cell, so a key typed on it replaces the number it holds ("5" over "99" is
    // bill 5, never 995), and any way out of its editor writes what it reads. A text that
    // is no bill number is refused with the rule of what the cell holds; the cell shows
    // the number as the store keeps it.
    if (m_kind.lines == accounts::VoucherKind::Lines::Payment) {
        reference.kind = EntryGrid::Kind::Number;
        reference.accepts = [this](int, const QString& text) {
            if (accounts::billReference(text))
                return true;
            MessageBox::show(accounts::billReferenceRefusal(MF2->column(REFERENCE).title, text));
            return false;
        };
        reference.committed = [this](int row) {
            // The cell holds what accepts took: it is written as the number it reads.
            if (const auto bill = accounts::billReference(MF2->text(row, REFERENCE)))
                MF2->setText(row, REFERENCE, accounts::billReferenceText(*bill));
            return true;
        };
    }
    MF2 = new EntryGrid(this,
                        {side, account, amount(QStringLiteral("DEBIT (Rs.)"), w[2]), credit, reference, narration,
                         clearing},
                        o);
    MF2->setObjectName(QStringLiteral("MF2"));
    connect(MF2, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int previousRow, int) { cellEntered(row, column, previousRow); });
    MF2->setGeometry(twips::rect(240, 1320, m_look.gridWidth, 3975));
    QString sheet;
    if (m_look.cells.isValid())
        sheet += QStringLiteral("QTableWidget { background-color: %1; }").arg(m_look.cells.name());
    if (m_look.gridLines.isValid())
        sheet += QStringLiteral("QTableWidget { gridline-color: %1; }").arg(m_look.gridLines.name());
    if (m_look.fixedCells.isValid())
        sheet += QStringLiteral("QHeaderView::section { background-color: %1; }").arg(m_look.fixedCells.name());
    if (!sheet.isEmpty())
        MF2->setStyleSheet(sheet);
    MF2->editor()->setObjectName(QStringLiteral("Text2"));
    events::setBackColor(MF2->editor(), Focus);

    List1 = controls::list(this, "List1", {8760, 1320, 2415, 2940}, QFont());
    List1->hide();
    events::onKeyPress(List1, [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_F3 && m_policy.accountMasterOffGrid) {
            openAccountMasterForKind();
            return true;
        }
        return false;
    });
    events::onEnter(List1, [this] { pickAccount(true); });

    MF3 = new QTableWidget(BillRows - 1, 5, this);
    MF3->setObjectName(QStringLiteral("MF3"));
    MF3->setGeometry(twips::rect(12840, 1080, 6900, 3900));
    MF3->setHorizontalHeaderLabels({QStringLiteral("SL"), QStringLiteral("DATE"), QStringLiteral("BILL NO"),
                                    QStringLiteral("BILL AMOUNT"), QStringLiteral("DUES")});
    MF3->verticalHeader()->hide();
    MF3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {500, 1200, 1200, 2000, 2000};
    for (int c = 0; c < 5; ++c)
        MF3->setColumnWidth(c, twips::toPixels(widths[c]));
    MF3->hide();
}

void VoucherForm::buildButtons()
{
    auto button = [this](const char* name, const QString& caption, double left, auto action) {
        QPushButton* b = controls::button(this, name, caption, {left, 6120, 975, 495});
        // Enter presses the button that has the focus (SAVE after F2).
        b->setAutoDefault(true);
        const bool deleteOrCancel = caption == QStringLiteral("DELETE") || caption == QStringLiteral("CANCEL");
        if (m_look.deleteAndCancelColoured || !deleteOrCancel)
            events::focusColours(b, m_look.buttonFocus, m_look.buttonLeft);
        connect(b, &QPushButton::clicked, this, action);
        // Esc asks before quitting; Enter clicks the button, as on every screen.
        events::onEscape(b, [this] { ES_CALL2(); });
        events::enterClicks(b);
        return b;
    };
    Command1 = button("Command1", QStringLiteral("SAVE"), 1560, [this] { SAVE(); });
    Command3 = button("Command3", QStringLiteral("QUIT"), 2640, [this] {
        if (m_doc->mayQuit())
            Unload();
    });
    Command7 = button("Command7", QStringLiteral("DELETE"), 3600, [this] { Command7_Click(); });
    Command8 = button("Command8", QStringLiteral("CANCEL"), 4680, [this] { Command8_Click(); });
    Command9 = button("Command9", QStringLiteral("REPRINT"), 5760, [this] { PRT(); });
}

void VoucherForm::Form_Load()
{
    fillAccountList();
    // A list or a ledger that opens a stored voucher writes its number into the box;
    // any other opening's number is the new voucher's proposal.
    m_handed = handOver().fromList ? 0 : handOver().number;
    BILLGEON();
    m_clean = sheet().lines;
    TXTKOT->setFocus(Qt::OtherFocusReason);
}

void VoucherForm::Form_Activate()
{
    // Opened for a stored voucher: a list or a ledger writes its number into the box
    // after the load, and the voucher is shown when the form comes to the front, once.
    m_doc->takeHandOver();
    setTwipsGeometry(1, 1, m_look.width, 9000);
    List1->hide();
    setBackColor(m_look.back);
}

accounts::VoucherSheet VoucherForm::sheet() const
{
    accounts::VoucherSheet v;
    v.number = cellreader::readText(TXTKOT);
    v.date = numtext::fromBoxText(txtdt->Text());
    for (const QStringList& row : MF2->rows())
        v.lines.append({row.value(DC), row.value(ACCOUNT), row.value(DEBIT), row.value(CREDIT), row.value(REFERENCE),
                        row.value(NARRATION), row.value(CLEARING)});
    return v;
}

void VoucherForm::setLines(const QList<accounts::VoucherCells>& lines)
{
    EntryGrid::Rows rows;
    for (const accounts::VoucherCells& l : lines)
        rows.append({l.side, l.account, l.debit, l.credit, l.reference, l.narration, l.clearing});
    MF2->setRows(rows);
    m_proposal.reset();
    TOTCAL();
}

// The totals cover every line the save stores. The first credit line's account and
// narration are the program's for the saves; a run without a credit line leaves the
// narration of the run before.
void VoucherForm::TOTCAL()
{
    // A cell that reads no amount (the older grid takes any text as typed) leaves the
    // totals as they stood: no total is worked out over it, and the save refuses it in
    // words (amountRefusal).
    const Result<QList<accounts::VoucherLine>> shown = accounts::linesShown(sheet().lines);
    if (!shown)
        return;
    QList<accounts::VoucherLine> lines = *shown;
    if (m_policy.oneDebitAccount) {
        // Every line that names an account counts; each debit line of another account than
        // the first one's is named once per run, and the save refuses the voucher.
        lines = accounts::namedLines(lines);
        for (int i = accounts::otherDebitLines(lines); i > 0; --i)
            MessageBox::show(accounts::ReceiptVoucherOneDebit);
    }
    if (m_policy.oneCreditAccount && accounts::creditAccounts(accounts::storedLines(lines)).size() > 1) {
        MessageBox::show(accounts::OneCreditAccount);
        MF2->setFocus(Qt::OtherFocusReason);
    }
    const accounts::VoucherWalk w = accounts::walkVoucher(lines, m_repeats);
    m_totals = w.totals;
    wholefigure::money(LBLDRTOT, w.totals.debit);
    wholefigure::money(LBLCRTOT, w.totals.credit);
}

Result<qint64> VoucherForm::nextNumber(qint64 handed) const
{
    db::Tx tx(db::data());
    if (!tx.ok())
        return tx.status();
    return billnumber::BILLGEON(tx, billnumber::yearSeries(working(*this).YearCode, m_kind.table), handed);
}

void VoucherForm::BILLGEON()
{
    // A number handed over is proposed once; the next proposal is a new one.
    const Result<qint64> no = nextNumber(std::exchange(m_handed, 0));
    MF3->hide();
    m_doc->showNew(no ? *no : 1);
}

// The print is made from the voucher as saved, under the number it took; the screen
// then clears for the next voucher.
void VoucherForm::saved(qint64 no, const accounts::Voucher& v)
{
    if (!m_kind.printQuestion.isEmpty()
        && MessageBox::show(m_kind.printQuestion, MessageBox::YesNo, MessageBox::Question) == MessageBox::Yes) {
        const accounts::VoucherTotals t = accounts::voucherTotals(v);
        printText(QString::number(no), v.lines, numtext::boxText(v.date), numtext::plainNumber(t.debit.rupees()),
                  numtext::plainNumber(t.credit.rupees()));
    }
    CLEAR_FIELDS();
    BILLGEON();
    txtdt->setFocus(Qt::OtherFocusReason);
}

void VoucherForm::CLEAR_FIELDS()
{
    m_doc->put(QStringLiteral("0"));
    CLEAR_FIELDS2();
}

// The lines and their totals go, each line whole: the groups or clearing dates of the
// lines before, and where the cursor stood on them, are no part of the next voucher.
void VoucherForm::CLEAR_FIELDS2()
{
    MF2->clearRows();
    m_clean = sheet().lines;
    m_proposal.reset();
    // A new voucher carries nothing of the one before; the total labels show their
    // captions again, as on a fresh screen.
    m_totals = {};
    wholefigure::caption(LBLDRTOT, QStringLiteral("DR"));
    wholefigure::caption(LBLCRTOT, QStringLiteral("CR"));
    m_repeats = {};
}

void VoucherForm::ES_CALL2()
{
    // An open account list closes alone, whatever the kind, the cursor back on its cell:
    // the kind's own Esc acts on the next press. The letters typed go with the editor,
    // so the cell holds what it shows and the next letter starts a new search.
    if (List1->isVisible()) {
        const int row = std::max(0, MF2->currentRow());
        const int column = MF2->currentColumn();
        List1->hide();
        m_search.reset(true);
        MF2->closeEditor();
        MF2->setFocus(Qt::OtherFocusReason);
        if (column >= 0)
            MF2->moveTo(row, column);
        return;
    }
    using Escape = accounts::VoucherEntryPolicy::Escape;
    switch (m_policy.escape) {
    case Escape::AsksQuit:
    case Escape::ClosesList:
        // Esc leaves the voucher as its QUIT does, asking only over typed work.
        askQuit();
        return;
    case Escape::Nothing:
        return;
    }
}

void VoucherForm::askQuit()
{
    if (List1->isVisible()) {
        List1->hide();
        MF2->setFocus(Qt::OtherFocusReason);
    }
    // Asked only over typed work: a screen with nothing typed closes at once.
    if (!m_doc->mayQuit(QStringLiteral("DO WANT TO QUIT ")))
        return;
    Unload();
}

// The screen as it stands, each amount as its cell reads.
void VoucherForm::PRT()
{
    // The print writes its totals as the saved voucher's print does, not as the labels show them.
    const Result<QList<accounts::VoucherLine>> shown = accounts::linesShown(sheet().lines);
    if (!shown) {
        MessageBox::show(shown.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    printText(TXTKOT->text(), *shown, txtdt->Text(),
              numtext::plainNumber(m_totals.debit.rupees()), numtext::plainNumber(m_totals.credit.rupees()));
}

void VoucherForm::printText(const QString& number, const QList<accounts::VoucherLine>& lines, const QString& date,
                            const QString& debitTotal, const QString& creditTotal)
{
    accounts::VoucherPrint p;
    p.company = working(*this).CompName;
    p.title = m_kind.title;
    p.numberWords = m_kind.numberWords;
    p.number = number;
    p.date = date;
    for (int c = DC; c <= NARRATION; ++c)
        p.headings << MF2->column(c).title;
    p.lines = lines;
    p.debitTotal = debitTotal;
    p.creditTotal = creditTotal;
    p.narrationAsWideAsAccounts = m_kind.narrationAsWideAsAccounts;
    const auto written = textprintout::write(accounts::voucherPrintout(p));
    if (!written) {
        MessageBox::show(written.error());
        return;
    }
    openTextPrintout(*written);
}

void VoucherForm::DUES_FILL()
{
    MF3->clearContents();
    for (int r = 0; r < MF3->rowCount(); ++r)
        MF3->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
    const auto bills = accounts::unpaidBills(db::data(), working(*this).YearCode, m_party);
    if (!bills || bills->isEmpty()) {
        MF3->hide();
        return;
    }
    // Past the rows the grid has, it grows: every unpaid bill is listed.
    MF3->setRowCount(std::max<int>(BillRows - 1, int(bills->size()) + 2));
    auto grouped = [](money::Paise a) { return numtext::moneyText(a); };
    auto put = [this](int row, int column, const QString& text) { MF3->setItem(row, column, new QTableWidgetItem(text)); };
    money::Paise amount;
    money::Paise dues;
    int row = 0;
    for (const accounts::UnpaidBill& b : *bills) {
        put(row, 0, QString::number(row + 1));
        put(row, 1, numtext::dashText(b.date));
        put(row, 2, QString::number(b.billNo));
        put(row, 3, grouped(b.amount));
        put(row, 4, grouped(b.dues));
        amount += b.amount;
        dues += b.dues;
        ++row;
    }
    // One empty row, then the totals.
    put(row + 1, 2, QStringLiteral("TOTAL"));
    put(row + 1, 3, grouped(amount));
    put(row + 1, 4, grouped(dues));
    MF3->show();
}

void VoucherForm::sayDone(const QString& done, qint64 no)
{
    MessageBox::show(done.contains(QStringLiteral("%1")) ? done.arg(no) : done);
}

void VoucherForm::Command7_Click() { m_doc->remove(); }

void VoucherForm::Command8_Click() { m_doc->change(m_cancel); }

// A deleted voucher's number, free again, stays for a new voucher.
// A deleted voucher's number is not given again: the screen proposes the next one.
void VoucherForm::afterRemove()
{
    if (!m_policy.changedVoucherStays)
        CLEAR_FIELDS2();
    BILLGEON();
}

// A cancelled voucher leaves the screen, which proposes the next number, or stays on it
// as it was, not to be saved again.
void VoucherForm::afterCancel(qint64 no)
{
    if (m_policy.changedVoucherStays) {
        m_doc->shownLoaded(no, true);
        return;
    }
    CLEAR_FIELDS2();
    BILLGEON();
}
