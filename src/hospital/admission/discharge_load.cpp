/*
 * Fills a DischargeSummary from the year's tables. Each of the three loaders tries savedSummary
 * first, and a saved summary or an error ends the search; only an empty result lets it go on to
 * the admission or the bill. Nothing stored is a successful empty optional, a database error a
 * failed Status, so callers must tell the two apart. Where bill figures are restated, takeStayBill
 * lays them over through stayBill, which needs the summary's ipdNo set beforehand.
 */
#include "hospital/admission/discharge_load.h"

#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "hospital/ipd/ipd_lookup.h"
#include "hospital/ipd/ipd_save.h"

#include <QSqlRecord>

namespace hospital {

namespace {

// A Null and a column the record doesn't have both come back as an empty text, so a caller that
// must tell Null from empty has to check the record itself.
QString textOf(const QSqlRecord& r, const char* column)
{
    const QVariant v = r.value(QLatin1String(column));
    return v.isNull() ? QString() : v.toString();
}

// A stored bill number, or a stored amount to the paisa; none given for a Null.
cellreader::Taken<qint64> wholeOf(const QSqlRecord& r, const char* column)
{
    const QVariant v = r.value(QLatin1String(column));
    if (v.isNull())
        return {};
    return cellreader::Taken<qint64>::of(v.toLongLong());
}

// The column holds rupees: 125.5 becomes 12550 paise. A Null stays "none" and doesn't turn into an
// amount of 0.
cellreader::Taken<money::Paise> amountOf(const QSqlRecord& r, const char* column)
{
    const QVariant v = r.value(QLatin1String(column));
    if (v.isNull())
        return {};
    return cellreader::Taken<money::Paise>::of(money::Paise::fromRupees(v.toDouble()));
}


Result<std::optional<SummaryLoad>> savedSummary(QSqlDatabase db, int yearCode, const QString& ipdNo)
{
    // An IPD number is read whole: "12x" names no stay, never stay 12.
    const std::optional<double> number = numtext::number(ipdNo);
    // Not a number is answered as "nothing saved", not as an error, so the loaders still go on to
    // their other source with the text as typed.
    if (!number)
        return std::optional<SummaryLoad>();
    // The order by t_code matters twice: the header is taken from the first row, and the section
    // loop below lets later rows overwrite earlier ones.
    const auto rows = db::select(db, db::TableRef::year(yearCode, QStringLiteral("PERH_DT")),
                                 {{}, {db::eq(QStringLiteral("REF_NO"), *number)}, {QStringLiteral("t_code")}});
    if (!rows)
        return rows.status();
    if (rows->isEmpty())
        return std::optional<SummaryLoad>();
    SummaryLoad load;
    load.from = SummaryLoad::From::Saved;
    load.hasDischarge = true;
    DischargeSummary& s = load.summary;
    // Every row of a summary repeats the header, so the first one is enough.
    const QSqlRecord& h = rows->first();
    // Kept as the caller gave it, not as REF_NO stores it; takeStayBill looks for the stay's bills
    // under this text.
    s.ipdNo = ipdNo;
    s.admitted = storedSummaryDate(textOf(h, "REC_DT"));
    s.admitTime = textOf(h, "TIME_A");
    s.ward = textOf(h, "WARD");
    s.section = textOf(h, "SECTION");
    s.bed = textOf(h, "BED_NO");
    s.name = textOf(h, "P_NAME");
    s.relative = textOf(h, "FNAME");
    s.address1 = textOf(h, "ADD1");
    s.address2 = textOf(h, "ADD2");
    s.mobile = textOf(h, "D_MOB");
    s.doctor = textOf(h, "D_DR");
    s.discharged = storedSummaryDate(textOf(h, "dch_DT"));
    s.dischargeTime = textOf(h, "dch_time");
    s.ageSex = textOf(h, "age");
    s.billNo = wholeOf(h, "bill_no");
    s.billAmount = amountOf(h, "amount");
    s.dues = amountOf(h, "due");
    // The bill's figures as the bill and the receipts stand now, not as an earlier save
    // (or a typed figure of an older one) left them; a stored number that is no bill of
    // the stay gives way to the stay's own bill.
    Status st = takeStayBill(db, yearCode, s);
    // The refused first call has already cleared the bill number, so the second names none and
    // takes the stay's lowest-numbered bill. With 7 saved and only bill 9 on the stay, the first
    // call refuses 7 and the second fills in 9. A database error is no refusal and is returned
    // below without a retry.
    if (!st && st.isRefusal())
        st = takeStayBill(db, yearCode, s);
    if (!st)
        return st;
    // Odd codes are a section's heading, even ones its text; a later row of one code wins.
    for (const QSqlRecord& r : *rows) {
        const int code = r.value(QStringLiteral("t_code")).toInt();
        // The range check keeps the index below within the six sections; a code that is no number
        // reads as 0 and is dropped here too. A Null text is skipped so that it doesn't overwrite
        // what the section already holds.
        if (code < 1 || code > 12 || r.value(QStringLiteral("test_v")).isNull())
            continue;
        // Integer division pairs the codes: 5 and 6 both give index 2, 5 setting the title and 6
        // the text.
        SummarySection& section = s.sections[(code - 1) / 2];
        (code % 2 ? section.title : section.text) = textOf(r, "test_v");
    }
    const auto medicines = db::select(db, db::TableRef::year(yearCode, QStringLiteral("PERH_MD")),
                                      {{}, {db::eq(QStringLiteral("REF_NO"), *number)}, {QStringLiteral("t_code")}});
    if (!medicines)
        return medicines.status();
    for (const QSqlRecord& r : *medicines)
        s.medicines.append({textOf(r, "PRODUCT"), textOf(r, "D_DOZE"), textOf(r, "D_DAYS")});
    return std::optional<SummaryLoad>(load);
}

} // namespace

// Bills come in rising BILL_NO order, so without a billNo the first row is the lowest-numbered
// one. With a billNo only that bill will do: if it isn't among the stay's, the result is none and
// no other bill stands in for it. takeStayBill relies on this to notice a wrong number.
Result<std::optional<StayBill>> stayBill(QSqlDatabase db, int yearCode, const QString& ipdNo,
                                         std::optional<qint64> billNo)
{
    const QString stay = ipdNo.trimmed();
    if (stay.isEmpty())
        return std::optional<StayBill>();
    const auto bills = db::select(db, db::TableRef::year(yearCode, QStringLiteral("FEESALE")),
                                  {{QStringLiteral("BILL_NO"), QStringLiteral("net_amount")},
                                   {db::eq(QStringLiteral("ADNO"), stay)},
                                   {QStringLiteral("BILL_NO")}});
    if (!bills)
        return bills.status();
    // Points into the list held by bills, which must therefore outlive it.
    const QSqlRecord* found = nullptr;
    for (const QSqlRecord& r : *bills)
        if (!billNo || r.value(QStringLiteral("BILL_NO")).toLongLong() == *billNo) {
            found = &r;
            break;
        }
    if (!found)
        return std::optional<StayBill>();
    const auto receipts = admissionReceipts(db, yearCode, stay);
    if (!receipts)
        return receipts.status();
    StayBill b;
    b.billNo = found->value(QStringLiteral("BILL_NO")).toLongLong();
    b.net = money::Paise::fromRupees(found->value(QStringLiteral("net_amount")).toDouble());
    // The receipts are those of the whole stay, not of this bill alone. A net of 5000 against
    // receipts of 6000 leaves dues of -1000, which is kept negative.
    b.dues = b.net - receipts->total;
    return std::optional<StayBill>(b);
}

// Overwrites all three figures together, or clears all three, so number, amount and dues never
// come from different bills. A failed read leaves them as they were; a refusal clears them first,
// and savedSummary's second call depends on that.
Status takeStayBill(QSqlDatabase db, int yearCode, DischargeSummary& s)
{
    std::optional<qint64> named;
    // A number of 0 or less counts as none named, so the stay's lowest-numbered bill is taken
    // instead of a refusal.
    if (s.billNo.value && *s.billNo.value > 0)
        named = *s.billNo.value;
    auto found = stayBill(db, yearCode, s.ipdNo, named);
    if (!found)
        return found.status();
    // The named bill wasn't found. Asking again without a number separates two cases: the stay has
    // another bill, which is a refusal naming it, or it has none at all, which is a success with
    // empty figures.
    if (!found->has_value() && named) {
        const auto stays = stayBill(db, yearCode, s.ipdNo);
        if (!stays)
            return stays.status();
        s.billNo = {};
        s.billAmount = {};
        s.dues = {};
        if (stays->has_value())
            return Status::refusal(QStringLiteral("BILL NO %1 IS NO IPD BILL OF IPD NO %2: THE STAY'S BILL IS NO %3")
                                       .arg(*named)
                                       .arg(s.ipdNo.trimmed())
                                       .arg((*stays)->billNo));
        return Status::success();
    }
    if (!found->has_value()) {
        s.billNo = {};
        s.billAmount = {};
        s.dues = {};
        return Status::success();
    }
    const StayBill& b = **found;
    s.billNo = cellreader::Taken<qint64>::of(b.billNo);
    s.billAmount = cellreader::Taken<money::Paise>::of(b.net);
    s.dues = cellreader::Taken<money::Paise>::of(b.dues);
    return Status::success();
}

QDate storedSummaryDate(const QString& stored)
{
    // Both tests are needed: "15-6-2024" also has a dash at index 4, but is only 9 characters long
    // and must be read day first.
    if (stored.size() == 10 && stored.at(4) == QLatin1Char('-'))
        return numtext::fromAnyText(stored);
    const QStringList parts = QString(stored).replace(QLatin1Char('/'), QLatin1Char('-')).split(QLatin1Char('-'));
    if (parts.size() != 3)
        return {};
    bool d = false, m = false, y = false;
    const QDate date(parts[2].toInt(&y), parts[1].toInt(&m), parts[0].toInt(&d));
    // The year must have four characters, so "5-6-24" is not taken for a date in the year 24. A
    // day that doesn't exist, such as 31-2-2024, already gives an invalid QDate.
    return d && m && y && parts[2].size() == 4 ? date : QDate();
}

Result<std::optional<SummaryLoad>> summaryByIpdNumber(QSqlDatabase db, int yearCode, const QString& ipdNo)
{
    auto saved = savedSummary(db, yearCode, ipdNo);
    if (!saved || saved->has_value())
        return saved;
    const auto found = admissionByNumber(db, yearCode, ipdNo);
    if (!found)
        return found.status();
    if (!found->has_value())
        return std::optional<SummaryLoad>();
    const IpdAdmission& a = **found;
    SummaryLoad load;
    // hasDischarge stays false, which tells the screen to keep its own discharge date and time. No
    // bill is looked up on this path, so billFound keeps its default of true and says nothing
    // about the stay.
    load.from = SummaryLoad::From::Admission;
    DischargeSummary& s = load.summary;
    s.ipdNo = ipdNo;
    s.admitted = a.admissionDate;
    s.admitTime = a.admissionTime;
    s.ward = a.ward;
    s.section = a.section;
    s.bed = a.bed;
    s.name = a.name;
    s.relative = a.fatherName;
    s.ageSex = a.ageSex;
    // An admission without a doctor leaves the doctor box empty, so Enter in it opens the
    // doctor list at once.
    s.doctor = a.doctor.trimmed().isEmpty() ? QString() : a.doctor;
    s.mobile = a.mobile;
    s.address1 = a.address1;
    s.address2 = a.address2;
    load.feeCategory = a.feeCategory;
    return std::optional<SummaryLoad>(load);
}

Result<std::optional<SummaryLoad>> summaryByIpdBox(QSqlDatabase db, int yearCode, const QString& ipdNo)
{
    auto saved = savedSummary(db, yearCode, ipdNo);
    if (!saved || saved->has_value())
        return saved;
    const auto found = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("AGEN")),
                                       {{}, {db::eq(QStringLiteral("ADNO"), ipdNo)}});
    if (!found)
        return found.status();
    if (!found->has_value())
        return std::optional<SummaryLoad>();
    const QSqlRecord& r = **found;
    // Only a Null becomes a single blank; a stored empty text comes back empty.
    auto blankIfNull = [&r](const char* column) {
        return r.value(QLatin1String(column)).isNull() ? QStringLiteral(" ") : textOf(r, column);
    };
    SummaryLoad load;
    load.from = SummaryLoad::From::Admission;
    DischargeSummary& s = load.summary;
    s.ipdNo = ipdNo;
    s.admitted = storedSummaryDate(textOf(r, "ADATE"));
    s.admitTime = blankIfNull("D_TM");
    // The age as typed at registration; nothing is computed.
    s.ageSex = textOf(r, "DBIRTH").trimmed() + QStringLiteral(" Yrs/") + textOf(r, "DSEX").trimmed();
    s.doctor = textOf(r, "DR_NAME");
    s.ward = textOf(r, "CLASS");
    s.section = textOf(r, "SECTION");
    s.bed = textOf(r, "ROLL");
    s.name = textOf(r, "NAME");
    s.relative = textOf(r, "FNAME");
    s.address1 = blankIfNull("ADD1");
    s.address2 = blankIfNull("ADD2");
    s.mobile = blankIfNull("DMBN");
    load.feeCategory = textOf(r, "DFCATEG");
    QString notes = textOf(r, "DHOUNERS");
    // Null columns add nothing, not even a blank: "Fever", Null and "Rest" give "Fever Rest".
    // Without a first note the text starts with the blank.
    for (const char* column : {"DPG", "SUB_TAKEN"})
        if (!r.value(QLatin1String(column)).isNull())
            notes += QLatin1Char(' ') + textOf(r, column);
    s.sections[1].text = notes;
    const auto bill = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("FEESALE")),
                                      {{QStringLiteral("BILL_NO"), QStringLiteral("net_amount"), QStringLiteral("dues")},
                                       {db::eq(QStringLiteral("ADNO"), ipdNo)},
                                       {QStringLiteral("BILL_NO")}});
    if (!bill)
        return bill.status();
    // This query only answers whether a bill exists; the figures themselves come from takeStayBill
    // below, which also counts the receipts.
    load.billFound = bill->has_value();
    if (Status st = takeStayBill(db, yearCode, s); !st)
        return st;
    return std::optional<SummaryLoad>(load);
}

