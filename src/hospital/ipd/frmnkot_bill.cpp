// The IPD bill's footer, the gathering of the screen into a bill, its save with the
// print, the reload of a saved bill and the reprint.
#include "hospital/ipd/frmnkot.h"

#include "common/billfoot/amountwords.h"
#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/form/keys/controls.h"
#include "common/document/documentscreen.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/form/keys/fieldchain.h"
#include "common/grid/picklist.h"
#include "core/money.h"
#include "core/numtext.h"
#include "core/record_set.h"
#include "db/database.h"
#include "db/paths.h"
#include "db/tx.h"
#include "hospital/bill_screen.h"
#include "hospital/bill_store.h"
#include "hospital/ipd/ipd_bill_screen.h"
#include "hospital/ipd/ipd_lines.h"
#include "hospital/ipd/ipd_print.h"
#include "hospital/ipd/ipd_save.h"
#include "common/form/checks/datecheck.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/report/preview.h"
#include "platform/forms/wholefigure.h"

#include <QDir>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The amount in words of the net, as the prints take it.
QString netInWords(money::Paise net) { return words::NTOWORD(db::data(), qint64(net.rupees())); }

// The reprint's column of figures, each row a caption and its figure: TOTAL, then the
// discount, the fine and the round-off the bill has, so that they add up to the net
// under the rule; then what the stay's receipts paid and what is left, in the words the
// screens use for it (duesCaption). The rows stand one under another.
void footerFigures(report::Designer& d, const hospital::IpdFigures& f, bool discharged)
{
    const int F = report::Designer::ReportFooter;
    constexpr int Step = 300, Rule = 1134, Row = 333;
    auto put = [&d](const char* caption, const char* value, const QString& label, const QString& figure, int top) {
        for (const auto& [name, text] : {std::pair{caption, label}, {value, figure}})
            if (report::Control* c = d.control(F, QLatin1String(name))) {
                c->text = text;
                c->content = report::Control::Caption;
                c->visible = true;
                c->rect.moveTop(top);
            }
    };
    int top = Step;
    auto step = [&](const char* caption, const char* value, const QString& label, money::Paise figure) {
        const bool shown = !figure.isZero();
        put(caption, value, shown ? label : QString(), shown ? hospital::ipdAmountText(figure) : QString(), top);
        if (shown)
            top += Step;
    };
    put("Label10", "LBLTOt", QStringLiteral("TOTAL"), hospital::ipdAmountText(f.total), 0);
    step("LBL_DISC_C", "LBLDISC",
         QStringLiteral("Discount ") + hospital::storedFigureText(f.discountPercent) + QStringLiteral("%"), f.discount);
    step("LBLTxp", "LBLsvm", QStringLiteral("Fine"), f.fine);
    step("LBLdisp", "LBLdisam", QStringLiteral("Round off"), f.rounding);
    // The rule under the steps, then the net, what was paid and what is left.
    const int rule = std::max(top + 15, Rule);
    if (report::Control* c = d.control(F, QStringLiteral("Line4")))
        c->rect.moveTop(rule);
    const int below = rule + 66;
    put("LBLnetc", "LBLnet", QStringLiteral("Net Amount"), hospital::ipdAmountText(f.net), below);
    put("Label1", "LBLPAYMENT", QStringLiteral("Paid"), hospital::ipdAmountText(f.payment), below + Row);
    put("LBLDUESC", "LBLDUES", hospital::duesCaption(f.dues, discharged),
        hospital::ipdAmountText(f.dues.isNegative() ? -f.dues : f.dues), below + 2 * Row);
    if (report::Control* c = d.control(F, QStringLiteral("LBLFOR")))
        c->rect.moveTop(below + 3 * Row + 100);
}

} // namespace

