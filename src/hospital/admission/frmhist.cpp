#include "hospital/admission/frmhist.h"

#include "common/form/keys/colours.h"
#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/form/dialogs/pricepopup.h"
#include "common/form/keys/controls.h"
#include "common/document/documentscreen.h"
#include "common/grid/entrygrid.h"
#include "common/grid/picklist.h"
#include "common/grid/searchpanel.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "hospital/admission/admission_panel.h"
#include "hospital/admission/discharge_links.h"
#include "hospital/admission/discharge_store.h"
#include "hospital/doctor_lookup.h"
#include "hospital/ipd/ipd_print.h"
#include "hospital/opd/opd_print.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "platform/forms/wholefigure.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTextEdit>
#include <QTime>

namespace {

using colours::Focus;

} // namespace

FRMHIST::FRMHIST() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("DISCHARGE SUMMARY"));
    // The panel's admission list comes first in the tab order: the screen opens on it.
    buildPanel();
    buildHeader();
    buildSections();
    buildGrid();
    buildButtons();
    wireDocument();
    Frame5->raise();
}

// The summary is found by its IPD number, a text, through the screen's own loaders; its
// SAVE is the document flow's, in one unit of work.
void FRMHIST::wireDocument()
{
    DocumentScreen<hospital::DischargeSummary>::Hooks h;
    h.what = QStringLiteral("SUMMARY");
    h.texts.notSaved = QStringLiteral("THE SUMMARY WAS NOT SAVED: ");
    h.wiresNumberBox = false;
    h.gather = [this]() -> Result<hospital::DischargeSummary> {
        hospital::DischargeSummary s = summary();
        if (!checked(s))
            return DocumentFlow::refusalSaid();
        // The bill's figures as they stand at the save, as the store takes them.
        if (Status st = hospital::takeStayBill(db::data(), working(*this).YearCode, s); !st)
            return st;
        return s;
    };
    // Every earlier row of its IPD number is replaced, or, when anything fails, the
    // earlier rows are kept and the screen stays as it was.
    h.save = [this](db::Tx& tx, const hospital::DischargeSummary& s, billnumber::LoadedFrom) -> Result<qint64> {
        const Working& a = working(*this);
        if (const Status st = hospital::saveDischargeSummary(tx, a.YearCode, s, {a.UserName, a.UserType}); !st)
            return Status::failure(st.error());
        return 0;
    };
    // What the screen showed when it was last emptied, loaded or saved: anything typed
    // since is asked about before it goes.
    h.unsaved = [this] { return !(summary() == m_shownSummary); };
    h.saved = [this](qint64, const hospital::DischargeSummary& s) {
        showFills(hospital::withFills(s));
        m_shownSummary = summary();
        MessageBox::show(QStringLiteral("DISCHARGE SUMMARY SAVED: IPD NO %1").arg(s.ipdNo.trimmed()));
    };
    m_doc = new DocumentScreen<hospital::DischargeSummary>(TXTADMNO, std::move(h));
}

