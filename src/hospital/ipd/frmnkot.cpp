#include "hospital/ipd/frmnkot.h"
#include "platform/forms/wholefigure.h"

#include "common/form/keys/colours.h"
#include "common/form/keys/formworking.h"
#include "common/form/keys/controls.h"
#include "common/document/documentscreen.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/picklist.h"
#include "common/grid/searchpanel.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "hospital/admission/admission_panel.h"
#include "hospital/bill_screen.h"
#include "hospital/ipd/ipd_bill_screen.h"
#include "hospital/ipd/ipd_save.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTime>

#include <algorithm>

namespace {

const QColor IpdBack(255, 232, 221);
const QColor Lavender(192, 192, 255);

QString timeText() { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP")); }

void colourButton(QPushButton* b, const QColor& c)
{
    b->setStyleSheet(QStringLiteral("background-color: %1").arg(c.name()));
}

} // namespace

FRMNKOT::FRMNKOT() : IpdBillForm(Name)
{
    m_locksNewNumber = true;
    // The window says what it holds, as the edit screen's "IPD BILL EDIT/MODIFY" does.
    setWindowTitle(QStringLiteral("IPD BILL"));
    setBackColor(IpdBack);
    buildHeader();
    buildEntry();
    buildFooter();
    buildSearch();
    CMD_QUIT = controls::button(this, "CMD_QUIT", QStringLiteral("QUIT"), {16080, 360, 1215, 375});
    colourButton(CMD_QUIT, Lavender);
    connect(CMD_QUIT, &QPushButton::clicked, this, [this] { ES_CALL(); });
    CMD_LIST = controls::button(this, "CMD_LIST", QStringLiteral("SEARCH"), {14880, 360, 1095, 375});
    colourButton(CMD_LIST, QColor(255, 255, 192));
    connect(CMD_LIST, &QPushButton::clicked, this, [this] { IPD_STAT(); });
    // The reprint's frame is hidden in the screen's design; its button is shown so the
    // bill on the screen can be printed again.
    Command2 = controls::button(this, "Command2", QStringLiteral("REPRINT"), {17400, 360, 1215, 375});
    connect(Command2, &QPushButton::clicked, this, [this] { REPRINT(); });
    wireDocument();
    wireHeader();
    wireEntry();
    wireFooter();
    // Tab goes as Enter does from the entry row past the visit to the footer; the
    // receipts list is read, never walked cell by cell.
    MF10->setTabKeyNavigation(false);
    QWidget* road[] = {TXT_EN_DT, TXT_EN_TM, TXT_PRODUCT, TXT_PR, TXT_Q_UN, TXT_AMT, Command1, TXT_DR, TXT_DR_AMT,
                       DR_ADD, TXTDISP, TXTTXP, TXTBANK, TXTCHQDD, TXTBKDT};
    for (size_t i = 1; i < std::size(road); ++i)
        QWidget::setTabOrder(road[i - 1], road[i]);
}

void FRMNKOT::buildHeader()
{
    auto caption = [this](const char* name, const QString& text, const QRectF& at) {
        controls::label(this, name, text, hospital::captionPlace(at, text, controls::sansSerif(9.75, true)), controls::sansSerif(9.75, true));
    };
    auto box = [this](const char* name, const QRectF& at, const QFont& font) {
        QLineEdit* b = controls::box(this, name, at, font);
        events::focusColours(b);
        return b;
    };
    caption("Label1", QStringLiteral("Bill No."), {840, 0, 1335, 330});
    caption("Label2", QStringLiteral("Billing Date"), {7560, 0, 1335, 330});
    caption("Label4", QStringLiteral("Admission Type"), {11880, 0, 1695, 330});
    caption("Label6", QStringLiteral("IPD NO"), {840, 360, 1335, 330});
    caption("Label7", QStringLiteral("Date of Admission"), {7080, 360, 1815, 330});
    caption("Label9", QStringLiteral("Time of Admission"), {11880, 360, 1695, 330});
    caption("Label10", QStringLiteral("Ward"), {840, 720, 1335, 330});
    caption("Label11", QStringLiteral("Bed No"), {4320, 720, 855, 330});
    caption("Label12", QStringLiteral("Date of Discharge"), {7080, 720, 1815, 330});
    caption("Label13", QStringLiteral("Time of Discharge"), {11880, 720, 1695, 330});
    caption("Label14", QStringLiteral("Name"), {840, 1200, 1335, 330});
    caption("Label15", QStringLiteral("Age/Sex"), {7080, 1200, 915, 330});
    caption("Label16", QStringLiteral("Contact No."), {9660, 1200, 1230, 330});
    caption("Label17", QStringLiteral("Father/Husband"), {600, 1680, 1575, 330});
    caption("Label18", QStringLiteral("Fee Category"), {6960, 1680, 1420, 330});
    // The doctor visit is a line of its own, typed on the row under the charge line.
    controls::label(this, "Label31", QStringLiteral("Doctor"), {2520, 3120, 1455, 405}, controls::sansSerif(9.75, true), QColor(128, 64, 64));
    TXTKOT = box("TXTKOT", {2280, 0, 1335, 360}, controls::sansSerif(12, true));
    cellreader::marksText(TXTKOT, cellreader::Plain::Code);
    txtdt = controls::dateBox(this, "txtdt", {9000, 0, 1575, 360}, controls::sansSerif(9.75, true));
    events::focusColours(txtdt);
    txtadty = box("txtadty", {13680, 0, 2295, 360}, controls::sansSerif(9.75, true));
    cellreader::marksText(txtadty, cellreader::Plain::Choice);
    TXTADMNO = box("TXTADMNO", {2280, 360, 1335, 360}, controls::sansSerif(12, true));
    cellreader::marksText(TXTADMNO, cellreader::Plain::Code);
    TXT_ADT = controls::dateBox(this, "TXT_ADT", {9000, 360, 1575, 360}, controls::sansSerif(9.75, true));
    // The admission and discharge times show whole ("06:54:37 AM").
    TXT_TM = box("TXT_TM", {13680, 360, 1695, 360}, controls::sansSerif(9.75, true));
    cellreader::marksText(TXT_TM, cellreader::Plain::Text);
    TXTCLASS = box("TXTCLASS", {2280, 720, 1935, 360}, controls::sansSerif(9.75, true));
    cellreader::marksText(TXTCLASS, cellreader::Plain::Text);
    TXTROLL = box("TXTROLL", {5280, 720, 1095, 360}, controls::sansSerif(9.75, true));
    cellreader::marksText(TXTROLL, cellreader::Plain::Code);
    txt_d_dt = controls::dateBox(this, "txt_d_dt", {9000, 720, 1575, 360}, controls::sansSerif(9.75, true));
    txt_dt_tm = box("txt_dt_tm", {13680, 720, 1695, 360}, controls::sansSerif(9.75, true));
    cellreader::marksText(txt_dt_tm, cellreader::Plain::Text);
    TXTNAME = box("TXTNAME", {2280, 1200, 4695, 405}, controls::sansSerif(12, true));
    cellreader::marksText(TXTNAME, cellreader::Plain::Text);
    TXTBDT = box("TXTBDT", {8040, 1200, 1500, 405}, controls::sansSerif(9.75, true));
    cellreader::marksText(TXTBDT, cellreader::Plain::Text);
    TXTMOBILE = box("TXTMOBILE", {10920, 1200, 2055, 405}, controls::sansSerif(9.75, true));
    cellreader::marksText(TXTMOBILE, cellreader::Plain::Code);
    TXTFNAME = box("TXTFNAME", {2280, 1680, 4560, 405}, controls::sansSerif(9.75, true));
    cellreader::marksText(TXTFNAME, cellreader::Plain::Text);
    TXTFEECATEG = box("TXTFEECATEG", {8400, 1680, 1215, 405}, controls::sansSerif(9.75, true));
    cellreader::marksText(TXTFEECATEG, cellreader::Plain::Choice);
    TXTSEC = controls::box(this, "TXTSEC", {0, 0, 0, 0});
    cellreader::marksText(TXTSEC, cellreader::Plain::Code);
    TXTSEC->hide();

    // The receipts of the admission in the header.
    MF10 = new QTableWidget(60, 5, this);
    MF10->setObjectName(QStringLiteral("MF10"));
    MF10->setGeometry(twips::rect(13560, 2160, 5535, 4815));
    MF10->setHorizontalHeaderLabels({QStringLiteral("REC.NO"), QStringLiteral("DATE"), QStringLiteral("TIME"),
                                     QStringLiteral("AMOUNT"), QStringLiteral("PAY MODE")});
    MF10->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The designed column widths, each at least as wide as its heading; the grid as wide
    // as its columns, so the amount and the pay mode show whole.
    const int widths[] = {600, 1300, 1000, 1200, 1500};
    MF10->verticalHeader()->setFixedWidth(twips::toPixels(400));
    const QFontMetrics heading(MF10->horizontalHeader()->font());
    int across = MF10->verticalHeader()->width() + 2 * MF10->frameWidth()
                 + MF10->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, MF10);
    for (int c = 0; c < MF10->columnCount(); ++c) {
        const int width = std::max(twips::toPixels(widths[c]),
                                   heading.horizontalAdvance(MF10->horizontalHeaderItem(c)->text()) + 12);
        MF10->setColumnWidth(c, width);
        across += width;
    }
    MF10->resize(across, MF10->height());
}