void FRMNKOT::buildFooter()
{
    auto caption = [this](const char* name, const QString& text, const QRectF& at, const QColor& colour = {}) {
        return controls::label(this, name, text, hospital::captionPlace(at, text, controls::sansSerif(9.75, true)), controls::sansSerif(9.75, true), colour);
    };
    caption("Label32", QStringLiteral("TOTAL"), {13560, 7200, 1455, 375});
    caption("Label33", hospital::IpdDiscountBox, {13560, 7680, 1455, 375});
    caption("Label34", QStringLiteral("FINE"), {13560, 8160, 1455, 375});
    caption("Label35", QStringLiteral("NET AMOUNT"), {13560, 8640, 1455, 375});
    QLabel* dues = caption("Label21", QStringLiteral("DUES AMOUNT"), {13560, 9120, 1455, 375}, QColor(224, 224, 224));
    dues->setAutoFillBackground(true);
    dues->setStyleSheet(QStringLiteral("background-color: rgb(128,0,128); color: rgb(224,224,224)"));
    caption("Label36", QStringLiteral("BANK"), {600, 7440, 1455, 375});
    caption("Label30", QStringLiteral("CHQ/DD NO"), {600, 7920, 1455, 375});
    caption("Label29", QStringLiteral("DATE"), {600, 8400, 1455, 375});
    caption("Label41", QStringLiteral("Total Payment  Received"), {600, 8880, 2655, 375}, QColor(0, 64, 0));
    // The total and the net hold a figure of a thousand crore whole in their own font,
    // their right edges under the discount's and the fine's.
    lbltot = caption("lbltot", QString(), {15120, 7200, 2535, 375});
    TXTDISP = controls::box(this, "TXTDISP", {15120, 7680, 975, 372}, controls::sansSerif(9.75, true));
    LBLDISAMT = caption("LBLDISAMT", QString(), {16200, 7680, 1455, 375});
    TXTTXP = controls::box(this, "TXTTXP", {15120, 8160, 975, 372}, controls::sansSerif(9.75, true));
    // Disc % is read as a discount: above 100 it is refused at Enter, as the save refuses it.
    cellreader::readsNumber(TXTDISP, hospital::IpdDiscountBox, cellreader::Typed::Discount);
    cellreader::readsNumber(TXTTXP, QStringLiteral("FINE"));
    LBLSVAMT = caption("LBLSVAMT", QString(), {16200, 8160, 1455, 375});
    LBLNETAMT = caption("LBLNETAMT", QString(), {15120, 8640, 2535, 375});
    TXTDUES = controls::box(this, "TXTDUES", {15120, 9120, 1575, 405}, controls::sansSerif(13.5, true));
    cellreader::readsNumber(TXTDUES, QStringLiteral("DUES"), cellreader::Typed::Signed);
    TXTDUES->setStyleSheet(QStringLiteral("color: rgb(192,0,0)"));
    showsDuesIn(dues, {13560, 9120, 1455, 375}, TXTDUES);
    TXTBANK = controls::box(this, "TXTBANK", {2160, 7440, 3495, 372}, controls::sansSerif(9.75, true));
    cellreader::marksText(TXTBANK, cellreader::Plain::Choice);
    TXTCHQDD = controls::box(this, "TXTCHQDD", {2160, 7920, 2295, 372}, controls::sansSerif(9.75, true));
    cellreader::marksText(TXTCHQDD, cellreader::Plain::Code);
    TXTBKDT = controls::dateBox(this, "TXTBKDT", {2160, 8400, 1575, 372}, controls::sansSerif(9.75, true));
    TXTPAYMENT = controls::box(this, "TXTPAYMENT", {3360, 8880, 1935, 405}, controls::sansSerif(13.5, true));
    cellreader::readsNumber(TXTPAYMENT, QStringLiteral("PAYMENT"));
    TXTPAYMOD = controls::box(this, "TXTPAYMOD", {0, 0, 0, 0});
    cellreader::marksText(TXTPAYMOD, cellreader::Plain::Choice);
    TXTPAYMOD->hide();
    for (QLineEdit* amount : {TXTPAYMENT, TXTDUES})
        controls::holdsWhole(amount, QLatin1String(controls::LongestAmount));
}