void FRMHIST::buildHeader()
{
    struct Caption
    {
        const char* text;
        QRectF at;
    };
    const Caption captions[] = {
        {"IPD NO", {240, 120, 1575, 372}},           {"Date of Admission", {4320, 120, 2055, 405}},
        {"Time of Admission", {8160, 120, 1935, 372}}, {"Date of Discharge", {12000, 120, 1935, 405}},
        {"Bill No.", {240, 600, 1575, 372}},         {"BILL AMOUNT", {4320, 600, 2055, 372}},
        {"DUES", {8160, 600, 1935, 372}},            {"Time of Discharge", {12000, 600, 1935, 372}},
        {"Ward", {240, 1080, 1575, 372}},            {"Bed No", {6600, 1080, 1455, 372}},
        {"Consultant Doctor", {10200, 1080, 2415, 405}}, {"Name", {240, 1560, 1575, 372}},
        {"FNAME", {6600, 1560, 1455, 372}},          {"AGE/SEX", {240, 2040, 1575, 360}},
        {"Fee Category", {240, 2520, 1575, 372}},    {"ADDRESS", {6600, 2040, 1455, 372}},
        {"CONTACT NO", {6600, 3000, 1455, 372}}};
    for (const Caption& c : captions) {
        QLabel* l = controls::label(this, nullptr, QLatin1String(c.text), c.at);
        if (QLatin1String(c.text) == QLatin1String("DUES"))
            m_duesCaption = l;
    }
    TXTADMNO = controls::box(this, "TXTADMNO", {1920, 120, 2175, 372});
    cellreader::marksText(TXTADMNO, cellreader::Plain::Code);
    TXT_ADT = controls::dateBox(this, "TXT_ADT", {6480, 120, 1335, 405}, QFont());
    TXT_TM = controls::box(this, "TXT_TM", {10200, 120, 1575, 372});
    cellreader::marksText(TXT_TM, cellreader::Plain::Text);
    TXT_DDT = controls::dateBox(this, "TXT_DDT", {14040, 120, 1335, 405}, QFont());
    TXT_BILL = controls::box(this, "TXT_BILL", {1920, 600, 2175, 372});
    // A bill number stored as a number: read as one, whole.
    cellreader::readsNumber(TXT_BILL, QStringLiteral("BILL NO"), cellreader::Typed::Count);
    TXT_BILL_AMT = controls::box(this, "TXT_BILL_AMT", {6480, 600, 1695, 372});
    cellreader::readsNumber(TXT_BILL_AMT, QStringLiteral("BILL AMOUNT"));
    TXT_DUES = controls::box(this, "TXT_DUES", {10200, 600, 1575, 372});
    cellreader::readsNumber(TXT_DUES, QStringLiteral("DUES"), cellreader::Typed::Signed);
    // The bill's amount and dues come in the one money text (hospital::shownFigure).
    wholefigure::marksMoney(TXT_BILL_AMT);
    wholefigure::marksMoney(TXT_DUES);
    // The bill's number, amount and dues are the stay's IPD bill's and its receipts':
    // shown, never typed.
    for (QLineEdit* figure : {TXT_BILL, TXT_BILL_AMT, TXT_DUES})
        figure->setEnabled(false);
    TXT_DTM = controls::box(this, "TXT_DTM", {14040, 600, 1335, 372});
    cellreader::marksText(TXT_DTM, cellreader::Plain::Text);
    TXTCLASS = controls::box(this, "TXTCLASS", {1920, 1080, 2175, 372});
    cellreader::marksText(TXTCLASS, cellreader::Plain::Text);
    TXTSEC = controls::box(this, "TXTSEC", {4920, 1080, 1575, 372});
    cellreader::marksText(TXTSEC, cellreader::Plain::Code);
    TXTROLL = controls::box(this, "TXTROLL", {8160, 1080, 1575, 372});
    cellreader::marksText(TXTROLL, cellreader::Plain::Code);
    txtclp = controls::box(this, "txtclp", {12720, 1080, 5055, 405});
    cellreader::marksText(txtclp, cellreader::Plain::Choice);
    TXTNAME = controls::box(this, "TXTNAME", {1920, 1560, 4575, 372});
    cellreader::marksText(TXTNAME, cellreader::Plain::Text);
    TXTFNAME = controls::box(this, "TXTFNAME", {8160, 1560, 4455, 372});
    cellreader::marksText(TXTFNAME, cellreader::Plain::Text);
    TXTBDT = controls::box(this, "TXTBDT", {1920, 2040, 1455, 360});
    cellreader::marksText(TXTBDT, cellreader::Plain::Text);
    TXTFEECATEG = controls::box(this, "TXTFEECATEG", {1920, 2520, 2295, 372});
    cellreader::marksText(TXTFEECATEG, cellreader::Plain::Choice);
    TXTAD1 = controls::box(this, "TXTAD1", {8160, 2040, 4455, 372});
    cellreader::marksText(TXTAD1, cellreader::Plain::Text);
    TXTAD2 = controls::box(this, "TXTAD2", {8160, 2520, 4455, 372});
    cellreader::marksText(TXTAD2, cellreader::Plain::Text);
    TXTMOB = controls::box(this, "TXTMOB", {8160, 3000, 4455, 372});
    cellreader::marksText(TXTMOB, cellreader::Plain::Code);
    List2 = controls::list(this, "List2", {12720, 1560, 5055, 1560}, QFont());
    List2->hide();

    events::onGotFocus(TXTADMNO, [this] { events::setBackColor(TXTADMNO, Focus); });
    connect(TXTADMNO, &QLineEdit::textChanged, this, [this] { events::setBackColor(TXTADMNO, Qt::white); });
    events::onEnter(TXTADMNO, [this] { numberEnter(); });
    events::onEscape(TXTADMNO, [this] { ES_CALL(); });
    events::onEnter(TXTMOB, [this] { texts[0]->setFocus(Qt::TabFocusReason); });
    events::onKeyPress(TXT_DDT, [this](QKeyEvent* e) {
        switch (e->key()) {
        case Qt::Key_F7:
            TXT_DDT->clearBox();
            return true;
        case Qt::Key_Up:
            // The search panel's number box, while the panel is shown.
            if (Frame5->isVisible())
                TXTREF->setFocus(Qt::BacktabFocusReason);
            return true;
        case Qt::Key_Down:
            TXTNAME->setFocus(Qt::TabFocusReason);
            return true;
        default:
            return false;
        }
    });
    events::onKeyPress(TXTNAME, [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Up) {
            TXT_DDT->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        overtype(TXTNAME, e);
        return false;
    });
    // The header boxes take the focus colour and turn white when typed into; the name
    // box also when it is left.
    for (QLineEdit* box : {TXTMOB, TXTNAME, static_cast<QLineEdit*>(TXT_DDT)}) {
        events::onGotFocus(box, [box] { events::setBackColor(box, Focus); });
        connect(box, &QLineEdit::textChanged, this, [box] { events::setBackColor(box, Qt::white); });
    }
    events::onLostFocus(TXTNAME, [this] { events::setBackColor(TXTNAME, Qt::white); });

    PickList::Options o;
    o.typing = PickList::Typing::Match;
    o.refusal = PickList::Refusal::BackToMatchKeepsSelection;
    o.down = PickList::Down::AfterLastMatch;
    // Enter on the empty box opens the list once; Enter again takes its entry.
    o.emptyEnter = PickList::EmptyEnter::OpensOnce;
    o.backspaceTrims = true;
    o.backspaceKeepsLeadingBlanks = true;
    o.belowOnTyping = 550;
    o.belowOnEnter = 400;
    o.enter = [this] { doctorEnter(); };
    o.take = [this] { doctorTaken(); };
    // Esc does not leave from here: it shows the list and, beginning no doctor's name,
    // is refused like any such character.
    o.escape = [] { return true; };
    m_doctor = new PickList(txtclp, List2, o);
}

