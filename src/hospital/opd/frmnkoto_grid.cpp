// The charge grid of the OPD bill, configured on the OPD bill tables' charge grid: the
// bill's widths and the keys that lead to its footer and its address.
#include "hospital/opd/frmnkoto.h"

#include "common/billfoot/billfooter.h"
#include "common/grid/entrygrid.h"
#include "hospital/opd/opd_charge_grid.h"

#include <QLineEdit>
#include <QListWidget>

void FRMNKOTO::wireGrid()
{
    OpdChargeGrid::Options o;
    o.gridTwips = {0, 2520, 13155, 2775};
    o.listTwips = {12240, 3720, 2415, 2940};
    // The five columns and the line numbers stand within the grid, beside its scroll bar:
    // the keyboard reaching the tax marker scrolls nothing out of sight.
    o.widthsTwips = {5400, 1800, 2200, 2200, 600};
    o.lines = Lines;
    o.keys.insert(Qt::Key_F2, [this] { footer->TXTPAYMOD->setFocus(Qt::OtherFocusReason); });
    o.keys.insert(Qt::Key_F6, [this] { Txtad3->setFocus(Qt::OtherFocusReason); });
    o.escape = [this] { ES_CALL(); };
    o.totals = [this] { TOTCAL(); };
    o.upFromFirstRow = [this] { Txtad3->setFocus(Qt::BacktabFocusReason); };
    o.gotFocus = [this] { footer->tlist->hide(); };
    m_grid = new OpdChargeGrid(this, o);
    MF2 = m_grid->grid();
    Text2 = m_grid->editor();
    List1 = m_grid->list();
}
