#include "hospital/lab/frmbill.h"

#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/billfoot/billfoot.h"
#include "common/document/billload.h"
#include "common/document/documentscreen.h"
#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "common/printout/namedreport.h"
#include "common/grid/picklist.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "db/paths.h"
#include "db/sql.h"
#include "hospital/bill_screen.h"
#include "hospital/bill_store.h"
#include "hospital/doctor_lookup.h"
#include "hospital/lab/lab_print.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "platform/forms/wholefigure.h"
#include "users/rights.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

const QColor LabBack(192, 255, 192);
const QString Hi = QStringLiteral("Hi ");

} // namespace

FRMBILL::FRMBILL() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("LAB BILL"));
    setBackColor(LabBack);
    buildHeader();
    wireGrid();
    buildFooter();
    wireHeader();
    wirePatient();
    wireFooter();
    wireDocument();
    previewer = hospital::previewBeside(this);
}

void FRMBILL::buildHeader()
{
    auto caption = [this](const char* name, const QString& text, const QRectF& at) {
        return controls::label(this, name, text, at);
    };
    caption("Label4", QStringLiteral("Bill No"), {120, 120, 900, 372});
    caption("LBL_DT", QStringLiteral("Date"), {2520, 120, 700, 372});
    caption("Label17", QStringLiteral("Ref No."), {5040, 120, 900, 372});
    caption("LBL_MOB", QStringLiteral("Mobile No"), {7680, 120, 1200, 372});
    TXTKOT = controls::box(this, "TXTKOT", {1080, 120, 1335, 372});
    // The bill's number: the supervisor's password opens it to type a stored bill's.
    cellreader::marksText(TXTKOT, cellreader::Plain::Code);
    TXTRDT = controls::dateBox(this, "TXTRDT", {3240, 120, 1575, 372}, QFont());
    TXTMDT = controls::dateBox(this, "TXTMDT", {0, 0, 1575, 372}, QFont());
    TXTREF = controls::box(this, "TXTREF", {6000, 120, 1455, 372});
    cellreader::marksText(TXTREF, cellreader::Plain::Code);
    TXTMOB = controls::box(this, "TXTMOB", {8880, 120, 2295, 372});
    cellreader::marksText(TXTMOB, cellreader::Plain::Code);
    lblrefpp = caption("lblrefpp", QString(), {11400, 120, 1500, 372});
    caption("Label16", QStringLiteral("Patient Type"), {120, 600, 1400, 372});
    TXTSAMP = controls::box(this, "TXTSAMP", {1560, 600, 1455, 372});
    cellreader::marksText(TXTSAMP, cellreader::Plain::Code);
    txtmr = controls::box(this, "txtmr", {3120, 600, 975, 372});
    cellreader::marksText(txtmr, cellreader::Plain::Choice);
    caption("Label6", QStringLiteral("Name"), {4200, 600, 700, 372});
    txtname = controls::box(this, "txtname", {4920, 600, 4455, 372});
    cellreader::marksText(txtname, cellreader::Plain::Text);
    caption("Label18", QStringLiteral("Age/Serx"), {9480, 600, 1000, 372});
    txtage = controls::box(this, "txtage", {10560, 600, 615, 372});
    cellreader::readsNumber(txtage, hospital::LabAgeBox, cellreader::Typed::Count);
    txtyfm = controls::box(this, "txtyfm", {11280, 600, 1215, 372});
    cellreader::marksText(txtyfm, cellreader::Plain::Choice);
    TXTUHID = controls::box(this, "TXTUHID", {0, 0, 1455, 372});
    cellreader::marksText(TXTUHID, cellreader::Plain::Code);
    caption("Label7", QStringLiteral("Doctor Name"), {120, 1080, 1400, 372});
    TXTINV = controls::box(this, "TXTINV", {1560, 1080, 5055, 372});
    cellreader::marksText(TXTINV, cellreader::Plain::Choice);
    caption("F3Doctor", QStringLiteral("F3 TO ADD"), {6720, 1080, 1200, 372});
    SAMPLIST = controls::list(this, "SAMPLIST", {1560, 975, 1455, 900}, QFont());
    LIST4 = controls::list(this, "List4", {3120, 975, 1455, 1800}, QFont());
    List2 = controls::list(this, "List2", {11280, 975, 1215, 1000}, QFont());
    DLIST = controls::list(this, "DLIST", {1560, 1455, 5055, 2000}, QFont());
    caption("LBLINV", QStringLiteral("Investigation"), {120, 6840, 1400, 372});
    TXTINVD = controls::box(this, "TXTINVD", {1560, 6840, 9375, 372});
    cellreader::marksText(TXTINVD, cellreader::Plain::Text);
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips::rect(7920, 1080, 2400, 800));
    controls::label(Frame1, "PasswordLabel", QStringLiteral("PASSWORD"), {60, 60, 2200, 300});
    TXTPASS = controls::box(Frame1, "txtpass", {60, 380, 2200, 372});
    cellreader::marksText(TXTPASS, cellreader::Plain::Text);
    TXTPASS->setEchoMode(QLineEdit::Password);
    caption("F9Line", QStringLiteral("PRESS F7 TO DELETE A LINE"), {120, 7320, 4000, 300});
    caption("F2Quit", QStringLiteral("PRESS F2 TO QUIT FROM SELECTION OF ITEM"), {4200, 7320, 5000, 300});
    caption("F3Grid", QStringLiteral("F3 TO ADD"), {9360, 7320, 1200, 300});
    caption("LockNote", hospital::LabNumberLock, {120, 7680, 10800, 300});
    TXTKOT->setToolTip(hospital::LabNumberLock);
}