void FRMHIST::buildSections()
{
    // Sections are plain text: what is typed is stored and printed as it stands, line
    // breaks kept. F11 hands the focus on; the last section hands it to the medicines.
    const char* titleNames[] = {"Text1", "TEXT22", "Text3", "Text4", "Text5", "Text6"};
    const char* textNames[] = {"RT1", "RT2", "RT3", "RT4", "RT5", "RT6"};
    const double titleTops[] = {3000, 3960, 5010, 6120, 7080, 8160};
    const double textTops[] = {3360, 4395, 5460, 6480, 7530, 8610};
    const double titleWidths[] = {5655, 7215, 5292, 5292, 5292, 5292};
    for (int n = 0; n < 6; ++n) {
        titles[n] = controls::box(this, titleNames[n], {240, titleTops[n], titleWidths[n], 420});
        cellreader::marksText(titles[n], cellreader::Plain::Text);
        auto* t = new QTextEdit(this);
        t->setObjectName(QLatin1String(textNames[n]));
        t->setAcceptRichText(false);
        t->setTabChangesFocus(true);
        t->setGeometry(twips::rect(240, textTops[n], 11415, 615));
        texts[n] = t;
        events::onGotFocus(t, [t] { events::setBackColor(t, Focus); });
        events::onLostFocus(t, [t] { events::setBackColor(t, Qt::white); });
        connect(t, &QTextEdit::textChanged, this, [t] { events::setBackColor(t, Qt::white); });
        events::onKeyPress(t, [this, n](QKeyEvent* e) {
            if (e->key() != Qt::Key_F11)
                return false;
            if (n < 5) {
                texts[n + 1]->setFocus(Qt::TabFocusReason);
            } else {
                MF3->setCurrentCell(0, MEDICINE);
                MF3->setFocus(Qt::TabFocusReason);
            }
            return true;
        });
    }
    titles[5]->setText(QStringLiteral("REMARKS"));
    for (int n : {0, 2, 3, 4})
        events::focusColours(titles[n]);
}

