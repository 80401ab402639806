// The registration form's admission: start-up, the IPD number, load, clearing, the
// check step, save, print and delete.
#include "hospital/admission/frmac.h"

#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/document/docguard.h"
#include "common/document/documentscreen.h"
#include "common/grid/cellreader.h"
#include "common/grid/picklist.h"
#include "common/grid/searchpanel.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "hospital/admission/admission_print.h"
#include "hospital/doctor_lookup.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "users/rights.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlRecord>
#include <QTime>

using namespace hospital;

namespace {

using db::Blank;

void focusBox(QWidget* w)
{
    if (w)
        w->setFocus(Qt::OtherFocusReason);
}

QString timeOfDay() { return numtext::longTimeText(QTime::currentTime()); }

// The advance box read as the cell reader reads it: the amount in paise, or the reader's
// refusal while the box holds a text it cannot read.
Result<money::Paise> typedAdvance(const QLineEdit* box)
{
    const cellreader::Reading r = cellreader::boxReading(box);
    if (!r.ok())
        return Result<money::Paise>::refusal(r.refusal);
    return money::Paise::fromRupees(*r.figure());
}

void fillList(QListWidget* list, const Result<QStringList>& names)
{
    list->clear();
    list->addItems(names.valueOr({}));
    list->hide();
}

} // namespace

void FRMAC::Form_Load()
{
    txtety->setText(PatientEntryType);
    TXTTM->setText(timeOfDay());
    fillLists();
    const QString handed = handOver().name;
    if (handed.trimmed().isEmpty()) {
        // A new admission shows nothing of the patient the boxes held last.
        clearBoxes();
        TXTDTA->setText(QString::fromLatin1(DateBox::Empty));
        BILLGEON();
    } else {
        loadAdmission(handed);
    }
    IPD_STAT();
    // The form opens with the focus on the list of the year's admissions.
    m_search->focusFirstCell();
}

void FRMAC::fillLists()
{
    const int year = working(*this).YearCode;
    fillList(DLIST, doctorNames(db::data()));
    fillList(LIST3, casteNames(db::data(), year));
    fillList(LIST4, chargeCategoryNames(db::data(), year));
    fillList(LIST2, wardNames(db::data()));
    fillList(LISTM, QStringList{QStringLiteral("Married"), QStringLiteral("Unmarried")});
}

void FRMAC::BILLGEON()
{
    m_doc->showNewText(proposeIpdNo(db::data(), working(*this).YearCode));
    // The doctor box is the first pick.
    m_picks.front().pick->setOpened(0);
    markClean();
}

QString FRMAC::loadedAdno() const
{
    return m_doc->shown().isLoaded() ? m_doc->shown().boxText() : QString();
}

void FRMAC::clearBoxes()
{
    for (QLineEdit* box : {TXTROLL,  TXTSECTION, txtname,  TXTFNAME,  TXTAD1,     TXTAD2,  TXTAD3,   TXTAD4,
                           TXTBDT,   txtmname,   txttc,    txttcn,    txtstruck,  txtstruckdt, TXTCLA, txtfree,
                           txtbus,   txtreason,  txtsex,   TXTALTADM, txthsub,    txthper, txtpg,    txtpgper,
                           TXTADM_SUB, TXTTEL,   TXTFAX,   TXTMOBILE, TXTEMAIL,
                           // Nothing of the last patient may be stored with the next one.
                           txttcdt,  txtstpg,    TXTCP,    txtfocu,   txtmocu,    txtbs,   txtrem,   TXTPI})
        box->clear();
    for (const Pick& p : m_picks)
        p.pick->reset();
    txtadty->setText(QStringLiteral("N"));
}

void FRMAC::CLEAR_FEALDS()
{
    // A date the clerk typed for his new admissions stays for the next patient, as the
    // document flow dates new documents; the time is the time of the clearing.
    clearBoxes();
    TXTTM->setText(timeOfDay());
    m_doc->showNewText(TXTCODE->text());
    markClean();
    focusBox(TXTCODE);
}

void FRMAC::CLEAR_FIELDS2()
{
    clearBoxes();
    focusBox(TXTDTA);
}

