#include "masters/trading/frmpdlist.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "db/database.h"
#include "masters/trading/frmsc.h"
#include "masters/trading/item_list.h"
#include "platform/forms/formregistry.h"

#include <QLabel>

namespace {

ReportForm::Config itemListConfig()
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    ReportForm::Config c;
    c.caption = QStringLiteral("REPORT");
    c.title = {{0, 0, 15135, 615}, controls::sansSerif(12, true), Qt::AlignCenter, QColor(0, 64, 0)};
    c.grid = {120, 1200, 13935, 6975};
    const QStringList h = itemlist::headings();
    c.gridOptions.columns = {{h[0], 4000},        {h[1], 1500},        {h[2], 1500},
                             {h[3], 1500, right}, {h[4], 1500, right}, {h[5], 0, right}};
    c.gridOptions.searchColumn = -1;
    // Enter leaves the cursor beside the name it handed over.
    c.gridOptions.keyColumn = 1;
    c.exportButton = {2280, 9000, 1935, 375};
    c.place = [] { return QRectF(100, 600, 15000, 10000); };
    return c;
}

} // namespace

FRMPDLIST::FRMPDLIST() : ReportForm(Name, itemListConfig())
{
    // The item list has no period line and no totals.
    for (QLabel* unused : {LBLHD2, LBLDBTOT, LBLCBTOT})
        unused->hide();
}

Result<reporttable::Report> FRMPDLIST::fill()
{
    auto listed = itemlist::report(db::data(), working(*this).YearCode);
    // A list that could not be read shows no items rather than an earlier fill's.
    if (!listed)
        MF2->setTable({itemlist::headings(), {}});
    return listed;
}

// A master already open shows the handed item too; one not yet loaded takes it from
// its opening as it loads.
void FRMPDLIST::rowEnter(int row)
{
    const QString name = MF2->text(row, 0);
    if (!forms().has(QLatin1String(FRMSC::Name)))
        return;
    if (auto* open = qobject_cast<FRMSC*>(forms().loaded(QLatin1String(FRMSC::Name))))
        open->openHandedItem(name);
    forms().show(QLatin1String(FRMSC::Name), HandOver{.name = name});
}

void FRMPDLIST::Command2_Click()
{
    exportGrid(QStringLiteral("ASPD.xlsX"), {{2, 3, working(*this).CompName}, {3, 3, QStringLiteral("PRODUCT LIST")}});
}