void FRMBILL::buildFooter()
{
    auto caption = [this](const char* name, const QString& text, const QRectF& at) {
        return controls::label(this, name, text, at);
    };
    const double x = 11400, v = 13200, w = 1455, h = 372;
    // The captions take the room between the grid and the boxes: "SALES PERSON/PARTY" whole.
    const double lx = 11160, lw = 2010;
    caption("LabelTotal", QStringLiteral("TOTAL"), {lx, 1560, lw, h});
    LBLTOT = controls::box(this, "LBLTOT", {v, 1560, w, h});
    cellreader::readsNumber(LBLTOT, QStringLiteral("TOTAL"));
    LBLDIS_C = caption("LBLDIS_C", QStringLiteral("Disc. %"), {lx, 2040, lw, h});
    TXTDISP = controls::box(this, "txtdisp", {v, 2040, w, h});
    LBLDISAMT = caption("LBLDISAMT", QString(), {v + w + 100, 2040, w, h});
    caption("Label27", QStringLiteral("Collection Charge"), {lx, 2520, lw, h});
    TXTCOL_CH = controls::box(this, "TXTCOL_CH", {v, 2520, w, h});
    LBLCOL_CH = caption("LBLCOL_CH", QString(), {v + w + 100, 2520, w, h});
    caption("LabelNet", QStringLiteral("TOTAL"), {lx, 3000, lw, h});
    LBLDISTOT = caption("LBLDISTOT", QString(), {v, 3000, w, h});
    caption("Label9", QStringLiteral("Amount Paid"), {lx, 3480, lw, h});
    txtpay = controls::box(this, "txtpay", {v, 3480, w, h});
    caption("Label12", QStringLiteral("Amount Due"), {lx, 3960, lw, h});
    lbldue = caption("lbldue", QString(), {v, 3960, w, h});
    caption("Label14", QStringLiteral("Amount to be Refund"), {lx, 4440, lw, h});
    lblrefund = caption("lblrefund", QString(), {v, 4440, w, h});
    caption("LBL_SL_PR_C", QStringLiteral("SALES PERSON/PARTY"), {lx, 4920, lw, h});
    TXT_SALES_PER = controls::box(this, "TXT_SALES_PER", {v, 4920, 3000, h});
    cellreader::marksText(TXT_SALES_PER, cellreader::Plain::Choice);
    TXT_MSG = controls::box(this, "TXT_MSG", {x, 5520, 5400, 800});
    cellreader::marksText(TXT_MSG, cellreader::Plain::Text);
    SEND = controls::button(this, "SEND", QStringLiteral("SEND SMS"), {x, 6400, 1500, 400});
    cmd_clear = controls::button(this, "cmd_clear", QStringLiteral("CLEAR MESSAGE BOX"), {x + 1600, 6400, 2200, 400});
    Command3 = controls::button(this, "Command3", QStringLiteral("PRINT"), {x, 7000, 1200, 495});
    Command6 = controls::button(this, "Command6", QStringLiteral("PRINT PREVIEW"), {x + 1300, 7000, 1700, 495});
    Command2 = controls::button(this, "Command2", QStringLiteral("QUIT"), {x + 3100, 7000, 1200, 495});
    CMDDEL = controls::button(this, "CMDDEL", QStringLiteral("DELETE"), {x + 4400, 7000, 1200, 495});
    // The discount, the collection charge and the payment are amounts, read at Enter (and
    // again by the save) through the cell reader: a text that is no amount, or one below
    // 0, is refused in its box naming the text, never read as its leading number or 0.
    cellreader::readsNumber(TXTDISP, hospital::LabDiscountBox);
    cellreader::readsNumber(TXTCOL_CH, hospital::LabChargeBox);
    cellreader::readsNumber(txtpay, hospital::LabPaidBox);
    for (QLineEdit* amount : {TXTDISP, TXTCOL_CH, txtpay})
        wholefigure::marksMoney(amount);
}