// Leaving the IPD number box loads the admission of the number it holds. The number the
// screen already holds is not read again over changes typed since; another number
// replaces such changes only when the user agrees.
bool FRMAC::codeLeft()
{
    const QString adno = TXTCODE->text();
    if (adno.isEmpty()) {
        MessageBox::show(QStringLiteral("ADMISSION NO IS BLANK"), MessageBox::OkOnly, MessageBox::Critical);
        focusBox(TXTCODE);
        return false;
    }
    const bool same = adno == m_doc->shown().boxText();
    // The admission the patient list handed over is on the screen already.
    if (same && adno == m_handedAdno)
        return true;
    if (changedSinceClean()) {
        if (same)
            return true;
        const QString question =
            QStringLiteral("THE CHANGES ON THE SCREEN ARE NOT SAVED. LOAD IPD NO %1 IN THEIR PLACE?").arg(adno);
        if (!MessageBox::confirm(question)) {
            TXTCODE->setText(m_doc->shown().boxText());
            return true;
        }
    }
    hideSearch();
    loadAdmission(adno);
    return true;
}

void FRMAC::loadAdmission(const QString& adno)
{
    const StoredAdmission stored = readAdmission(db::data(), working(*this).YearCode, adno).valueOr(StoredAdmission{});
    if (!stored.agen)
        CLEAR_FIELDS2();
    fillFrom(stored);
    m_loadedMark.clear();
    if (stored.agen) {
        m_loadedMark = docguard::storedMark(db::data(), admissionKind(working(*this).YearCode), TXTCODE->text()).valueOr({});
        m_doc->shownLoadedText(TXTCODE->text());
    } else {
        // A new admission under a number none holds is timed now, as every new one is.
        TXTTM->setText(timeOfDay());
        m_doc->showNewText(TXTCODE->text());
    }
    markClean();
}

void FRMAC::fillFrom(const StoredAdmission& stored)
{
    auto pickOf = [this](QLineEdit* box) -> PickList* {
        for (const Pick& p : m_picks)
            if (p.box == box)
                return p.pick;
        return nullptr;
    };
    if (stored.agen) {
        const QSqlRecord& r = *stored.agen;
        auto value = [&r](const char* column) { return r.value(QLatin1String(column)); };
        // A Null leaves the box as it was.
        auto asStored = [&](QLineEdit* box, const char* column) {
            if (!value(column).isNull())
                box->setText(value(column).toString());
        };
        auto nullToEmpty = [&](QLineEdit* box, const char* column) { box->setText(value(column).toString()); };
        // A pick box is set through the text it holds, a Null emptying both. The save
        // stores a box left empty as a blank: it comes back empty, as the clerk left it, so
        // that Enter passes it as on a new admission (and the save writes the blank again).
        auto heldFirst = [&](QLineEdit* box, const char* column) {
            const QString stored = value(column).toString();
            pickOf(box)->setText(stored.trimmed().isEmpty() ? QString() : stored);
        };

        asStored(TXTCODE, "ADNO");
        const QDate date = numtext::fromAnyText(value("ADATE").toString());
        date.isValid() ? TXTDTA->setDate(date) : TXTDTA->clearBox();
        asStored(TXTBDT, "DBIRTH");
        asStored(TXTROLL, "ROLL");
        heldFirst(txtclp, "CLASS");
        asStored(TXTSECTION, "SECTION");
        asStored(txtname, "NAME");
        for (const auto& [box, column] : {std::pair{TXTFNAME, "FNAME"}, {TXTAD1, "ADD1"}, {TXTAD2, "ADD2"},
                                          {txtmname, "MNAME"}})
            nullToEmpty(box, column);
        asStored(txttc, "DTC");
        for (const auto& [box, column] : {std::pair{txttcn, "DTCN"}, {txtstruck, "TRUNCK"}, {txtstruckdt, "TRUNCKDT"}})
            nullToEmpty(box, column);
        TXTCLA->setText(value("CLASSP").toString());
        nullToEmpty(txtfree, "HFD");
        heldFirst(txtccateg, "DCAST_CATEG");
        heldFirst(txtfcateg, "DFCATEG");
        nullToEmpty(txtadty, "DAD_TY");
        nullToEmpty(txtbus, "Dbrem");
        if (!value("Dbrem").isNull())
            asStored(txtstpg, "dspcat");
        for (const auto& [box, column] :
             {std::pair{txtsex, "DSEX"}, {TXTALTADM, "DAL_ADNO"}, {TXTMOBILE, "DMBN"}, {txthsub, "Dhouners"},
              {txthper, "Dhounper"}, {txtpg, "Dpg"}, {txtpgper, "Dpgper"}, {TXTADM_SUB, "SUB_TAKEN"},
              // The time, reason and discharge date come back too, so that a re-save keeps them.
              {TXTTM, "D_TM"}, {txtreason, "DREASON"}, {txttcdt, "DIS_DATE"}})
            nullToEmpty(box, column);
        pickOf(TXT_DR)->setText(value("DR_NAME").toString());
    }
    if (stored.ageno) {
        const QSqlRecord& r = *stored.ageno;
        if (!r.value(QStringLiteral("ADNO")).isNull())
            TXTCODE->setText(r.value(QStringLiteral("ADNO")).toString());
        for (const auto& [box, column] :
             {std::pair{TXTAD3, "ADD3"}, {TXTAD4, "ADD4"}, {TXTTEL, "DTEL"}, {TXTFAX, "DFAX"}, {TXTEMAIL, "DEMAIL"},
              {TXTCP, "DCP"}, {txtfocu, "DFOCU"}, {txtmocu, "DMOCU"}, {txtbs, "DBRS"}, {txtrem, "DREM"},
              {TXTPI, "DPTH"}})
            box->setText(r.value(QLatin1String(column)).toString());
    }
}