Result<std::optional<SummaryLoad>> summaryByBill(QSqlDatabase db, int yearCode, const QString& ipdNo,
                                                 const QString& billNo)
{
    auto saved = savedSummary(db, yearCode, ipdNo);
    if (!saved || saved->has_value())
        return saved;
    const std::optional<double> number = numtext::number(billNo);
    if (!number)
        return std::optional<SummaryLoad>();
    // A bill has several lines in NFEE; sorting by SLNO makes the lowest one supply the header.
    const auto line = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("NFEE")),
                                      {{}, {db::eq(QStringLiteral("BILL_NO"), *number)}, {QStringLiteral("SLNO")}});
    if (!line)
        return line.status();
    if (!line->has_value())
        return std::optional<SummaryLoad>();
    const QSqlRecord& r = **line;
    SummaryLoad load;
    load.from = SummaryLoad::From::Bill;
    load.hasDischarge = true;
    DischargeSummary& s = load.summary;
    // The bill's own IPD number replaces the one passed in, so the admission and the stay's bill
    // below are looked up for the patient the bill belongs to. The passed number only fills in for
    // a Null.
    s.ipdNo = r.value(QStringLiteral("ADNO")).isNull() ? ipdNo : textOf(r, "ADNO");
    s.billNo = wholeOf(r, "BILL_NO");
    s.ageSex = textOf(r, "d_AGE_sex");
    s.mobile = textOf(r, "D_MOBILE");
    s.doctor = textOf(r, "D_DR");
    s.ward = textOf(r, "CLASS");
    s.section = textOf(r, "SECTION");
    s.bed = textOf(r, "ROLL");
    s.name = textOf(r, "NAME");
    s.relative = textOf(r, "FNAME");
    s.admitted = storedSummaryDate(textOf(r, "adate"));
    s.admitTime = textOf(r, "D_TM");
    s.discharged = storedSummaryDate(textOf(r, "D_DT"));
    // A bill without a discharge date holds no discharge time.
    s.dischargeTime = s.discharged.isValid() ? textOf(r, "D_DTM") : QString();
    load.feeCategory = textOf(r, "CATEGR");
    // The address is the admission's, as on the other paths; the bill's own copy of it
    // (written from whatever address another screen loaded last) only stands in for an
    // admission no longer stored.
    const auto admission = admissionByNumber(db, yearCode, s.ipdNo);
    if (!admission)
        return admission.status();
    s.address1 = admission->has_value() ? (*admission)->address1 : textOf(r, "ADD1");
    s.address2 = admission->has_value() ? (*admission)->address2 : textOf(r, "ADD2");
    // The bill's figures are its own where it is a bill of the stay.
    if (Status st = takeStayBill(db, yearCode, s); !st && !st.isRefusal())
        return st;
    // A refusal from takeStayBill doesn't stop the load: the summary is returned with bill number,
    // amount and dues cleared, and unlike savedSummary no second call puts the stay's own bill in
    // their place.
    return std::optional<SummaryLoad>(load);
}

} // namespace hospital