void FRMHIST::buildGrid()
{
    EntryGrid::Options o = EntryGrid::Options::fixedLines(MedicineRows);
    o.typing = EntryGrid::Typing::AppendToCell;
    o.lineNumberTwips = 500;
    o.keys.insert(Qt::Key_F6, [this] { MF3->setText(MF3->currentRow(), MF3->currentColumn(), QString()); });
    o.keys.insert(Qt::Key_F9, [this] {
        const int row = MF3->currentRow();
        MF3->clearCells(row, {MEDICINE, DOSE});
        MF3->setCurrentCell(row, DOSE);
    });
    o.keys.insert(Qt::Key_F10, [this] { Command1->setFocus(Qt::OtherFocusReason); });
    MF3 = new EntryGrid(this,
                        {{.title = QStringLiteral("MEDICINE"), .widthTwips = 4500},
                         {.title = QStringLiteral("DOSE"), .widthTwips = 1000},
                         {.title = QStringLiteral("NO OF DAYS"), .widthTwips = 1500}},
                        o);
    MF3->setObjectName(QStringLiteral("MF3"));
    MF3->setGeometry(twips::rect(12000, 4080, 10000, 2775));
    Text2 = MF3->editor();
    Text2->setObjectName(QStringLiteral("Text2"));
}

void FRMHIST::buildButtons()
{
    Command1 = controls::button(this, "Command1", QStringLiteral("PRINT"), {11760, 7080, 735, 495});
    Command2 = controls::button(this, "Command2", QStringLiteral("SAVE"), {12600, 7080, 615, 495});
    CMD_QR = controls::button(this, "CMD_QR", QStringLiteral("SUMMARY PAGE"), {13320, 7080, 1575, 495});
    CMDUT = controls::button(this, "CMDUT", QStringLiteral("UPLOAD"), {15000, 7080, 2415, 495});
    CMDNT = controls::button(this, "CMDNT", QStringLiteral("SEND ON CHAT"), {13680, 7680, 2295, 495});
    CMD_LIST = controls::button(this, "CMD_LIST", QStringLiteral("SEARCH"), {15720, 120, 1215, 372});
    CMD_QUIT = controls::button(this, "CMD_QUIT", QStringLiteral("QUIT"), {15720, 600, 1215, 375});
    controls::label(this, nullptr, QStringLiteral("PRESS F11 TO MOVE ONE WINDOW TO ANOTHER"), {12240, 8520, 5000, 300});
    controls::label(this, nullptr, QStringLiteral("PRESS F7 DELETE DATE"), {12240, 8880, 5000, 300});
    controls::label(this, nullptr, QStringLiteral("PRESS F10 TO GO IN PRINT MODE"), {12285, 9240, 5000, 300});
    connect(Command1, &QPushButton::clicked, this, [this] { print(); });
    connect(Command2, &QPushButton::clicked, this, [this] { savep(); });
    connect(CMD_LIST, &QPushButton::clicked, this, [this] { IPD_STAT(); });
    connect(CMD_QUIT, &QPushButton::clicked, this, [this] { tryQuit(); });
    auto opened = [](const Status& s) {
        if (!s)
            MessageBox::show(s.error(), MessageBox::OkOnly, MessageBox::Exclamation);
    };
    auto settings = [] { return hospital::linkSettings(app().Rpt.D_CROM_FL, app().Rpt.D_QR_FL); };
    connect(CMD_QR, &QPushButton::clicked, this, [this, opened, settings] {
        const auto s = settings();
        opened(hospital::openLink(s, hospital::summaryPageLink(s, TXTADMNO->text())));
    });
    // Every link names the summary on the screen, never the number last searched for.
    connect(CMDNT, &QPushButton::clicked, this, [this, opened, settings] {
        opened(hospital::openChatLink(settings(), TXTMOB->text(), TXTADMNO->text()));
    });
    connect(CMDUT, &QPushButton::clicked, this, [this, opened, settings] {
        const auto s = settings();
        opened(hospital::openLink(s, hospital::uploadLink(s, TXTADMNO->text())));
    });
}