Result<Admission> FRMAC::screen() const
{
    const Result<money::Paise> advance = typedAdvance(txthper);
    if (!advance)
        return advance.status();
    Admission a;
    a.ipdNo = cellreader::readText(TXTCODE);
    a.date = TXTDTA->date();
    a.bed = cellreader::boxReading(TXTROLL);
    a.ward = cellreader::readText(txtclp);
    a.maritalStatus = cellreader::readText(TXTSECTION);
    a.name = cellreader::readText(txtname);
    a.fatherName = cellreader::readText(TXTFNAME);
    a.address1 = cellreader::readText(TXTAD1);
    a.address2 = cellreader::readText(TXTAD2);
    a.caste = cellreader::readText(txtccateg);
    a.age = cellreader::readText(TXTBDT);
    a.motherName = cellreader::readText(txtmname);
    a.discharge = cellreader::readText(txttc);
    a.dischargeNo = cellreader::readText(txttcn);
    a.dischargeDate = cellreader::readText(txttcdt);
    a.struck = cellreader::readText(txtstruck);
    a.struckDate = cellreader::readText(txtstruckdt);
    a.secondWard = cellreader::readText(TXTCLA);
    a.freeOrHalf = cellreader::readText(txtfree);
    a.chargeCategory = cellreader::readText(txtfcateg);
    a.admissionType = cellreader::readText(txtadty);
    a.bus = cellreader::readText(txtbus);
    a.reason = cellreader::readText(txtreason);
    a.sex = cellreader::readText(txtsex);
    a.opdNo = cellreader::readText(TXTALTADM);
    a.mobile = cellreader::readText(TXTMOBILE);
    a.finalDiagnosis = cellreader::readText(txthsub);
    a.advance = *advance;
    a.secondDiagnosis = cellreader::readText(txtpg);
    a.marks = cellreader::readText(txtpgper);
    a.treatment = cellreader::readText(TXTADM_SUB);
    a.time = cellreader::readText(TXTTM);
    a.doctor = cellreader::readText(TXT_DR);
    a.address3 = cellreader::readText(TXTAD3);
    a.nationality = cellreader::readText(TXTAD4);
    a.phone = cellreader::readText(TXTTEL);
    a.fax = cellreader::readText(TXTFAX);
    a.email = cellreader::readText(TXTEMAIL);
    a.religion = cellreader::readText(TXTCP);
    a.otherDetails1 = cellreader::readText(txtfocu);
    a.otherDetails2 = cellreader::readText(txtmocu);
    a.otherDetails3 = cellreader::readText(txtbs);
    a.remarks = cellreader::readText(txtrem);
    a.picturePath = cellreader::readText(TXTPI);
    return a;
}

// What the screen shows as its clean state: a loaded or an emptied admission, whose
// advance is a figure the program wrote (or none).
void FRMAC::markClean()
{
    const Result<Admission> shown = screen();
    m_clean = shown ? *shown : Admission();
}

bool FRMAC::changedSinceClean() const
{
    // An advance the reader refuses is typed work all the same.
    const Result<Admission> shown = screen();
    if (!shown)
        return true;
    Admission now = *shown;
    now.ipdNo = m_clean.ipdNo;
    return !(now == m_clean);
}