void FRMNKOT::buildSearch()
{
    hospital::AdmissionPanelSetup setup{
        .twips = {120, 3120, 19935, 7095},
        .gridTwips = {120, 720, 19695, 6255},
        .gridName = "MF3",
        .labelTwips = {{120, 240, 975, 330}, {2760, 240, 735, 330}, {7920, 240, 1215, 330}},
        .boxTwips = {{1200, 240, 1335, 360}, {3600, 240, 4095, 360}, {9240, 240, 2055, 360}},
        .newTwips = {11520, 240, 1095, 360},
        .newBesideTwips = {18720, 360, 1095, 375},
        .widths = {1200, 1500, 3600, 3500, 1500, 1500, 1500, 1500, 1600},
        .numberHeading = QString(),
        // Enter on an admission with a bill reopens the bill; else the admission is
        // taken for a new bill.
        .keyColumn = 4,
        .take =
            [this](const QStringList& texts) {
                if (const qint64 bill = hospital::billNumberOf(texts.value(4)); bill > 0) {
                    m_doc->loadNumber(bill);
                } else {
                    TXTADMNO->setText(texts.value(0));
                    IPD_REG();
                }
                hideSearch();
            },
        .onNew =
            [this] {
                // NEW over lines not saved asks first, as leaving the screen does.
                if (!m_doc->mayQuit(QStringLiteral("THE LINES ON THE SCREEN ARE NOT SAVED. CLEAR THEM AND START A NEW BILL ?")))
                    return;
                CLEAR_FIELDS();
                BILLGEON();
                hideSearch();
                TXTADMNO->setFocus(Qt::OtherFocusReason);
            }};
    Frame5 = hospital::admissionPanel(this, setup);
    // The panel lies over the grid: nothing of the grid shows through it.
    Frame5->setAutoFillBackground(true);
    QPalette panel = Frame5->palette();
    panel.setColor(QPalette::Window, Lavender);
    Frame5->setPalette(panel);
    colourButton(Frame5->newButton(), colours::LightOrange);
}