void FRMBILL::Form_Load()
{
    TXTRDT->setDate(QDate::currentDate());
    TXTMDT->setDate(QDate::currentDate());
    TXTMDT->hide();
    TXTMDT->setEnabled(false);
    TXTUHID->hide();
    LIST4->clear();
    LIST4->addItems({QStringLiteral(" "), QStringLiteral("Mr. "), QStringLiteral("Mrs. "), QStringLiteral("Miss "),
                     QStringLiteral("Md. "), QStringLiteral("Baby "), QStringLiteral("Master "), QStringLiteral("MS "),
                     QStringLiteral("Sister ")});
    List2->clear();
    List2->addItems({QStringLiteral("Yrs."), QStringLiteral("Months"), QStringLiteral("Day"), QStringLiteral("Hours")});
    SAMPLIST->clear();
    SAMPLIST->addItems({QStringLiteral("GENERAL"), QStringLiteral("CGS"), QStringLiteral("LAB")});
    // A list that cannot be read stays empty; the screen opens all the same.
    DLIST->clear();
    DLIST->addItem(QStringLiteral(" SELF"));
    if (const auto doctors = hospital::doctorNames(db::data()))
        for (QString d : *doctors) {
            while (!d.isEmpty() && d.back().isSpace())
                d.chop(1);
            DLIST->addItem(d);
        }
    List1->clear();
    if (const auto tests = hospital::labTestNames(db::data()))
        List1->addItems(*tests);
    DPASS = hospital::labSupervisorPassword(db::data());
    Frame1->hide();
    m_unlocked = false;
    TXTKOT->setEnabled(false);
    // The bill opened is the fresh bill a save leaves.
    CLEAR_FIELDS();
    BILLGEON();
}

void FRMBILL::Form_Activate()
{
    setTwipsGeometry(1, 1, 18000, 12000);
    LBLDIS_C->setText(QStringLiteral("DISCOUNT"));
    // Back in front with the grid's keys after the other charge master's save: its test
    // comes into the line at once, as when the grid gets the focus (the keyboard comes
    // back to the grid once the window is active).
    QTimer::singleShot(0, this, [this] {
        if (MF2->hasFocus())
            fromPicker();
    });
}

void FRMBILL::BILLGEON()
{
    const auto n = hospital::labNumbers(db::data());
    const hospital::LabNumbers next = n ? *n : hospital::LabNumbers{};
    m_doc->showNew(next.billNo);
    TXTREF->setText(numtext::plainNumber(next.ref));
    lblrefpp->setText(TXTREF->text());
    MF2->setEnabled(true);
    TXTRDT->setFocus(Qt::OtherFocusReason);
    markClean();
}