void FRMNKOT::wireFooter()
{
    // Left however else (Tab, Up, a click on a box or a button) but for QUIT, Disc % is
    // read as Enter reads it and a refused text keeps the keyboard there.
    cellreader::refusesWhenLeft(TXTDISP, CMD_QUIT);
    // Disc %, FINE, bank, cheque and its date; Enter in the date saves.
    m_footChain = new FieldChain(this, {TXTDISP, TXTTXP, TXTBANK, TXTCHQDD, TXTBKDT},
                                 FieldChain::Options{true, false, true, [this] { ES_CALL(); }});
    m_footChain->setEnterAction(TXTTXP, [this] {
        events::setBackColor(TXTTXP, Qt::white);
        SUNCAL();
        TXTBANK->setFocus(Qt::TabFocusReason);
    });
    m_footChain->setEnterCheck(TXTBKDT, [this] { return datecheck::chequeDateRefused(TXTBKDT); });
    m_footChain->setEnterAction(TXTBKDT, [this] {
        SUNCAL();
        SAVE();
    });
    for (QLineEdit* b : {TXTDISP, TXTTXP}) {
        events::onLostFocus(b, [this] { SUNCAL(); });
        connect(b, &QLineEdit::textEdited, this, [b] { events::setBackColor(b, Qt::white); });
    }
    for (QLineEdit* b : {TXTBANK, TXTCHQDD, static_cast<QLineEdit*>(TXTBKDT)})
        connect(b, &QLineEdit::textEdited, this, [b] { events::setBackColor(b, Qt::white); });
    events::focusColours(TXTDUES);
    events::onEscape({TXTPAYMENT, TXTDUES}, [this] { ES_CALL(); });
    events::onEnter(TXTPAYMENT, [this] {
        SUNCAL();
        SAVE();
    });
}

// The footer: the figures the save stores, worked out from the lines on the screen,
// "Disc %", "FINE" and the stay's receipts.
void FRMNKOT::SUNCAL()
{
    // A percent that reads and is not above 0 is no discount, and says so; a text that
    // does not read stays, for the save to refuse, and counts as none meanwhile.
    if (const cellreader::Reading r = cellreader::boxReading(TXTDISP); r.ok() && !(*r.figure() > 0))
        TXTDISP->setText(QStringLiteral("0"));
    const hospital::IpdBill b = bill();
    m_figures = hospital::ipdFigures(b.lines, b.discountPercent, b.fine, m_rcptTotal);
    wholefigure::money(lbltot, m_figures.total);
    wholefigure::money(LBLDISAMT, m_figures.discount);
    wholefigure::money(LBLSVAMT, m_figures.fine);
    wholefigure::money(LBLNETAMT, m_figures.net);
    wholefigure::money(TXTPAYMENT, m_rcptTotal);
    showDues(m_figures.dues);
    TXTPAYMENT->setEnabled(false);
    TXTDUES->setEnabled(false);
}

hospital::IpdBill FRMNKOT::bill() const
{
    hospital::IpdBill b;
    readHeader(b, TXTNAME, TXTDISP, TXTTXP, TXTPAYMOD);
    b.date = numtext::fromBoxText(txtdt->Text());
    b.admissionDate = numtext::fromBoxText(TXT_ADT->Text());
    b.dischargeDate = numtext::fromBoxText(txt_d_dt->Text());
    b.lines = gridLines().valueOr({});
    b.receipts = m_receipts;
    return b;
}

void FRMNKOT::showBill(const hospital::IpdBill& b)
{
    MF2->clearRows();
    m_doc->put(b.billNo);
    showHeader(b);
    m_name = b.name;
    TXTNAME->setText(b.name);
    m_billDoctor = b.doctor;
    m_doctor->setText(b.doctor);
    for (int r = 0; r < b.lines.size() && r < Lines; ++r) {
        const QStringList cells = lineCells(b.lines[r]);
        for (int c = 0; c < cells.size(); ++c)
            MF2->setText(r, c, cells[c]);
    }
    TXTDISP->setText(numtext::percentText(b.discountPercent));
    wholefigure::money(TXTTXP, b.fine);
    TXTPAYMOD->setText(b.payMode);
}