bool FRMAC::FIELD_DEFAULTS()
{
    enum Kind { Required, BlankDefault, NumberDefault, NumberBox };
    struct Step
    {
        QLineEdit* box;
        Kind kind;
        QString message;
    };
    const Step steps[] = {
        {TXTCODE, Required, AdmissionNoBlank},   {TXTDTA, Required, AdmissionDateBlank},
        {TXTCLA, BlankDefault, {}},              {TXTALTADM, BlankDefault, {}},
        {txtadty, BlankDefault, {}},             {TXTBDT, BlankDefault, {}},
        {txtsex, BlankDefault, {}},              {txtclp, Required, WardBlank},
        {TXTSECTION, BlankDefault, {}},          {TXTROLL, NumberBox, BedBox},
        {TXT_DR, Required, DoctorBlank},         {txtname, Required, PatientNameBlank},
        {TXTFNAME, BlankDefault, {}},            {txtmname, BlankDefault, {}},
        {txtccateg, BlankDefault, {}},           {txtfcateg, BlankDefault, {}},
        {txtfree, BlankDefault, {}},             {txtreason, BlankDefault, {}},
        {txttc, BlankDefault, {}},               {txttcn, BlankDefault, {}},
        {txttcdt, BlankDefault, {}},             {txtstruck, BlankDefault, {}},
        {txtstruckdt, BlankDefault, {}},         {txtbus, BlankDefault, {}},
        {txtstpg, BlankDefault, {}},             {txthsub, BlankDefault, {}},
        {txthper, NumberBox, AdvanceBox}, {txtpg, BlankDefault, {}},
        {txtpgper, NumberDefault, QStringLiteral("PERCENT")},           {TXTAD1, BlankDefault, {}},
        {TXTAD2, BlankDefault, {}},              {TXTTEL, BlankDefault, {}},
        {TXTFAX, BlankDefault, {}},              {TXTMOBILE, BlankDefault, {}},
        {TXTEMAIL, BlankDefault, {}},            {TXTCP, BlankDefault, {}},
        {TXTTM, BlankDefault, {}},
    };
    auto setText = [this](QLineEdit* box, const QString& text) {
        for (const Pick& p : m_picks)
            if (p.box == box) {
                p.pick->setText(text);
                return;
            }
        box->setText(text);
    };
    // The focus goes to the last box named, once: the boxes passed on the way would
    // run their own leaving checks.
    QLineEdit* named = nullptr;
    for (const Step& s : steps) {
        switch (s.kind) {
        case Required: {
            const bool empty = s.box == TXTDTA ? TXTDTA->isEmptyBox() : s.box->text().isEmpty();
            if (empty) {
                MessageBox::show(s.message);
                named = s.box;
            }
            break;
        }
        case BlankDefault:
            if (s.box->text().isEmpty())
                setText(s.box, Blank);
            break;
        case NumberDefault:
            // The column holds a number: a text that is not one ("B4") is refused as
            // typed, never stored as 0 without a word.
            if (!s.box->text().trimmed().isEmpty() && !numtext::number(s.box->text())) {
                MessageBox::show(notANumber(s.message, s.box->text()));
                named = s.box;
            } else if (const auto figure = numtext::number(s.box->text()); !(figure && *figure > 0)) {
                setText(s.box, QStringLiteral("0"));
            }
            break;
        case NumberBox: {
            // Read as Enter in the box reads it: refused naming the text, never set to 0;
            // an empty box (or 0) holds 0.
            const cellreader::Reading r = cellreader::read(s.box->text(), s.message, cellreader::typedOf(s.box).value_or(cellreader::Typed::Unsigned));
            if (!r.ok()) {
                MessageBox::show(r.refusal, MessageBox::OkOnly, MessageBox::Exclamation);
                named = s.box;
            } else if (!(*r.figure() > 0)) {
                setText(s.box, QStringLiteral("0"));
            }
            break;
        }
        }
    }
    focusBox(named);
    if (named)
        named->selectAll();
    return named == nullptr;
}

void FRMAC::SAVE() { m_doc->save(); }