// The one fresh state of a new bill, however it is reached (the screen opened, the bill
// a save leaves, a typed number none holds after a reopened bill): nothing of the last
// patient stays, neither shown nor stored with the next bill. His salutation, age, sex,
// referrer and collection charge go with his name and tests; the dates stay.
void FRMBILL::CLEAR_FIELDS()
{
    // A reopened bill's dates are its own, not the clerk's typing: the next bill is today's.
    if (std::exchange(m_reopened, false)) {
        TXTRDT->setDate(QDate::currentDate());
        TXTMDT->setDate(QDate::currentDate());
    }
    m_doc->showNewText(QStringLiteral("0"));
    for (QLineEdit* box : {txtname, TXTSAMP, TXTUHID, TXTINV, TXTMOB, txtmr, txtage, txtyfm, TXT_SALES_PER, TXTCOL_CH})
        box->clear();
    m_doctor->reset();
    m_referrer->reset();
    m_search->reset();
    m_doctorPicked = false;
    m_typeText.clear();
    m_maker = {};
    for (QWidget* w : std::initializer_list<QWidget*>{List1, LIST4, DLIST, SAMPLIST, List2, Text2, Frame1})
        w->hide();
    for (QLineEdit* amount : {TXTDISP, txtpay})
        wholefigure::money(amount, money::Paise());
    for (QLabel* l : {LBLDISAMT, LBLCOL_CH, LBLDISTOT, lbldue, lblrefund})
        wholefigure::clear(l);
    TXT_MSG->setText(Hi);
    sdes.clear();
    // Every line goes, with all its cells: nothing of one patient's tests is stored
    // with the next bill.
    MF2->clearRows();
    MF2->setCurrentCell(0, hospital::TEST_NAME);
    TOTCAL();
}

// What the clerk has typed on the bill: every box the bill is read from, each amount by
// its value ("0" and "0.00" alike), and the lines.
QStringList FRMBILL::typedTexts() const
{
    QStringList texts{TXTRDT->text()};
    for (const QLineEdit* box : {TXTREF, TXTMOB, TXTSAMP, txtmr, txtname, txtage, txtyfm, TXTINV, TXT_SALES_PER})
        texts << box->text();
    for (const QLineEdit* box : {TXTDISP, TXTCOL_CH, txtpay}) {
        // A figure as its value; a text its reader refuses as the text typed.
        const Result<double> figure = cellreader::boxReading(box).figure();
        texts << (figure ? numtext::plainNumber(*figure) : box->text());
    }
    for (const QStringList& row : MF2->rows())
        texts << row;
    return texts;
}

// The total of every line the save stores (hospital::labTests, down to an "END" line)
// and the short descriptions of those lines. The first AMOUNT cell without an amount is
// painted as the next one to fill.
void FRMBILL::TOTCAL()
{
    // A line that does not read leaves the figures as they stood: the save refuses it
    // naming its line and cell.
    const auto read = gridLines();
    if (!read)
        return;
    const QList<hospital::LabLine>& lines = *read;
    for (int r = 0; r < lines.size(); ++r) {
        if (hospital::endsLabLines(lines[r]))
            break;
        if (!lines[r].amount.isPositive()) {
            MF2->paint(r, hospital::AMOUNT, QColor(255, 100, 100));
            break;
        }
    }
    TXTINVD->setText(hospital::labDescriptions(lines));
    wholefigure::money(LBLTOT, hospital::labFigures(lines, {}, {}, {}).total);
}

// The footer's figures of the bill on the screen, shown. Each amount box that reads is
// written back as the amount it holds, in the one money text (a box that holds none
// shows 0.00); a box that does not read keeps its text for its refusal.
void FRMBILL::SUNCAL()
{
    const hospital::LabFooterEntry e = footerEntry();
    if (!e.discountBoxZero)
        LBLDIS_C->setText(QStringLiteral("DISCOUNT"));
    const std::pair<QLineEdit*, money::Paise> boxes[] = {{TXTDISP, e.discount}, {TXTCOL_CH, e.charge}, {txtpay, e.paid}};
    for (const auto& [box, amount] : boxes)
        if (cellreader::boxReading(box).ok())
            wholefigure::money(box, amount);
    // Lines that do not read leave the figures as they stood, as in TOTCAL.
    const auto lines = gridLines();
    if (!lines)
        return;
    hospital::LabFooterShown t =
        hospital::labFooterShown(hospital::labFigures(*lines, e.discount, e.charge, e.paid), !e.discountBoxZero);
    // A bill paid up owes nothing: its Amount Due says 0.00, never a blank.
    if (!t.due)
        t.due = money::Paise();
    const std::pair<QLabel*, const std::optional<money::Paise>*> shown[] = {
        {LBLDISAMT, &t.discount}, {LBLCOL_CH, &t.charge}, {LBLDISTOT, &t.net}, {lbldue, &t.due}, {lblrefund, &t.refund}};
    for (const auto& [label, figure] : shown) {
        if (*figure)
            wholefigure::money(label, **figure);
        else
            wholefigure::clear(label);
    }
}

