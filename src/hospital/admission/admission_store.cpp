/*
 * Saves, reads and deletes an admission, which is spread over two year tables sharing the key ADNO
 * and one account row keyed by the patient's name. A save checks the admission, settles its
 * number, then replaces the rows stored under that number. A delete removes those rows and drops
 * the account once no admission of the year carries the name. Both change rows inside db::oneStep
 * on the caller's unit of work, and a failing step returns its status at once, so the steps after
 * it do not run.
 */
#include "hospital/admission/admission_store.h"

#include "accounts/master/account_store.h"
#include "accounts/posting/income_account.h"
#include "common/document/docguard.h"
#include "core/numtext.h"
#include "db/sql.h"
#include "users/rights.h"

namespace hospital {

namespace {

using db::Blank;
// One name for this kind of document, handed to each docguard call here, so the figure check, the
// date check and the stored-row guard all speak of the same thing.
const QString What = QStringLiteral("ADMISSION");

db::TableRef agenRows(int yearCode) { return db::TableRef::year(yearCode, QStringLiteral("AGEN")); }
db::TableRef agenoTable(int yearCode) { return db::TableRef::year(yearCode, QStringLiteral("AGENO")); }

// A number box as stored: its text read as a number as a whole, 0 for an empty box or
// a number not above 0; a text that is no number is refused ("12A" is not cut to 12,
// "abc" not stored as 0).
Result<double> storedNumber(const QString& text, const QString& what)
{
    // A box of blanks is settled before the parse, so it counts as 0 and does not end in the
    // refusal below.
    if (text.trimmed().isEmpty())
        return 0.0;
    const auto n = numtext::number(text);
    if (!n)
        return Status::refusal(QStringLiteral("The %1 \"%2\" is not a number: the admission was not saved.")
                                   .arg(what, text));
    // A negative number is not refused here: "-3" is stored as 0, while "2.5" stays 2.5.
    return *n > 0 ? *n : 0.0;
}

// Builds the ledger side of the admission. Some fields carry something other than their names
// suggest: ADD4 takes the nationality and CP the religion, as the fourth address line and the
// contact do not exist on an admission.
accounts::Account patientAccount(const Admission& a)
{
    accounts::Account acc;
    acc.NAME = a.name;
    acc.CODE = Blank;
    acc.AC_GROUP = PatientGroup;
    acc.ADC = QStringLiteral("D");
    acc.ADD1 = a.address1;
    acc.ADD2 = a.address2;
    acc.ADD3 = a.address3;
    acc.ADD4 = a.nationality;
    acc.TEL = a.phone;
    acc.FAX = a.fax;
    acc.MOBILE = a.mobile;
    acc.EMAIL = a.email;
    acc.CP = a.religion;
    // The admission has nothing for these four, so they are set to empty texts that are not Null.
    for (QString* empty : {&acc.IT_PAN, &acc.LST, &acc.CST, &acc.TIN})
        *empty = QStringLiteral("");
    acc.ENTRY_TY = PatientEntryType;
    return acc;
}

// An empty box is stored as an empty text, never as Null.
QVariant orEmpty(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// Runs its own checks first, so a refused bed, advance or marks text returns before any row is
// removed. The number comes separately from the admission because the one settled at the save can
// differ from a.ipdNo; the rows must be keyed by adno.
Status writeRows(db::Tx& tx, int yearCode, const Admission& a, const QString& adno)
{
    // The bed comes as its box's reader read it: a text it refused is refused here too.
    if (!a.bed.ok())
        return Status::refusal(QStringLiteral("%1: the admission was not saved.").arg(a.bed.refusal));
    // Reading the figure relies on the ok() test above having passed.
    const double bed = *a.bed.figure();
    // The bed's column holds a single-precision figure: a bed it cannot hold as typed
    // (99999999999 would come back as 99999997952) is refused, never stored as another.
    if (const QString why = cellreader::singleRefusal(bed, BedBox, a.bed.typed); !why.isEmpty())
        return Status::refusal(QStringLiteral("%1: the admission was not saved.").arg(why));
    // The advance is money the patient paid: never below 0, within the one limit.
    if (a.advance.isNegative())
        return Status::refusal(money::belowZeroRefusal(AdvanceBox, numtext::moneyText(a.advance))
                               + QStringLiteral(": the admission was not saved."));
    if (Status s = docguard::checkFigures(What, {a.advance}); !s)
        return s;
    // The marks are parsed here, ahead of the removal, although they are first used in the row
    // values further down.
    const auto marks = storedNumber(a.marks, QStringLiteral("marks"));
    if (!marks)
        return marks.status();
    // The bed is the bed's number, no charge: it is kept as a single-precision figure,
    // as its column has always held it (a bed typed as 007 is stored as 7).
    const double bedSingle = numtext::singleText(float(bed)).toDouble();

    // Replacing means removing whatever both tables hold under the number and inserting afresh, so
    // the same path serves a new admission, where there is normally nothing to remove, and a
    // changed one.
    for (const db::TableRef& t : {agenRows(yearCode), agenoTable(yearCode)})
        if (Status s = db::remove(tx, t, {db::eq(QStringLiteral("ADNO"), adno)}); !s)
            return s;
    // Column names are no guide to their contents: ROLL holds the bed, CLASS the ward, SECTION the
    // marital status, DAL_ADNO the OPD number, Dhounper the advance in rupees and Dpgper the
    // marks. Code reading AGEN has to use the same pairing.
    const db::Values agen{
        {QStringLiteral("ADNO"), adno},
        {QStringLiteral("ADATE"), a.date},
        {QStringLiteral("ROLL"), bedSingle},
        {QStringLiteral("CLASS"), orEmpty(a.ward)},
        {QStringLiteral("SECTION"), orEmpty(a.maritalStatus)},
        {QStringLiteral("NAME"), orEmpty(a.name)},
        {QStringLiteral("FNAME"), orEmpty(a.fatherName)},
        {QStringLiteral("ADD1"), orEmpty(a.address1)},
        {QStringLiteral("ADD2"), orEmpty(a.address2)},
        {QStringLiteral("DCAST_CATEG"), orEmpty(a.caste)},
        {QStringLiteral("DBIRTH"), orEmpty(a.age)},
        {QStringLiteral("MNAME"), orEmpty(a.motherName)},
        {QStringLiteral("DTC"), orEmpty(a.discharge)},
        {QStringLiteral("DTCN"), orEmpty(a.dischargeNo)},
        {QStringLiteral("DIS_DATE"), orEmpty(a.dischargeDate)},
        {QStringLiteral("TRUNCK"), orEmpty(a.struck)},
        {QStringLiteral("TRUNCKDT"), orEmpty(a.struckDate)},
        {QStringLiteral("CLASSP"), orEmpty(a.secondWard)},
        {QStringLiteral("HFD"), orEmpty(a.freeOrHalf)},
        {QStringLiteral("DFCATEG"), orEmpty(a.chargeCategory)},
        {QStringLiteral("DSPARE1"), Blank},
        {QStringLiteral("DSPARE2"), Blank},
        {QStringLiteral("DAD_TY"), orEmpty(a.admissionType)},
        {QStringLiteral("Dbrem"), orEmpty(a.bus)},
        {QStringLiteral("dspcat"), Blank},
        {QStringLiteral("DSPARE_N"), 0},
        {QStringLiteral("DREASON"), orEmpty(a.reason)},
        {QStringLiteral("DSEX"), orEmpty(a.sex)},
        {QStringLiteral("DAL_ADNO"), orEmpty(a.opdNo)},
        {QStringLiteral("DMBN"), orEmpty(a.mobile)},
        {QStringLiteral("Dhouners"), orEmpty(a.finalDiagnosis)},
        {QStringLiteral("Dhounper"), a.advance.rupees()},
        {QStringLiteral("Dpg"), orEmpty(a.secondDiagnosis)},
        {QStringLiteral("Dpgper"), *marks},
        {QStringLiteral("SUB_TAKEN"), orEmpty(a.treatment)},
        {QStringLiteral("D_TM"), orEmpty(a.time)},
        {QStringLiteral("DR_NAME"), orEmpty(a.doctor)}};
    // The rest of the admission, under the same adno as the AGEN row; that shared key is all that
    // ties the two rows together.
    const db::Values ageno{
        {QStringLiteral("ADNO"), adno},
        {QStringLiteral("ADD3"), orEmpty(a.address3)},
        {QStringLiteral("ADD4"), orEmpty(a.nationality)},
        {QStringLiteral("DTEL"), orEmpty(a.phone)},
        {QStringLiteral("DFAX"), orEmpty(a.fax)},
        {QStringLiteral("DEMAIL"), orEmpty(a.email)},
        {QStringLiteral("DCP"), orEmpty(a.religion)},
        {QStringLiteral("DFOCU"), orEmpty(a.otherDetails1)},
        {QStringLiteral("DMOCU"), orEmpty(a.otherDetails2)},
        {QStringLiteral("DBRS"), orEmpty(a.otherDetails3)},
        {QStringLiteral("DREM"), orEmpty(a.remarks)},
        {QStringLiteral("DPTH"), orEmpty(a.picturePath)}};
    if (Status s = db::insert(tx, agenRows(yearCode), agen); !s)
        return s;
    if (Status s = db::insert(tx, agenoTable(yearCode), ageno); !s)
        return s;
    // The account goes last and is found by the patient's name, not by the IPD number. Its status
    // is the result of the whole write.
    return accounts::writeOwnAccount(tx, yearCode, patientAccount(a));
}

} // namespace

docguard::Kind admissionKind(int yearCode)
{
    // Names the same two tables and key that writeRows replaces, so the guard watches the very
    // rows a save would overwrite. A table added there belongs here too.
    return {What, {{agenRows(yearCode), QStringLiteral("ADNO")}, {agenoTable(yearCode), QStringLiteral("ADNO")}}};
}

// The proposal and the save both number from this one series, so they look at the same column.
billnumber::Series ipdSeries(int yearCode) { return billnumber::yearSeries(yearCode, QStringLiteral("AGEN"), QStringLiteral("ADNO")); }

QString proposeIpdNo(QSqlDatabase db, int yearCode)
{
    // Only a suggestion for the screen: nothing is reserved, and textNumberAtSave settles the
    // number when the admission is saved.
    return billnumber::nextTextNumber(db, ipdSeries(yearCode)).valueOr(QStringLiteral("1"));
}

// Texts are tested untrimmed, so a ward of a single blank counts as filled in. saveAdmission asks
// this again itself and does not rely on the form having done so.
QString refusal(const Admission& a)
{
    if (a.ipdNo.isEmpty())
        return AdmissionNoBlank;
    if (!a.date.isValid())
        return AdmissionDateBlank;
    if (a.ward.isEmpty())
        return WardBlank;
    if (a.doctor.isEmpty())
        return DoctorBlank;
    if (a.name.isEmpty())
        return PatientNameBlank;
    return {};
}

Result<QString> saveAdmission(db::Tx& tx, int yearCode, const Admission& a, bool loadedFromStorage,
                              const QByteArray& loadedMark)
{
    // A unit of work that has already failed hands back its own status before anything is checked
    // or written.
    if (!tx.ok())
        return tx.status();
    if (const QString refused = refusal(a); !refused.isEmpty())
        return Status::refusal(refused);
    return db::oneStep(tx, [&](db::Tx& work) -> Result<QString> {
        // Only a loaded admission has stored rows to compare. The check must come before
        // writeRows, which removes those rows.
        if (loadedFromStorage)
            if (Status s = docguard::checkReplaced(work, admissionKind(yearCode), a.ipdNo, loadedMark); !s)
                return s;
        if (Status s = docguard::checkDate(work, yearCode, What, a.date); !s)
            return s;
        // For a new admission the number may come back changed: if 12 was proposed and has been
        // taken since, the next free number is used. Everything after this line works with adno
        // and no longer with a.ipdNo.
        const auto adno = billnumber::textNumberAtSave(work, ipdSeries(yearCode), a.ipdNo, loadedFromStorage);
        if (!adno)
            return adno.status();
        if (Status s = writeRows(work, yearCode, a, *adno); !s)
            return s;
        // The caller gets the number really used, which the screen needs when it differs from the
        // one typed.
        return *adno;
    });
}

// A missing row is no failure: its optional stays empty and the other row is still read. Only a
// query that fails ends the read with a status.
Result<StoredAdmission> readAdmission(QSqlDatabase db, int yearCode, const QString& adno)
{
    StoredAdmission stored;
    const auto agen = db::selectFirst(db, agenRows(yearCode), {{}, {db::eq(QStringLiteral("ADNO"), adno)}});
    if (!agen)
        return agen.status();
    stored.agen = *agen;
    const auto ageno = db::selectFirst(db, agenoTable(yearCode), {{}, {db::eq(QStringLiteral("ADNO"), adno)}});
    if (!ageno)
        return ageno.status();
    stored.ageno = *ageno;
    return stored;
}

Result<DeletedAdmission> deleteAdmission(db::Tx& tx, int yearCode, const QString& adno, const QString& userName)
{
    if (!tx.ok())
        return tx.status();
    // The right is checked before any read, so a user without it does not learn whether the number
    // exists.
    if (const Status may = rights::check(userName, rights::Step::DeleteAdmission); !may)
        return may;
    // The name is taken from the stored row, since both the posting check and the account deletion
    // go by name.
    const auto stored = db::selectFirst(tx.db(), agenRows(yearCode),
                                        {{QStringLiteral("NAME")}, {db::eq(QStringLiteral("ADNO"), adno)}});
    if (!stored)
        return stored.status();
    if (!stored->has_value())
        return Status::refusal(IpdNoNotFound);
    const QString name = (*stored)->value(0).toString();
    const auto posted = accounts::hasPostings(tx.db(), yearCode, name);
    if (!posted)
        return posted.status();
    // Postings are looked up by name, so those made for another admission of the same name block
    // this delete as well.
    if (*posted)
        return Status::refusal(HasTransactions);

    return db::oneStep(tx, [&](db::Tx& work) -> Result<DeletedAdmission> {
        DeletedAdmission deleted;
        // These rows must go before the search for a shared name below; run earlier, it would find
        // this very admission and the account would never be deleted.
        for (const db::TableRef& t : {agenRows(yearCode), agenoTable(yearCode)}) {
            const Status s = db::remove(work, t, {db::eq(QStringLiteral("ADNO"), adno)});
            if (!s)
                return s;
            // Counts over both tables: one row in each gives 2.
            deleted.admissionRows += s.rows();
        }
        // Two admissions of one name share the account: it goes with the last of them.
        const auto sharing = db::selectFirst(work.db(), agenRows(yearCode),
                                             {{QStringLiteral("ADNO")}, {db::eq(QStringLiteral("NAME"), name)}});
        if (!sharing)
            return sharing.status();
        // With admissions 5 and 9 under one name, deleting 5 still finds 9, so the account stays
        // and accountRows remains 0; deleting 9 afterwards finds none and removes it. The entry
        // type passed along limits this to a patient's account.
        if (!sharing->has_value()) {
            const Status s = accounts::deleteAccount(work, yearCode, name, PatientEntryType, userName);
            if (!s)
                return s;
            deleted.accountRows = s.rows();
        }
        return deleted;
    });
}

} // namespace hospital