void FRMNKOT::wireHeader()
{
    events::onEscape({TXTKOT, txtdt, TXTADMNO}, [this] { ES_CALL(); });
    connect(txtdt, &QLineEdit::textEdited, this, [this] { events::setBackColor(txtdt, Qt::white); });
    auto toBillNo = [this] {
        TXTKOT->setEnabled(true);
        TXTKOT->setFocus(Qt::BacktabFocusReason);
    };
    events::onKeyPress(txtdt, [toBillNo](QKeyEvent* e) {
        const bool back = e->key() == Qt::Key_F11 || e->key() == Qt::Key_F2 || e->key() == Qt::Key_Up;
        if (back)
            toBillNo();
        return back;
    });
    events::onEnter(txtdt, [this] { TXTADMNO->setFocus(Qt::TabFocusReason); });
    connect(TXTADMNO, &QLineEdit::textEdited, this, [this] { events::setBackColor(TXTADMNO, Qt::white); });
    events::onKeyPress(TXTADMNO, [toBillNo](QKeyEvent* e) {
        if (e->key() != Qt::Key_Up)
            return false;
        toBillNo();
        return true;
    });
    events::onEnter(TXTADMNO, [this] { admissionEnter(); });
    // The name box always shows the typed name: only typed keys lengthen it and only
    // Backspace shortens it.
    events::onGotFocus(TXTNAME, [this] {
        const QSignalBlocker quiet(TXTNAME);
        TXTNAME->setText(m_name);
    });
    connect(TXTNAME, &QLineEdit::textChanged, this, [this] {
        events::setBackColor(TXTNAME, Qt::white);
        if (TXTNAME->text() != m_name) {
            const QSignalBlocker quiet(TXTNAME);
            TXTNAME->setText(m_name);
        }
    });
    events::onEnter(TXTNAME, [this] { nameEnter(); });
    // Esc leaves the screen, as it does from the IPD number box, rather than becoming
    // part of the name.
    events::onEscape(TXTNAME, [this] { ES_CALL(); });
    events::onKeyPress(TXTNAME, [this](QKeyEvent* e) {
        bool handled = false;
        nameKey(e, handled);
        return handled;
    });
}