// Esc: a list in sight is closed alone, the keys back in the box that opened it; with
// none in sight the screen asks to quit.
void FRMBILL::ES_CALL2()
{
    for (QListWidget* l : {LIST4, SAMPLIST, List2, DLIST, List1})
        if (l->isVisible()) {
            l->hide();
            if (const auto [shown, box] = std::exchange(m_listBox, {}); shown == l)
                box->setFocus(Qt::OtherFocusReason);
            return;
        }
    if (m_doc->mayQuit())
        Unload();
}

void FRMBILL::showList(QListWidget* list, QWidget* from, int current)
{
    list->show();
    list->raise();
    list->setCurrentRow(current);
    list->setFocus(Qt::OtherFocusReason);
    m_listBox = {list, from};
}

void FRMBILL::wireDocument()
{
    DocumentScreen<hospital::LabBill>::Hooks h;
    h.what = QStringLiteral("BILL");
    h.texts.savedAs = QStringLiteral("THE BILL WAS SAVED AS BILL NO. ");
    // A typed number no bill has is the new bill's.
    h.unknownNumber = DocumentFlow::UnknownNumber::NewDocument;
    // Enter on the reopened bill's own number reads it again, asking first over changes.
    h.enterRereads = true;
    // A number past the next one is asked about first: a slip of the keys does not move
    // the series on in silence.
    h.nextNumber = []() -> Result<qint64> {
        const auto n = hospital::labNumbers(db::data());
        if (!n)
            return n.status();
        return n->billNo;
    };
    // Enter on a stored bill's number (the box opens to the supervisor) reopens it; any
    // other number is the new bill's.
    h.load = [this](qint64 number) { return load(number); };
    h.storedMark = [](qint64 number) { return hospital::labStoredMark(db::data(), number); };
    h.clear = [this] {
        CLEAR_FIELDS();
        BILLGEON();
    };
    h.numberDone = [this] { TXTRDT->setFocus(Qt::TabFocusReason); };
    // Nothing typed, nothing to ask: the screen closes at once.
    h.unsaved = [this] { return typedTexts() != m_clean; };
    h.storeNamesFailures = true;
    h.gather = [this]() -> Result<hospital::LabBill> {
        // An empty header box is stored, and stays on the screen, as one blank.
        controls::blankWhenEmpty({TXTSAMP, TXTUHID, txtmr, TXTMOB, txtage, txtyfm});
        // Every figure is read whole: a cell or box whose text is no amount ("12x") is
        // refused, never stored as 0 or as the number it begins with.
        int refusedRow = 0;
        const auto lines = gridLines(&refusedRow);
        if (!lines) {
            MF2->setFocus(Qt::OtherFocusReason);
            MF2->moveTo(refusedRow, hospital::TEST_NAME);
            return Status::refusal(lines.error());
        }
        if (const QString noQty = hospital::labQuantityRefusal(*lines, &refusedRow); !noQty.isEmpty()) {
            MF2->setFocus(Qt::OtherFocusReason);
            MF2->moveTo(refusedRow, hospital::QTY);
            return Status::refusal(noQty);
        }
        const hospital::LabFooterEntry footer = footerEntry();
        if (!footer.refusal.isEmpty())
            return Status::refusal(footer.refusal);
        if (const QString above = hospital::labDiscountRefusal(hospital::labFigures(*lines, footer.discount, {}, {}));
            !above.isEmpty()) {
            TXTDISP->setFocus(Qt::OtherFocusReason);
            TXTDISP->selectAll();
            return Status::refusal(above);
        }
        // The age left by a click or Tab was never read at its Enter: it is read here,
        // by the rule the store refuses it by, and the keyboard goes back to it.
        if (const cellreader::Reading age = cellreader::boxReading(txtage); !age.ok()) {
            txtage->setFocus(Qt::OtherFocusReason);
            txtage->selectAll();
            return Status::refusal(age.refusal);
        }
        hospital::LabBill b = bill(*lines, footer);
        b.time = hospital::saveTimeText();
        // A reopened bill keeps the clerk who made it (its store keeps the time it was
        // stored at while nothing changed).
        if (!m_maker.first.isEmpty())
            std::tie(b.user, b.userType) = m_maker;
        return b;
    };
    const auto store = [](hospital::LabNumber how) {
        return [how](db::Tx& tx, const hospital::LabBill& bill, billnumber::LoadedFrom from) -> Result<qint64> {
            const Result<hospital::SavedLabBill> saved = hospital::saveLabBill(tx, bill, how, from);
            if (!saved)
                return saved.status();
            return saved->billNo;
        };
    };
    h.save = [this, store](db::Tx& tx, const hospital::LabBill& bill, billnumber::LoadedFrom from) {
        return store(m_unlocked ? hospital::LabNumber::Typed : hospital::LabNumber::Proposed)(tx, bill, from);
    };
    // A typed number a stored bill has is replaced only after the clerk agrees.
    h.mayOverrule = [](const Status& s) { return s.reason() == hospital::RefusedStoredNumber; };
    h.saveOverruling = store(hospital::LabNumber::TypedReplace);
    // The print is of the bill saved, under the number it was saved under; then the next
    // bill starts.
    h.saved = [this](qint64 number, const hospital::LabBill& bill) {
        hospital::LabBill saved = bill;
        saved.billNo = number;
        MF2->setEnabled(false);
        if (MessageBox::show(QStringLiteral("PRINT BILL"), MessageBox::YesNo, MessageBox::Question) == MessageBox::Yes)
            PRT(saved, m_preview);
        CLEAR_FIELDS();
        BILLGEON();
    };
    // DELETE of the reopened bill: by the rights table, after a question naming the bill.
    h.texts.deleteQuestion = hospital::LabDeleteQuestion;
    h.texts.deleted = hospital::LabDeleted;
    h.deleteNamed = [](qint64 number) { return hospital::labBillNamed(db::data(), number); };
    h.mayDelete = [this] { return rights::may(working(*this).UserName, rights::Step::DeleteLabBill); };
    h.deleteRight = rights::Step::DeleteLabBill;
    h.remove = [this](db::Tx& tx, qint64 number) { return hospital::deleteLabBill(tx, working(*this).UserName, number); };
    h.removed = [this] {
        CLEAR_FIELDS();
        BILLGEON();
    };
    m_doc = new DocumentScreen<hospital::LabBill>(TXTKOT, std::move(h));
}

