#include "hospital/admission/discharge_store.h"

#include "common/grid/cellread.h"
#include "core/numtext.h"
#include "db/sql.h"
#include "hospital/admission/discharge_load.h"

namespace hospital {

namespace {

// The header columns every row of one summary repeats: the 23 of a text row with the
// row number and the row text left out (positions 8 and 9).
struct HeaderValues
{
    db::Values head; // positions 1-7
    db::Values tail; // positions 10-23
};

// The bill number, bill amount and dues as the rows take them: numbers for the stored
// rows, the boxes' texts for the printed ones.
struct BillValues
{
    QVariant billNo, amount, dues;
};

HeaderValues headerOf(const DischargeSummary& s, const QVariant& ipd, const QVariant& admitted,
                      const QVariant& discharged, const SummaryUser& user, const BillValues& bill)
{
    return {{{QStringLiteral("REF_NO"), ipd},
             {QStringLiteral("REC_DT"), admitted},
             {QStringLiteral("P_NAME"), s.name},
             {QStringLiteral("FNAME"), s.relative},
             {QStringLiteral("ADD1"), s.address1},
             {QStringLiteral("ADD2"), s.address2},
             {QStringLiteral("D_MOB"), s.mobile}},
            {{QStringLiteral("WARD"), s.ward},
             {QStringLiteral("SECTION"), s.section},
             {QStringLiteral("BED_NO"), s.bed},
             {QStringLiteral("age"), s.ageSex},
             {QStringLiteral("USER_NAME"), user.name},
             {QStringLiteral("DBLANK"), QString("")},
             {QStringLiteral("USER_TYPE"), user.type},
             {QStringLiteral("TIME_A"), s.admitTime},
             {QStringLiteral("dch_DT"), discharged},
             {QStringLiteral("dch_time"), s.dischargeTime},
             {QStringLiteral("bill_no"), bill.billNo},
             {QStringLiteral("amount"), bill.amount},
             {QStringLiteral("due"), bill.dues},
             {QStringLiteral("D_DR"), s.doctor}}};
}

// The stored rows hold the bill number, amount and dues as numbers: a figure refused, or
// one no bill holds, is refused in its own words rather than stored as 0. A summary
// withFills filled holds a figure in each.
Result<BillValues> storedBillValues(const DischargeSummary& s)
{
    if (const QString refusal = billFiguresRefusal(s); !refusal.isEmpty())
        return Result<BillValues>::refusal(refusal);
    if (!s.billNo.value || !s.billAmount.value || !s.dues.value)
        return Result<BillValues>::refusal(QStringLiteral("THE BILL'S FIGURES WERE NOT READ"));
    return BillValues{*s.billNo.value, s.billAmount.value->rupees(), s.dues.value->rupees()};
}

QVariant dateOrNull(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

QString orBlankCell(const QString& cell) { return cell.isEmpty() ? QStringLiteral(" ") : cell; }

} // namespace

Status saveDischargeSummary(db::Tx& tx, int yearCode, const DischargeSummary& summary, const SummaryUser& user)
{
    if (const QString refusal = summaryRefusal(summary); !refusal.isEmpty())
        return Status::failure(refusal);
    // The bill's figures are the stay's bill's and its receipts', whatever the caller
    // handed over; a bill number that is no bill of the stay is refused.
    if (const QString refusal = billFiguresRefusal(summary); !refusal.isEmpty())
        return Status::refusal(refusal);
    DischargeSummary fromStay = summary;
    if (Status st = takeStayBill(tx.db(), yearCode, fromStay); !st)
        return st;
    const DischargeSummary s = withFills(fromStay);
    const double ipd = *numtext::number(s.ipdNo);
    const auto bill = storedBillValues(s);
    if (!bill)
        return bill.status();
    return db::oneStep(tx, QStringLiteral("THE SUMMARY WAS NOT SAVED: "), [&](db::Tx& inner) -> Status {
        const db::TableRef texts = db::TableRef::year(yearCode, QStringLiteral("PERH_DT"));
        const db::TableRef medicines = db::TableRef::year(yearCode, QStringLiteral("PERH_MD"));
        const db::Where mine{db::eq(QStringLiteral("REF_NO"), ipd)};
        for (const db::TableRef& t : {texts, medicines})
            if (Status st = db::remove(inner, t, mine); !st)
                return st;

        const HeaderValues h = headerOf(s, ipd, dateOrNull(s.admitted), dateOrNull(s.discharged), user, *bill);
        // The header lives in the text rows: a summary without any section text keeps its
        // first section's rows, so that it reopens with its header and its medicines.
        bool anyText = false;
        for (const SummarySection& section : s.sections)
            anyText = anyText || sectionHasText(section);
        for (int n = 0; n < 6; ++n) {
            const SummarySection& section = s.sections[n];
            if (!sectionHasText(section) && (anyText || n > 0))
                continue;
            for (const auto& [code, text] : {std::pair{2 * n + 1, section.title}, {2 * n + 2, section.text}})
                if (Status st = db::insert(inner, texts,
                                           h.head
                                               + db::Values{{QStringLiteral("t_code"), code},
                                                            {QStringLiteral("test_v"), text}}
                                               + h.tail);
                    !st)
                    return st;
        }
        int code = 0;
        for (const Medicine& m : listedMedicines(s)) {
            const db::Values row = h.head + db::Values{{QStringLiteral("t_code"), ++code},
                                                       {QStringLiteral("PRODUCT"), orBlankCell(m.name)},
                                                       {QStringLiteral("D_DOZE"), orBlankCell(m.dose)},
                                                       {QStringLiteral("D_DAYS"), orBlankCell(m.days)},
                                                       {QStringLiteral("USER_NAME"), user.name},
                                                       {QStringLiteral("DBLANK"), QString("")},
                                                       {QStringLiteral("USER_TYPE"), user.type},
                                                       {QStringLiteral("dch_DT"), dateOrNull(s.discharged)},
                                                       {QStringLiteral("dch_time"), s.dischargeTime}};
            if (Status st = db::insert(inner, medicines, row); !st)
                return st;
        }
        return Status::success();
    });
}

Result<StagedSummary> stageDischargeSummary(db::Tx& tx, const DischargeSummary& summary, const SummaryUser& user,
                                            const SummaryStageTexts& texts)
{
    const db::TableRef table = db::TableRef::print(QStringLiteral("TEMPH_DT"));
    // A refused print leaves no rows of an earlier one behind.
    if (Status st = db::remove(tx, table, {}); !st)
        return st;
    if (const QString refusal = summaryRefusal(summary); !refusal.isEmpty())
        return StagedSummary{0, refusal};
    const DischargeSummary s = withFills(summary);
    auto boxDate = [](const QDate& d) { return d.isValid() ? numtext::boxText(d) : QString(); };
    const HeaderValues h =
        headerOf(s, s.ipdNo, boxDate(s.admitted), boxDate(s.discharged), user,
                 {shownFigure(s.billNo), shownFigure(s.billAmount), shownFigure(shownDues(s.dues))});
    const db::Values firm{{QStringLiteral("COMP_N"), texts.compName},
                          {QStringLiteral("CADD2"), texts.compAdd2},
                          {QStringLiteral("CADD3"), texts.compAdd3},
                          {QStringLiteral("CADD4"), texts.compAdd4},
                          {QStringLiteral("QR_PIC"),
                           texts.qrFolder.trimmed() + s.ipdNo.trimmed() + QStringLiteral(".jpg")}};
    int rows = 0;
    auto stage = [&](int code, const QString& text, int kind, const db::Values& medicine = {}) {
        ++rows;
        return db::insert(tx, table,
                          h.head
                              + db::Values{{QStringLiteral("t_code"), QString::number(code)},
                                           {QStringLiteral("test_v"), text}}
                              + h.tail + db::Values{{QStringLiteral("ROW_KIND"), QString::number(kind)}} + firm
                              + medicine);
    };
    for (int n = 0; n < 6; ++n) {
        const SummarySection& section = s.sections[n];
        if (!sectionHasText(section))
            continue;
        if (Status st = stage(2 * n + 1, section.title, 1); !st)
            return st;
        if (Status st = stage(2 * n + 2, section.text, 0); !st)
            return st;
    }
    const QList<Medicine> listed = listedMedicines(s);
    // The medicines heading shares number 12 with section 6's text row.
    int code = 12;
    if (!listed.isEmpty())
        if (Status st = stage(code++, QStringLiteral("MEDICINE"), 1); !st)
            return st;
    // Each medicine's name, dose and days stand in columns of their own, so the lines
    // print under each other whatever the names' lengths.
    for (const Medicine& m : listed)
        if (Status st = stage(code++, QStringLiteral(""), 0,
                              {{QStringLiteral("MED_NAME"), m.name.trimmed()},
                               {QStringLiteral("MED_DOSE"), m.dose.trimmed()},
                               {QStringLiteral("MED_DAYS"), m.days.trimmed()}});
            !st)
            return st;
    return StagedSummary{rows, {}};
}

StagedReport summaryReport(int reportType, double bottomMargin)
{
    return {reportType >= 1 ? QStringLiteral("REPORTD") : QStringLiteral("REPORTD6"), QStringLiteral("TEMPH_DT"),
            bottomMargin};
}

} // namespace hospital
