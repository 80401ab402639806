#include "settings/settings_store.h"

#include "core/numtext.h"
#include "db/database.h"
#include "settings/valuekind.h"

namespace settingsstore {

namespace {

const db::TableRef Settings = db::TableRef::fixed(QStringLiteral("RPTSS"));
const db::TableRef Screen = db::TableRef::fixed(QStringLiteral("SC"));

Result<std::optional<QSqlRecord>> firstRow(QSqlDatabase db, const db::TableRef& table)
{
    return db::selectFirst(db, table, {});
}

// The columns start-up reads, in its order. The discharge headings follow with their
// own null rule.
const char* const kStartupOrder[] = {
    "RPT_NO", "D_RPT_DUE_PT", "DBDL", "DTPM", "DFTM", "DLFM", "DRTM", "DLIPID", "D_LOGO_P",
    "PD_CODE_V_YN", "SD_V_PAY_YN", "SC_V_REC_YN", "CP_LOGO_FL_NAME", "DTCU", "DHECA", "DSTOOL",
    "D_COL_CR_MOVE", "D_PRICE_LOCK", "D_POS", "D_FY_DT", "D_CP_BG_FL_NAME", "D_DATA_FL",
    "D_KOT_PRINTER", "D_BILL_PRINTER", "D_PRINT_FL", "D_MREC_LK", "D_LOGO_TOP", "D_LOGO_LEFT",
    "D_LOGO_WD", "D_LOGO_HT", "D_RPT_TY", "D_OPD_BTM", "D_IPD_BTM",
};

QStringList numbered(const QString& prefix)
{
    QStringList out;
    for (int i = 1; i <= 5; ++i)
        out << prefix + QString::number(i);
    return out;
}

void takeColumns(const QSqlRecord& row, const QStringList& columns, RptSettings& rpt,
                 const QStringList& nullGivesEmpty = {})
{
    for (const QString& c : columns) {
        const int i = row.indexOf(c);
        if (i < 0)
            continue;
        const QVariant v = row.value(i);
        if (v.isNull() && nullGivesEmpty.contains(c, Qt::CaseInsensitive))
            rpt.set(c, QString());
        else
            rpt.set(c, v);
    }
}

Status written(const Status& s) { return s.ok() && s.rows() == 0 ? Status::failure(NoRow) : s; }

} // namespace

Result<std::optional<QSqlRecord>> readSettingsRow(QSqlDatabase db) { return firstRow(db, Settings); }

Result<std::optional<RptSettings>> readStartupSettings(QSqlDatabase db, RptSettings rpt)
{
    const auto read = readSettingsRow(db);
    if (!read)
        return read.status();
    const std::optional<QSqlRecord>& row = *read;
    if (!row)
        return std::optional<RptSettings>();
    QStringList columns;
    for (const char* c : kStartupOrder)
        columns << QLatin1String(c);
    takeColumns(*row, columns, rpt);
    const QStringList heads = numbered(QStringLiteral("D_DISCH_HD"));
    takeColumns(*row, heads, rpt, heads);
    // The switch of the detail headings is copied before it is tested, so that a
    // switched-on installation loads them at start as well.
    takeColumns(*row, {QStringLiteral("D_DISCH_DET_SHOW")}, rpt);
    if (rpt.D_DISCH_DET_SHOW > 0) {
        const QStringList details = numbered(QStringLiteral("D_DISCH_DET"));
        takeColumns(*row, details, rpt, details);
    }
    takeColumns(*row, {QStringLiteral("D_CROM_FL"), QStringLiteral("D_QR_FL"), QStringLiteral("D_QR_LO")}, rpt);
    return std::optional<RptSettings>(rpt);
}

Result<std::optional<RptSettings>> readSettings(QSqlDatabase db, RptSettings rpt, const QStringList& columns,
                                                const QStringList& nullGivesEmpty)
{
    const auto row = readSettingsRow(db);
    if (!row)
        return row.status();
    if (!*row)
        return std::optional<RptSettings>();
    takeColumns(**row, columns, rpt, nullGivesEmpty);
    return std::optional<RptSettings>(rpt);
}

Result<std::optional<ScreenSize>> readScreen(QSqlDatabase db, ScreenSize s, int fields)
{
    const auto read = firstRow(db, Screen);
    if (!read)
        return read.status();
    const std::optional<QSqlRecord>& row = *read;
    if (!row)
        return std::optional<ScreenSize>();
    // SC is read by position: height, width, top, left.
    int16_t* byPosition[] = {&s.height, &s.width, &s.top, &s.left};
    for (int i = 0; i < fields && i < 4 && i < row->count(); ++i) {
        const QVariant v = row->value(i);
        if (v.isNull())
            continue;
        if (auto n = numtext::toInt16(v.toDouble()))
            *byPosition[i] = *n;
    }
    return std::optional<ScreenSize>(s);
}

QVariant columnValue(const RptSettings& rpt, const QString& column)
{
    const RptSettings::Field* f = RptSettings::field(column);
    if (!f)
        return {};
    const QVariant v = rpt.get(column);
    // The single fields are page-layout figures (margins, body lines, a flag), never a
    // percent or an amount: written as the single's own 7-digit text, so the row holds
    // the margin the screen showed (0.1, not 0.100000001).
    if (f->kind == RptSettings::Kind::Single)
        return numtext::singleText(v.toFloat()).toDouble();
    return v;
}

Status writeSettings(db::Tx& tx, const db::Values& values)
{
    // A count or a switch out of its range is refused here too, whichever screen read it.
    for (const auto& [column, value] : values)
        if (valuekind::rangeOf(column))
            if (const valuekind::Taken t = valuekind::ranged(column, value.toString(), column); !t.ok())
                return Status::refusal(t.refusal);
    return written(db::update(tx, Settings, values, {}));
}

Status writeSettings(db::Tx& tx, const RptSettings& rpt, const QStringList& columns)
{
    db::Values values;
    for (const QString& c : columns)
        values.append({c, columnValue(rpt, c)});
    return writeSettings(tx, values);
}

Status writeScreen(db::Tx& tx, const ScreenSize& screen)
{
    return written(db::update(tx, Screen,
                              {{QStringLiteral("s_WIDTH"), int(screen.width)}, {QStringLiteral("s_height"), int(screen.height)}},
                              {}));
}

} // namespace settingsstore