// The stored bill of that number onto the screen, as it was saved: its header, its tests
// and its footer; the doctor and the referrer as entries taken, so that Enter goes on
// from them as they stand. False when no bill is stored under it.
Result<bool> FRMBILL::load(qint64 number)
{
    const auto loaded = hospital::loadLabBill(db::data(), number);
    if (!loaded)
        return loaded.status();
    if (!loaded->has_value())
        return false;
    const hospital::LabBill& b = **loaded;
    CLEAR_FIELDS();
    m_reopened = true;
    TXTRDT->setDate(b.date);
    TXTMDT->setDate(b.medDate.isValid() ? b.medDate : b.date);
    const std::pair<QLineEdit*, QString> texts[] = {{TXTREF, b.ref},        {TXTMOB, b.mobile},  {TXTSAMP, b.patientType},
                                                    {txtmr, b.salutation},  {txtname, b.name},   {txtage, b.age},
                                                    {txtyfm, b.ageSex},     {TXTUHID, b.uhid}};
    for (const auto& [box, text] : texts)
        box->setText(text);
    // Enter in the patient type takes the list's entry: the reopened bill's own.
    if (const auto type = SAMPLIST->findItems(b.patientType, Qt::MatchExactly); !type.isEmpty())
        SAMPLIST->setCurrentItem(type.first());
    m_doctor->setText(b.doctor);
    m_doctorPicked = true;
    m_referrer->setText(b.referrer);
    for (int r = 0; r < b.lines.size() && r < Lines; ++r) {
        const QStringList cells = hospital::labLineCells(b.lines[r]);
        for (int c = 0; c < cells.size(); ++c)
            MF2->setText(r, c, cells[c]);
    }
    wholefigure::money(TXTDISP, b.discount);
    wholefigure::money(TXTCOL_CH, b.charge);
    wholefigure::money(txtpay, b.paid);
    m_maker = {b.user, b.userType};
    TOTCAL();
    SUNCAL();
    m_doc->shownLoaded(number);
    markClean();
    return true;
}

