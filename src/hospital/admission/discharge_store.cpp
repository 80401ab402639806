#include "hospital/admission/discharge_store.h"

#include "core/numtext.h"
#include "db/sql.h"

namespace hospital {

namespace {

// The header columns every row of one summary repeats: the 23 of a text row with the
// row number and the row text left out (positions 8 and 9).
struct HeaderValues
{
    QVariantList head; // positions 1-7
    QVariantList tail; // positions 10-23
};

HeaderValues headerOf(const DischargeSummary& s, const QVariant& ipd, const QVariant& admitted,
                      const QVariant& discharged, const SummaryUser& user)
{
    return {{ipd, admitted, s.name, s.relative, s.address1, s.address2, s.mobile},
            {s.ward, s.section, s.bed, s.ageSex, user.name, QString(""), user.type, s.admitTime, discharged,
             s.dischargeTime, s.billNo, s.billAmount, s.dues, s.doctor}};
}

QVariant dateOrNull(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

QString orBlankCell(const QString& cell) { return cell.isEmpty() ? QStringLiteral(" ") : cell; }

} // namespace

Status saveDischargeSummary(db::Tx& tx, int yearCode, const DischargeSummary& summary, const SummaryUser& user)
{
    if (const QString refusal = summaryRefusal(summary); !refusal.isEmpty())
        return Status::failure(refusal);
    const DischargeSummary s = withFills(summary);
    const double ipd = *numtext::number(s.ipdNo);
    return db::oneStep(tx, QStringLiteral("THE SUMMARY WAS NOT SAVED: "), [&](db::Tx& inner) -> Status {
        const db::TableRef texts = db::TableRef::year(yearCode, QStringLiteral("PERH_DT"));
        const db::TableRef medicines = db::TableRef::year(yearCode, QStringLiteral("PERH_MD"));
        const db::Where mine{db::eq(QStringLiteral("REF_NO"), ipd)};
        for (const db::TableRef& t : {texts, medicines})
            if (Status st = db::remove(inner, t, mine); !st)
                return st;

        const HeaderValues h = headerOf(s, ipd, dateOrNull(s.admitted), dateOrNull(s.discharged), user);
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
                if (Status st = db::insertRow(inner, texts, h.head + QVariantList{code, text} + h.tail); !st)
                    return st;
        }
        int code = 0;
        for (const Medicine& m : listedMedicines(s)) {
            const QVariantList row = h.head + QVariantList{++code, orBlankCell(m.name), orBlankCell(m.dose), orBlankCell(m.days),
                                                           user.name, QString(""), user.type, dateOrNull(s.discharged),
                                                           s.dischargeTime};
            if (Status st = db::insertRow(inner, medicines, row); !st)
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
    const HeaderValues h = headerOf(s, s.ipdNo, boxDate(s.admitted), boxDate(s.discharged), user);
    const QVariantList firm{texts.compName, texts.compAdd2, texts.compAdd3, texts.compAdd4,
                            texts.qrFolder.trimmed() + s.ipdNo.trimmed() + QStringLiteral(".jpg")};
    int rows = 0;
    auto stage = [&](int code, const QString& text, int kind) {
        ++rows;
        return db::insertRow(tx, table,
                             h.head + QVariantList{QString::number(code), text} + h.tail
                                 + QVariantList{QString::number(kind)} + firm);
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
    const QString gap(6, QLatin1Char(' '));
    for (const Medicine& m : listed)
        if (Status st = stage(code++, m.name.trimmed() + gap + m.dose.trimmed() + gap + m.days.trimmed(), 0); !st)
            return st;
    return StagedSummary{rows, {}};
}

StagedReport summaryReport(int reportType, double bottomMargin)
{
    return {reportType >= 1 ? QStringLiteral("REPORTD") : QStringLiteral("REPORTD6"), QStringLiteral("TEMPH_DT"),
            bottomMargin};
}

} // namespace hospital