void FRMHIST::buildPanel()
{
    Frame5 = hospital::admissionPanel(
        this, {.twips = {120, 0, 18975, 6615},
               .gridTwips = {240, 960, 18615, 5415},
               .mobileName = "TXTMOBILE",
               .numberWhiteOnLeave = true,
               // A row with an IPD bill loads by the bill, any other by the IPD number.
               .take =
                   [this](const QStringList& row) {
                       TXTADMNO->setText(row.value(0));
                       const QString bill = row.value(4);
                       if (const auto billNo = numtext::number(bill); billNo && *billNo > 0) {
                           TXT_BILL->setText(bill);
                           IPD_BL();
                       } else {
                           IPD_REG();
                       }
                       Frame5->hide();
                   },
               .onNew = [this] { Frame5->hide(); },
               .afterSearch =
                   [this](hospital::AdmissionQuery::By by) {
                       if (by == hospital::AdmissionQuery::By::Number)
                           leaveNumberSearch();
                   }});
    TXTREF = Frame5->box(0);
    TXTN = Frame5->box(1);
    TXTMOBILE = Frame5->box(2);
    MF4 = Frame5->grid();
    events::onKeyPress(TXTREF, [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Down) {
            leaveNumberSearch();
            return true;
        }
        return false;
    });
    events::onEscape(TXTREF, [this] { tryQuit(); });
}

void FRMHIST::Form_Load()
{
    List2->clear();
    if (const auto doctors = hospital::doctorNames(db::data()))
        List2->addItems(*doctors);
    List2->hide();
    loadState();
    m_shownSummary = summary();
    IPD_STAT();
    // The screen opens on the admission list.
    setFocusProxy(MF4);
    MF4->setFocus(Qt::OtherFocusReason);
}

void FRMHIST::Form_Activate() { setTwipsGeometry(1, 1, 20500, 11500); }

void FRMHIST::ES_CALL() { tryQuit(); }

// A report of the histopathology kind waits in the IPD number box until an admission is
// in the screen; otherwise the IPD number search goes on to the discharge date.
void FRMHIST::leaveNumberSearch()
{
    if (m_reportKind == QLatin1String("HISTOPATH") && TXTADMNO->text().isEmpty())
        return;
    TXT_DDT->setFocus(Qt::OtherFocusReason);
}

void FRMHIST::IPD_STAT() { hospital::showAdmissions(Frame5, working(*this).YearCode); }

// The doctor of the list's entry, else of the typed text: the box shows serial and
// name and the focus goes on to the contact number. A doctor found by the typed text
// closes the list's open state; one found by the list's entry keeps it. With nothing
// found, the focus goes on only when the list was opened by Enter and the box holds
// text.
void FRMHIST::doctorEnter()
{
    const QListWidgetItem* entry = List2->currentItem();
    auto found = hospital::findDoctor(db::data(), entry ? entry->text() : QString());
    bool byTyped = false;
    if (!found || !found->has_value()) {
        found = hospital::findDoctor(db::data(), m_doctor->typed());
        byTyped = true;
    }
    if (!found || !found->has_value()) {
        if (m_doctor->opened() == -1 && !txtclp->text().isEmpty())
            TXTMOB->setFocus(Qt::TabFocusReason);
        return;
    }
    const hospital::DoctorFee& d = **found;
    // A doctor row without its serial or name gives no doctor text.
    if (!d.sn.isNull() && !d.name.isNull())
        m_doctor->setText(d.sn.toString() + QLatin1Char(' ') + d.name.toString());
    if (byTyped)
        m_doctor->setOpened(0);
    List2->hide();
    TXTMOB->setFocus(Qt::TabFocusReason);
}

// Enter on the list: its entry is the doctor, and the list's open state ends.
void FRMHIST::doctorTaken()
{
    doctorEnter();
    m_doctor->setOpened(0);
}

// Once the item price pop-up has been used, a character typed in the middle of the
// name replaces the one after the cursor; blanks, control characters, a selection and
// the end of the text type as usual.
void FRMHIST::overtype(QLineEdit* box, const QKeyEvent* e)
{
    const QString c = e->text();
    if (!pricePopUpShown() || box->hasSelectedText() || c.isEmpty() || c.front().unicode() <= 32)
        return;
    const int at = box->cursorPosition();
    const QString text = box->text();
    if (at >= text.size() || text[at] == QLatin1Char('\r'))
        return;
    box->setSelection(at, 1);
}

