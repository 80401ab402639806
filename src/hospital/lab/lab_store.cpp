#include "hospital/lab/lab_store.h"

#include "common/document/docguard.h"
#include "core/money.h"

#include "common/document/billnumber.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "hospital/bill_store.h"

namespace hospital {

namespace {

using db::Blank;

db::TableRef sales() { return db::TableRef::fixed(QStringLiteral("SALES")); }
db::TableRef dsale() { return db::TableRef::fixed(QStringLiteral("DSALE")); }

QString cellText(const LabLine& l, int c)
{
    const QString t = l.value(c);
    return t.isEmpty() ? Blank : t;
}
double cellNumber(const LabLine& l, int c) { return numtext::val(l.value(c)); }
double whole(const QString& t) { return numtext::roundHalfEven(numtext::val(t)); }
// A figure of the bill as money, to the paisa.
double rupees(const QString& t) { return money::round(numtext::val(t)); }


Result<SavedLabBill> saveLab(db::Tx& tx, const LabBill& bill, LabNumber number)
{
    const double total = numtext::val(bill.total);
    if (numtext::val(bill.billNo) <= 0 || bill.name.trimmed().isEmpty() || total <= 0 || !bill.date.isValid())
        return Result<SavedLabBill>::refusal(LabIncomplete);
    if (bill.ref.isEmpty())
        return Result<SavedLabBill>::refusal(LabRefEmpty);
    // Every figure within the one limit. (Lab bills are numbered across the years and a
    // typed number replaces a stored bill only when the clerk agrees: no year, no load.)
    QList<double> figures{total, bill.discountAmount, numtext::val(bill.net), numtext::val(bill.paid),
                          numtext::val(bill.due), numtext::val(bill.charge), bill.outsideTotal};
    for (const LabLine& l : bill.lines)
        figures << cellNumber(l, QTY) << cellNumber(l, RATE) << cellNumber(l, AMOUNT);
    if (Status s = docguard::checkFigures(QStringLiteral("LAB BILL"), figures); !s)
        return s;

    SavedLabBill saved;
    const billnumber::Series series{sales()};
    const qint64 typed = qint64(numtext::val(bill.billNo));
    if (number == LabNumber::Proposed) {
        const auto no = billnumber::numberAtSave(tx, series, typed, billnumber::LoadedFrom::newDocument());
        if (!no)
            return no.status();
        saved.billNo = *no;
    } else {
        saved.billNo = typed;
        if (number == LabNumber::Typed) {
            const auto stored = labBillStored(tx.db(), typed);
            if (!stored)
                return stored.status();
            if (*stored)
                return Result<SavedLabBill>::refusal(LabBillStored.arg(typed), RefusedStoredNumber);
        }
    }
    // Checked again here: another workstation may have used the number since the box
    // was left.
    const auto taken = labRefTaken(tx.db(), bill.ref, bill.date, saved.billNo);
    if (!taken)
        return taken.status();
    if (*taken)
        return Result<SavedLabBill>::refusal(LabRefTaken);

    saved.time = saveTimeText();
    const db::Where mine{db::eq(QStringLiteral("BILL_NO"), saved.billNo)};
    for (const db::TableRef& t : {sales(), dsale()})
        if (Status s = db::remove(tx, t, mine); !s)
            return s;

    const QDate medDate = bill.medDate.isValid() ? bill.medDate : bill.date;
    const QString name = bill.name;
    LabLine last;
    int sl = 1;
    for (int i = 0; i < bill.lines.size(); ++i) {
        const LabLine& l = bill.lines[i];
        last = l;
        if (endsLabLines(l))
            break;
        if (!isLabTestLine(l))
            continue;
        const QString drcp = l.value(DRCP).isEmpty() ? QStringLiteral("0") : l.value(DRCP);
        const QVariantList row{
            saved.billNo, bill.date, name, sl, cellText(l, TEST_NAME), cellNumber(l, QTY), cellNumber(l, RATE),
            cellNumber(l, AMOUNT), boxOrBlank(bill.doctor), cellText(l, TS_CODE), cellText(l, GS_CODE),
            cellText(l, TS_TYPE), Blank, cellText(l, T_CODE), bill.user, Blank, bill.userType, saved.time,
            rupees(bill.paid), money::round(bill.discountAmount), bill.discountAmount, boxOrBlank(bill.patientType), drcp,
            boxOrBlank(bill.ref), boxOrBlank(bill.salutation), boxOrBlank(bill.age), boxOrBlank(bill.ageSex),
            whole(bill.total), numtext::val(bill.due), cellNumber(l, DLINE), cellText(l, TEST_HEADING),
            cellText(l, TEST_GROUP), whole(l.value(T_G_CODE)), bill.descriptions, cellText(l, SHORT_DES),
            boxOrBlank(bill.uhid), boxOrBlank(bill.mobile), numtext::val(bill.charge), boxOrBlank(bill.referrer),
            medDate, cellText(l, TEST_PLACE)};
        if (Status s = db::insertRow(tx, sales(), row); !s)
            return s;
        ++sl;
    }
    saved.lines = sl - 1;
    if (saved.lines == 0)
        return Result<SavedLabBill>::refusal(LabNoTest);
    // The grid's last line read: the END line, or the last of the 104 (empty unless the
    // grid is full).
    if (bill.lines.size() < 104 && !endsLabLines(last))
        last = LabLine();
    const QVariantList totals{saved.billNo, bill.date, saved.time, name, total, money::round(bill.discountAmount),
                              rupees(bill.net), rupees(bill.paid),
                              QString::number(numtext::val(bill.due), 'g', 15), numtext::val(bill.refund),
                              boxOrBlank(bill.ref), cellText(last, TEST_GROUP), whole(last.value(T_G_CODE)),
                              boxOrBlank(bill.referrer), medDate, bill.outsideTotal};
    if (Status s = db::insertRow(tx, dsale(), totals); !s)
        return s;
    return saved;
}

} // namespace

bool endsLabLines(const LabLine& line)
{
    const QString name = line.value(TEST_NAME);
    return name == QLatin1String("END") || name == QLatin1String("end");
}

bool isLabTestLine(const LabLine& line)
{
    return cellNumber(line, AMOUNT) > 0 && cellText(line, TEST_NAME) != Blank;
}

QString withoutTest(const QString& message, const QString& shortDescription, bool firstLine)
{
    if (shortDescription.trimmed().isEmpty())
        return message;
    QString out = message;
    const QString later = QStringLiteral(", ") + shortDescription;
    if (const qsizetype at = out.lastIndexOf(later); !firstLine && at >= 0)
        return out.remove(at, later.size());
    if (const qsizetype at = out.indexOf(shortDescription); at >= 0) {
        out.remove(at, shortDescription.size());
        // The next test's ", " now follows the greeting directly: it goes too.
        if (out.mid(at, 2) == QLatin1String(", "))
            out.remove(at, 2);
    }
    return out;
}

Result<LabNumbers> labNumbers(QSqlDatabase db)
{
    const db::TableRef t = sales();
    const auto row = db::query(db, QStringLiteral("SELECT MAX(BILL_NO), MAX(CAST(DREF AS REAL)) FROM ") + t.sqlName());
    if (!row)
        return row.status();
    LabNumbers n;
    if (!row->isEmpty()) {
        n.billNo = qint64(numtext::roundHalfEven(row->first().value(0).toDouble())) + 1;
        n.ref = row->first().value(1).toDouble() + 1;
    }
    return n;
}

Result<bool> labRefTaken(QSqlDatabase db, const QString& ref, const QDate& date, qint64 billNo)
{
    // Text compared exactly, letter case included.
    const auto rows = db::select(db, sales(),
                                 {{QStringLiteral("DREF")},
                                  {db::eq(QStringLiteral("DREF"), ref), db::eq(QStringLiteral("BILL_DT"), date),
                                   {QStringLiteral("BILL_NO"), QStringLiteral("<>"), billNo}}});
    if (!rows)
        return rows.status();
    for (const QSqlRecord& r : *rows)
        if (r.value(0).toString() == ref)
            return true;
    return false;
}

Result<QStringList> labTestNames(QSqlDatabase db)
{
    return db::selectTexts(db, db::TableRef::fixed(QStringLiteral("BNMK")), QStringLiteral("TEST_NAME"));
}

Result<std::optional<QSqlRecord>> findLabTest(QSqlDatabase db, LabKey key, const QString& value)
{
    const QString column = key == LabKey::Name ? QStringLiteral("TEST_NAME") : QStringLiteral("TEST_CODE");
    const auto rows = db::select(db, db::TableRef::fixed(QStringLiteral("BNMK")), {{}, {db::eq(column, value)}});
    if (!rows)
        return rows.status();
    // Names compare exactly, letter case included.
    for (const QSqlRecord& r : *rows)
        if (r.value(column).toString() == value)
            return std::optional<QSqlRecord>(r);
    return std::optional<QSqlRecord>();
}

Result<bool> labBillStored(QSqlDatabase db, qint64 billNo)
{
    for (const db::TableRef& t : {sales(), dsale()}) {
        const auto row = db::selectFirst(db, t, {{QStringLiteral("BILL_NO")}, {db::eq(QStringLiteral("BILL_NO"), billNo)}});
        if (!row)
            return row.status();
        if (row->has_value())
            return true;
    }
    return false;
}

Result<SavedLabBill> saveLabBill(db::Tx& tx, const LabBill& bill, LabNumber number)
{
    return db::oneStep(tx, db::StepLeads::failuresOnly(NotSavedPrefix), [&](db::Tx& inner) { return saveLab(inner, bill, number); });
}

} // namespace hospital