void FRMAC::PRINT()
{
    // The check step's messages are warnings here: the screen prints as it stands.
    FIELD_DEFAULTS();
    // An advance that is no amount is not printed as 0: it is refused in its box.
    const Result<Admission> shown = screen();
    if (!shown) {
        MessageBox::show(shown.error());
        txthper->setFocus(Qt::OtherFocusReason);
        return;
    }
    db::Tx tx(db::print());
    const Working& w = working(*this);
    Status done = tx.ok() ? stageAdmission(tx, *shown, w.InvSeries, w) : tx.status();
    if (done)
        done = tx.commit();
    if (done)
        done = printAdmissionForm(db::print(), app().Rpt);
    if (!done)
        MessageBox::show(done.error());
}

void FRMAC::DELETE()
{
    DocumentFlow::Change c;
    // The right to delete is the signed-in user's stored type at this moment. Only an
    // admission read from storage, under the number it was read by, is deleted.
    c.may = [this]() -> Result<bool> {
        if (!rights::may(working(*this).UserName, rights::Step::DeleteAdmission).valueOr(false))
            return false;
        if (loadedAdno().isEmpty() || TXTCODE->text() != loadedAdno()) {
            MessageBox::show(IpdNoNotFound);
            return DocumentFlow::refusalSaid();
        }
        return true;
    };
    c.notAuthorised = QStringLiteral("YOU ARE NOT AUTHORISED");
    c.right = rights::Step::DeleteAdmission;
    c.question = QStringLiteral("DELETE FEE STUDENT DETAILS");
    // The delete acts on the admission and the patient the boxes show: the question names them.
    c.named = [this](qint64) -> Result<deletewords::Named> {
        deletewords::Named named;
        named.document = QStringLiteral("ADMISSION NO. ") + loadedAdno();
        named.party = txtname->text();
        return named;
    };
    c.notDone = QStringLiteral("ERROR");
    // An admission posts nothing: its delete is no act in the year's books.
    c.postsInTheYear = false;
    c.act = [this](db::Tx& tx, qint64) -> Status {
        const auto deleted = deleteAdmission(tx, working(*this).YearCode, loadedAdno(), working(*this).UserName);
        return deleted ? Status::success() : deleted.status();
    };
    c.done = QStringLiteral("ADDMISSION NO DELETED SUCCESSFULY");
    c.after = [this] { CLEAR_FEALDS(); };
    m_doc->change(c);
}

// The admission is found by its IPD number, a text, through the screen's own number box
// and list; its SAVE and DELETE are the document flow's, each in one unit of work.
void FRMAC::wireDocument()
{
    DocumentScreen<Admission>::Hooks h;
    h.what = QStringLiteral("ADMISSION");
    h.texts.notSaved = QStringLiteral("ERROR");
    h.dateBox = TXTDTA;
    h.showDate = [this](const QDate& day) { TXTDTA->setDate(day); };
    h.wiresNumberBox = false;
    // An admission without its number, date, ward, doctor or patient is not stored.
    h.maySave = [this] { return FIELD_DEFAULTS(); };
    // QUIT, Esc and the window's close ask before a typed patient goes.
    h.unsaved = [this] { return changedSinceClean(); };
    h.gather = [this]() -> Result<Admission> {
        if (!TXTDTA->date().isValid()) {
            MessageBox::show(QStringLiteral("ERROR") + QStringLiteral("The admission date %1 is not a date.")
                                                           .arg(TXTDTA->Text()));
            return DocumentFlow::refusalSaid();
        }
        return screen();
    };
    h.save = [this](db::Tx& tx, const Admission& a, billnumber::LoadedFrom) -> Result<qint64> {
        const QString loaded = loadedAdno();
        const bool fromStorage = !loaded.isEmpty() && a.ipdNo == loaded;
        const auto saved = saveAdmission(tx, working(*this).YearCode, a, fromStorage, fromStorage ? m_loadedMark : QByteArray());
        if (!saved)
            return Status::failure(saved.error());
        m_storedAdno = *saved;
        return 0;
    };
    h.saved = [this](qint64, const Admission& a) {
        if (m_storedAdno != a.ipdNo)
            MessageBox::show(QStringLiteral("IPD NO %1 WAS TAKEN MEANWHILE: THE ADMISSION IS SAVED AS IPD NO %2")
                                 .arg(a.ipdNo, m_storedAdno));
        else
            MessageBox::show(QStringLiteral("ADMISSION SAVED: IPD NO %1").arg(m_storedAdno));
        CLEAR_FEALDS();
        BILLGEON();
        IPD_STAT();
    };
    m_doc = new DocumentScreen<Admission>(TXTCODE, std::move(h));
}