// The bill-number box: Enter goes on to the bill date, and leaving the box opens the
// bill it names; a box left with no number in it, or with the number of the bill on the
// screen, shows that bill's number again. Lines added since the last load or save are
// not dropped without asking, and a save asks first and stores the bill in one unit of
// work; the screen keeps the bill when anything fails.
void FRMNKOT::wireDocument()
{
    DocumentScreen<hospital::IpdBill>::Hooks h = hospital::ipdBillHooks(txtdt, TXTDISP);
    h.texts.loadOverUnsaved = QStringLiteral("THE LINES ON THE SCREEN ARE NOT SAVED. LOAD BILL NO. %1 ?");
    h.texts.quitQuestion = QStringLiteral("THE LINES ON THE SCREEN ARE NOT SAVED. CLOSE THE SCREEN ?");
    h.texts.savedAs = QStringLiteral("THE BILL WAS SAVED AS BILL NO. ");
    h.leavingNumber = DocumentFlow::LeavingNumber::Loads;
    h.load = [this](qint64 number) { return loadBill(number); };
    h.unsaved = [this] { return unsaved(); };
    // Every new bill is dated on the proposed day, never on a loaded bill's; its discharge
    // is the admission's, once it records one (showAdmission): a patient still in the
    // ward has none, and no discharge time.
    h.showDate = [this](const QDate& day) {
        txtdt->setDate(day);
        txt_d_dt->setText(QString::fromLatin1(DateBox::Empty));
        txt_dt_tm->clear();
    };
    h.newDate = DocumentFlow::NewDate::Proposed;
    h.numberDone = [this] {
        if (TXTKOT->hasFocus())
            txtdt->setFocus(Qt::TabFocusReason);
    };
    h.gather = [this]() -> Result<hospital::IpdBill> {
        if (!hospital::readsFooter(TXTDISP, TXTTXP))
            return DocumentFlow::refusalSaid();
        if (const auto lines = gridLines(); !lines)
            return lines.status();
        SUNCAL();
        return bill();
    };
    h.save = [this](db::Tx& tx, const hospital::IpdBill& bill, billnumber::LoadedFrom from) -> Result<qint64> {
        const auto saved = hospital::saveIpdBill(tx, working(*this).YearCode, bill, from);
        if (!saved)
            return saved.status();
        m_savedFigures = saved->figures;
        return saved->billNo;
    };
    h.saved = [this](qint64 number, const hospital::IpdBill& bill) {
        hospital::IpdBill saved = bill;
        saved.billNo = QString::number(number);
        afterSave(saved);
    };
    m_doc = new DocumentScreen<hospital::IpdBill>(TXTKOT, std::move(h));
    setFlow(m_doc);
}

// Reopens the saved bill: its lines, header and footer, the receipts of its admission.
Result<bool> FRMNKOT::loadBill(qint64 number)
{
    const auto loaded = hospital::loadIpdBill(db::data(), working(*this).YearCode, number);
    if (!loaded)
        return Result<bool>::failure(QStringLiteral("THE BILL COULD NOT BE READ: ") + loaded.error());
    if (!loaded->hasLines())
        return false;
    m_doc->shownLoaded(number, hospital::ipdBillCancelled(loaded->rows));
    showBill(loaded->bill);
    m_changed = false;
    m_entryTyped = false;
    m_visitKeyed = false;
    showReceipts(loaded->bill.ipdNo);
    TOTCAL();
    SUNCAL();
    toNextLine();
    return true;
}

// The bill was stored under its number, which the box shows: the print of the bill
// saved, with the figures its save stored; then the screen is cleared for the next bill.
void FRMNKOT::afterSave(const hospital::IpdBill& saved)
{
    m_figures = m_savedFigures;
    m_lastSaved = saved.billNo.toLongLong();
    nextBillAfterSave([this, &saved] { savep(saved, m_savedFigures); }, [this] { IPD_STAT(); });
}

// Stages the bill and prints the named report on the report printer.
void FRMNKOT::savep(const hospital::IpdBill& b, const hospital::IpdFigures& figures)
{
    hospital::IpdStageTexts texts = stageTexts(figures.net);
    if (const auto code = hospital::receiptDepartmentCode(db::data()))
        texts.receiptDeptCode = *code;
    printStaged([&](db::Tx& tx) { return hospital::stageIpdBill(tx, b, figures, texts); });
}