void FRMNKOT::nameKey(QKeyEvent* e, bool& handled)
{
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        handled = true;
        return;
    }
    if (e->key() == Qt::Key_Backspace) {
        const qsizetype n = m_name.trimmed().size();
        m_name = n > 0 ? m_name.left(n - 1) : QString();
        m_nameHit = m_name;
    } else if (!e->text().isEmpty() && e->text().front().isPrint()) {
        // A printable key lengthens the name; Tab and the other control keys move on or
        // do what they do elsewhere.
        m_name += e->text();
        QString hit = m_name;
        while (!hit.isEmpty() && hit.back() == QLatin1Char(' '))
            hit.chop(1);
        m_nameHit = hit;
    } else {
        return;
    }
    handled = true;
    TXTNAME->setText(m_name);
}

void FRMNKOT::nameEnter()
{
    const Working& a = working(*this);
    events::setBackColor(TXTNAME, Qt::white);
    if (TXTNAME->text().isEmpty() && m_nameListShown == 0) {
        m_nameListShown = -1;
        return;
    }
    const auto found = hospital::admissionByName(db::data(), a.YearCode, TXTNAME->text());
    if (!found || !found->has_value())
        return;
    TXTADMNO->setText((*found)->ipdNo);
    showAdmission(**found);
    MF2->setCurrentCell(0, DATE);
    MF2->setFocus(Qt::OtherFocusReason);
}

void FRMNKOT::Form_Load()
{
    txtdt->setText(QString::fromLatin1(DateBox::Empty));
    m_total = {};
    m_figures = {};
    loadCharges();
    DR_LIST->clear();
    if (const auto doctors = hospital::ipdDoctorNames(db::data()))
        DR_LIST->addItems(*doctors);
    DR_LIST->hide();
    BILLGEON();
    m_name.clear();
    m_nameHit.clear();
    m_charge->reset();
    // "FINE" is rupees and starts at nothing; no VAT percent belongs on this bill.
    wholefigure::money(TXTTXP, money::Paise());
    IPD_STAT();
    Frame5->grid()->setFocus(Qt::OtherFocusReason);
}

void FRMNKOT::Form_Activate()
{
    // A ledger's drill-down writes the bill's number into the box and shows the screen:
    // the bill is opened then, once.
    if (placeAndTakeHandOver(20500))
        hideSearch();
}

void FRMNKOT::Form_Unload()
{
    setFocusProxy(nullptr);
}

bool FRMNKOT::unsaved() const { return m_entryTyped || (m_changed && !MF2->rows().isEmpty()); }

void FRMNKOT::hideSearch()
{
    setFocusProxy(nullptr);
    Frame5->hide();
}

void FRMNKOT::CLEAR_FIELDS()
{
    clearPatient();
    m_billDoctor.clear();
    m_doctor->reset();
    for (QLineEdit* b : {TXTDISP, TXTPAYMENT, TXTPAYMOD})
        b->clear();
    showDues(std::nullopt);
    m_name.clear();
    TXTNAME->clear();
    txt_dt_tm->clear();
    for (QLabel* l : {lbltot, LBLDISAMT, LBLSVAMT, LBLNETAMT})
        l->clear();
    wholefigure::money(TXTTXP, money::Paise());
    m_total = {};
    m_figures = {};
    m_nameListShown = 0;
    MF2->clearRows();
    // A charge typed into the entry row and never added goes with the bill.
    for (QLineEdit* b : {TXT_PR, TXT_Q_UN, TXT_AMT, TXT_DP_CODE, TXT_DP_NM, TXT_DR_AMT, TXT_DR_DP_CODE, TXT_DR_DP_NM})
        b->clear();
    m_charge->reset();
    List1->hide();
    // The receipts belong to the admission in the header, which is gone, and so do the
    // entry row's day and time it proposed; the discharge time is proposed afresh, as
    // the screen's first bill has it.
    m_receipts.clear();
    m_rcptTotal = {};
    MF10->clearContents();
    TXT_EN_DT->setText(QString::fromLatin1(DateBox::Empty));
    TXT_EN_TM->clear();
    txt_dt_tm->setText(timeText());
    m_changed = false;
    m_entryTyped = false;
    m_visitKeyed = false;
}

// While the search panel is shown the screen opens on its list.
void FRMNKOT::IPD_STAT()
{
    hospital::showAdmissions(Frame5, working(*this).YearCode);
    setFocusProxy(Frame5->grid());
}