hospital::DischargeSummary FRMHIST::summary() const
{
    hospital::DischargeSummary s;
    s.ipdNo = cellreader::readText(TXTADMNO);
    s.admitted = TXT_ADT->date();
    s.admitTime = cellreader::readText(TXT_TM);
    s.discharged = TXT_DDT->date();
    s.dischargeTime = cellreader::readText(TXT_DTM);
    s.billNo = m_bill.billNo;
    s.billAmount = m_bill.billAmount;
    s.dues = m_bill.dues;
    s.ward = cellreader::readText(TXTCLASS);
    s.section = cellreader::readText(TXTSEC);
    s.bed = cellreader::readText(TXTROLL);
    s.doctor = cellreader::readText(txtclp);
    s.name = cellreader::readText(TXTNAME);
    s.relative = cellreader::readText(TXTFNAME);
    s.ageSex = cellreader::readText(TXTBDT);
    s.address1 = cellreader::readText(TXTAD1);
    s.address2 = cellreader::readText(TXTAD2);
    s.mobile = cellreader::readText(TXTMOB);
    for (int n = 0; n < 6; ++n)
        s.sections[n] = {cellreader::readText(titles[n]), texts[n]->toPlainText()};
    for (const QStringList& row : MF3->rows())
        s.medicines.append({row.value(MEDICINE), row.value(DOSE), row.value(DAYS)});
    return s;
}

void FRMHIST::showFills(const hospital::DischargeSummary& s)
{
    const std::pair<QLineEdit*, QString> boxes[] = {
        {TXTFNAME, s.relative}, {TXTAD1, s.address1}, {TXTAD2, s.address2}, {TXTMOB, s.mobile},
        {TXTCLASS, s.ward},     {TXTSEC, s.section},  {TXT_TM, s.admitTime}, {TXT_DTM, s.dischargeTime}};
    for (const auto& [box, text] : boxes)
        if (box->text() != text)
            box->setText(text);
    showBill(s);
}

void FRMHIST::showBill(const hospital::DischargeSummary& s)
{
    m_bill = {s.billNo, s.billAmount, s.dues};
    TXT_BILL->setText(hospital::shownFigure(s.billNo));
    TXT_BILL_AMT->setText(hospital::shownFigure(s.billAmount));
    TXT_DUES->setText(hospital::shownFigure(hospital::shownDues(s.dues)));
    m_duesCaption->setText(duesCaption(s));
}

// "DUES" over what the patient owes; receipts past the net in the IPD screens' words.
QString FRMHIST::duesCaption(const hospital::DischargeSummary& s) const
{
    if (!s.dues.value || !s.dues.value->isNegative())
        return QStringLiteral("DUES");
    return hospital::duesCaption(*s.dues.value, TXT_DDT->date().isValid()).toUpper();
}

bool FRMHIST::checked(const hospital::DischargeSummary& s)
{
    if (const QString refusal = hospital::summaryRefusal(s); !refusal.isEmpty()) {
        MessageBox::show(refusal);
        return false;
    }
    if (s.doctor.trimmed().isEmpty()) {
        MessageBox::show(hospital::SummaryDoctorMissing);
        txtclp->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

void FRMHIST::savep() { m_doc->save(); }

void FRMHIST::print()
{
    const hospital::DischargeSummary s = summary();
    const RptSettings& rpt = app().Rpt;
    const Working& w = working(*this);
    Result<hospital::StagedSummary> staged = Status::failure(QString());
    {
        db::Tx tx(db::print());
        staged = tx.ok() ? hospital::stageDischargeSummary(tx, s, {w.UserName, w.UserType},
                                                            {w.CompName, w.CompAdd2, w.CompAdd3, w.CompAdd4,
                                                             rpt.D_QR_LO})
                         : Result<hospital::StagedSummary>(tx.status());
        if (staged)
            if (Status c = tx.commit(); !c)
                staged = c;
    }
    if (!staged) {
        MessageBox::show(QStringLiteral("THE SUMMARY WAS NOT PRINTED: ") + staged.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    if (!checked(s))
        return;
    showFills(hospital::withFills(s));
    report::Captions captions = hospital::firmCaptions(w);
    captions.insert(QStringLiteral("DuesLabel"), hospital::summaryDuesCaption(s));
    const Status p = hospital::printStaged(hospital::summaryReport(rpt.D_RPT_TY, rpt.DFTM), db::print(), rpt,
                                           captions);
    if (!p)
        MessageBox::show(QStringLiteral("THE SUMMARY WAS NOT PRINTED: ") + p.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
}