// A save clears the screen for the next bill; REPRINT on that empty new bill prints the
// bill just saved rather than an empty page. What is printed is the bill as stored now.
void FRMNKOT::REPRINT()
{
    qint64 number = 0;
    if (shown().isLoaded())
        number = shown().loaded();
    else if (MF2->rows().isEmpty())
        number = m_lastSaved;
    const auto stored = number > 0 ? hospital::storedIpdBill(db::data(), working(*this).YearCode, number)
                                   : Result<std::optional<hospital::IpdBill>>(std::optional<hospital::IpdBill>());
    if (!stored || !stored->has_value()) {
        MessageBox::show(stored ? QStringLiteral("NO SAVED BILL IS ON THE SCREEN: NOTHING WAS PRINTED")
                                : QStringLiteral("THE BILL WAS NOT PRINTED: ") + stored.error(),
                         MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    PRT(**stored);
}

// The reprint on the bill designer: the bill's counted lines, its header and its
// figures; then the screen is cleared for the next bill, unless it holds lines not
// saved, which stay.
void FRMNKOT::PRT(const hospital::IpdBill& bill)
{
    if (auto designer = reprint(bill)) {
        if (showReprint)
            showReprint(*designer);
        else
            report::showPreview(*designer, this);
    }
    if (unsaved())
        return;
    CLEAR_FIELDS();
    BILLGEON();
    txtdt->setFocus(Qt::OtherFocusReason);
}

std::optional<report::Designer> FRMNKOT::reprint(const hospital::IpdBill& b) const
{
    const SettingsState& settings = app();
    const Working& a = working(*this);
    auto designer = report::Designer::named(QStringLiteral("RPTSALES"), QStringLiteral("IPD BILL"));
    if (designer) {
        const hospital::IpdFigures f = hospital::printedFigures(b);
        report::Designer& d = *designer;
        d.bind(hospital::reprintRows(b));
        const int P = report::Designer::PageHeader;
        const int F = report::Designer::ReportFooter;
        const RptSettings& rs = settings.Rpt;
        if (rs.D_LOGO_P <= 0) {
            d.setVisible(P, QStringLiteral("IMG1"), false);
        } else {
            d.setVisible(P, QStringLiteral("IMG1"), true);
            d.setGeometry(P, QStringLiteral("IMG1"),
                          QRect(int(rs.D_LOGO_LEFT), int(rs.D_LOGO_TOP), int(rs.D_LOGO_WD), int(rs.D_LOGO_HT)));
            d.setPicture(P, QStringLiteral("IMG1"), QDir(paths::programFolder()).filePath(settings.LogoFile));
        }
        const QStringList heads{QStringLiteral("LBLBLHD1"), QStringLiteral("LBLBLHD2"), QStringLiteral("LBLBLHD3"),
                                QStringLiteral("LBLBLHD4")};
        const QStringList headTexts{a.CompName, a.CompAdd2, a.CompAdd3,
                                    QStringLiteral("PHONE : ") + a.CompAdd5.trimmed()};
        for (int i = 0; i < heads.size(); ++i) {
            d.setVisible(P, heads[i], rs.D_RPT_TY > 0);
            if (rs.D_RPT_TY > 0)
                d.setCaption(P, heads[i], headTexts[i]);
        }
        d.setCaption(P, QStringLiteral("LBLCOURSE"), QStringLiteral("Ward :  ") + b.ward);
        d.setCaption(P, QStringLiteral("LBLSEASON"), QStringLiteral("Block :  ") + b.block.trimmed());
        d.setCaption(P, QStringLiteral("LBLROLL"), QStringLiteral("Bed No :  ") + b.bed);
        d.setCaption(P, QStringLiteral("LBLkot"), b.billNo);
        d.setCaption(P, QStringLiteral("LBLDt"), b.date.isValid() ? numtext::boxText(b.date) : QString());
        d.setCaption(P, QStringLiteral("LBLN"), b.name);
        d.setCaption(P, QStringLiteral("LBL_ADT"),
                     b.admissionDate.isValid() ? numtext::boxText(b.admissionDate) : QString());
        d.setCaption(P, QStringLiteral("LBL_ATM"), b.admissionTime);
        d.setCaption(P, QStringLiteral("LBLPAYMOD"), b.payMode);
        d.setCaption(F, QStringLiteral("LBLTOt"), hospital::ipdAmountText(f.total));
        d.setCaption(F, QStringLiteral("LBLnump"),
                     QStringLiteral("Rupees ") + netInWords(f.net) + QStringLiteral(" only."));
        auto pair = [&d, F](const char* caption, const char* value, const QString& label, const QString& text) {
            const bool shown = !text.trimmed().isEmpty();
            d.setCaption(F, QLatin1String(caption), shown ? label : QString());
            d.setCaption(F, QLatin1String(value), shown ? text : QString());
        };
        pair("LBL_CHQ_C", "LBLCHQDD", QStringLiteral("CHQ/DD NO"), b.chequeNo);
        pair("LBL_BANK_C", "LBLBANK", QStringLiteral("BANK"), b.bank);
        pair("LBL_BKDT_C", "LBLBKDT", QStringLiteral("DATE"), b.chequeDate);
        const QString received = f.payment.isPositive() ? hospital::ipdAmountText(f.payment) : QString();
        d.setCaption(F, QStringLiteral("LBLRECEIVED"), received);
        footerFigures(d, f, b.dischargeDate.isValid());
        d.setCaption(F, QStringLiteral("LBLFOR"), QStringLiteral("For ") + a.CompName);
        return std::move(*designer);
    }
    return std::nullopt;
}