// The header of the admission; the receipts of its stay and the footer follow it.
void FRMNKOT::showAdmission(const hospital::IpdAdmission& adm)
{
    TXT_ADT->setText(QString::fromLatin1(DateBox::Empty));
    TXT_ADT->setDate(adm.admissionDate);
    TXT_TM->setText(adm.admissionTime);
    TXT_TM->setCursorPosition(0);
    // A patient still in the ward has no discharge date: his bill is one so far. The
    // admission keeps no discharge time: the box holds none until one is typed.
    txt_d_dt->setText(QString::fromLatin1(DateBox::Empty));
    if (adm.dischargeDate.isValid())
        txt_d_dt->setDate(adm.dischargeDate);
    txt_dt_tm->clear();
    txtadty->setText(adm.admissionType);
    TXTCLASS->setText(adm.ward);
    // The admission records no block (its SECTION is the marital status): the bill's
    // block is the tables' blank, printed as nothing.
    TXTSEC->setText(QStringLiteral(" "));
    TXTROLL->setText(adm.bed);
    m_name = adm.name;
    TXTNAME->setText(adm.name);
    TXTFNAME->setText(adm.fatherName);
    TXTFEECATEG->setText(adm.feeCategory);
    m_address1 = adm.address1;
    m_address2 = adm.address2;
    TXTBDT->setText(adm.ageSex);
    // The admission's doctor is the bill's, found in the master as a picked one is: his
    // name as the list shows it, his fee proposed for a visit and his department, so that
    // his visits post under one name whichever way he came into the box.
    m_doctor->setText(adm.doctor);
    for (QLineEdit* b : {TXT_DR_AMT, TXT_DR_DP_CODE, TXT_DR_DP_NM})
        b->clear();
    if (const auto found = hospital::ipdDoctor(db::data(), adm.doctor); found && found->has_value())
        showDoctor(**found);
    m_billDoctor = TXT_DR->text();
    m_visitKeyed = false;
    TXTMOBILE->setText(adm.mobile);
    showReceipts(adm.ipdNo);
    SUNCAL();
}

void FRMNKOT::showReceipts(const QString& ipdNo)
{
    MF10->clearContents();
    m_receipts.clear();
    m_rcptTotal = {};
    const auto found = hospital::admissionReceipts(db::data(), working(*this).YearCode, ipdNo);
    if (!found) {
        MessageBox::show(QStringLiteral("THE RECEIPTS OF THE ADMISSION COULD NOT BE READ: ") + found.error(),
                         MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    m_receipts = found->receipts;
    m_rcptTotal = found->total;
    auto put = [this](int row, int column, const QString& text) {
        if (row >= MF10->rowCount())
            MF10->setRowCount(row + 1);
        MF10->setItem(row, column, new QTableWidgetItem(text));
    };
    int row = 0;
    for (const hospital::IpdReceipt& r : m_receipts) {
        put(row, 0, QString::number(r.number));
        put(row, 1, numtext::dashText(r.date));
        put(row, 2, r.time);
        put(row, 3, numtext::moneyText(r.amount));
        put(row, 4, r.payMode);
        ++row;
    }
    if (m_receipts.isEmpty())
        return;
    put(row + 1, 2, QStringLiteral("TOTAL"));
    put(row + 1, 3, numtext::moneyText(m_rcptTotal));
}

void FRMNKOT::toNextLine()
{
    TXT_EN_DT->setText(QString::fromLatin1(DateBox::Empty));
    TXT_EN_DT->setDate(QDate::currentDate());
    TXT_EN_TM->setText(timeText());
    TXT_EN_DT->setFocus(Qt::OtherFocusReason);
}

// A looked-up number that no admission has: say so and offer the name box.
bool FRMNKOT::lookupAdmission(const Result<std::optional<hospital::IpdAdmission>>& found)
{
    if (!found) {
        MessageBox::show(found.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return false;
    }
    if (!found->has_value()) {
        MessageBox::show(QStringLiteral("Admission No Not Found"));
        if (MessageBox::show(QStringLiteral("SEARCH WITH NAME"), MessageBox::YesNo, MessageBox::Question)
            == MessageBox::Yes) {
            events::setBackColor(TXTADMNO, Qt::white);
            TXTNAME->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    showAdmission(**found);
    return true;
}

void FRMNKOT::admissionEnter()
{
    hideSearch();
    lookupAdmission(hospital::admissionByNumber(db::data(), working(*this).YearCode, TXTADMNO->text()));
}

void FRMNKOT::IPD_REG()
{
    if (lookupAdmission(hospital::admissionByNumber(db::data(), working(*this).YearCode, TXTADMNO->text())))
        toNextLine();
}