void FRMBILL::markClean() { m_clean = typedTexts(); }

hospital::LabFooterEntry FRMBILL::footerEntry() const
{
    return hospital::readLabFooter(cellreader::boxReading(TXTDISP), cellreader::boxReading(TXTCOL_CH),
                                   cellreader::boxReading(txtpay));
}

hospital::LabBill FRMBILL::bill(const QList<hospital::LabLine>& lines, const hospital::LabFooterEntry& e) const
{
    hospital::LabBill b;
    b.billNo = billload::typedNumber(cellreader::readText(TXTKOT));
    b.date = TXTRDT->date();
    b.medDate = TXTMDT->date();
    b.ref = cellreader::readText(TXTREF);
    b.mobile = cellreader::readText(TXTMOB);
    b.patientType = cellreader::readText(TXTSAMP);
    b.salutation = cellreader::readText(txtmr);
    b.name = cellreader::readText(txtname);
    // Kept as typed, a figure the box's reader took: the store reads it again.
    b.age = cellreader::boxReading(txtage).typed;
    b.ageSex = cellreader::readText(txtyfm);
    b.uhid = cellreader::readText(TXTUHID);
    b.doctor = cellreader::readText(TXTINV);
    b.referrer = cellreader::readText(TXT_SALES_PER);
    b.descriptions = cellreader::readText(TXTINVD);
    b.lines = lines;
    b.discount = e.discount;
    b.charge = e.charge;
    b.paid = e.paid;
    b.user = working(*this).UserName;
    b.userType = working(*this).UserType;
    return b;
}

QStringList FRMBILL::rowCells(int row) const
{
    QStringList cells;
    for (int c = 0; c < hospital::LabColumns; ++c)
        cells << cellreader::cellText(MF2, row, c);
    return cells;
}

Result<QList<hospital::LabLine>> FRMBILL::gridLines(int* refusedRow) const
{
    QList<hospital::LabLine> lines;
    for (int r = 0; r < Lines; ++r) {
        auto line = hospital::LabLine::read(rowCells(r));
        if (!line) {
            if (refusedRow)
                *refusedRow = r;
            return Result<QList<hospital::LabLine>>::refusal(QStringLiteral("LINE %1: ").arg(r + 1) + line.error());
        }
        lines << *line;
    }
    return lines;
}

bool FRMBILL::SAVE() { return m_doc->save(); }

void FRMBILL::savePrint(bool preview)
{
    for (QLineEdit* box : {TXTDISP, TXTCOL_CH, txtpay})
        if (!cellreader::readBox(box))
            return;
    // The footer is worked out again from the lines: a bill saved straight from the grid
    // stores its own total, net, due and discount, never what the last bill left.
    TOTCAL();
    SUNCAL();
    if (!TXTRDT->date().isValid()) {
        MessageBox::show(QStringLiteral("DATE IS NOT CORRECT"));
        TXTRDT->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A bill that was not stored stays on the screen, to be mended and saved again; a
    // stored one is printed (saved) and the next bill starts.
    m_preview = preview;
    SAVE();
}

void FRMBILL::PRT(const hospital::LabBill& bill, bool preview)
{
    const SettingsState& settings = app();
    auto request = hospital::labBillRequest(bill, working(*this), QDate::currentDate());
    if (request)
        request->pictures = hospital::labLogo(settings, paths::programFolder());
    if (!request) {
        MessageBox::show(QStringLiteral("THE BILL WAS NOT PRINTED: ") + request.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    if (preview) {
        previewer(*request);
        return;
    }
    if (Status s = namedreport::print(*request, settings.Rpt); !s)
        MessageBox::show(QStringLiteral("THE BILL WAS NOT PRINTED: ") + s.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
}
