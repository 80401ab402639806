/*
 * Configures the master form template for wards and forwards its save, update, delete and look-up
 * to the ward store. The box texts go over as they stand, so nothing is parsed or checked here.
 */
#include "masters/frmcla.h"

#include "common/callertag.h"
#include "masters/master_tables.h"
#include "masters/ward_store.h"

#include <QLineEdit>

namespace {

MasterForm::Config wardConfig()
{
    MasterForm::Config c;
    c.caption = QStringLiteral("WARD MASTER");
    c.table = masters::wardTable();
    c.findTag = callertag::FRMCLA;
    c.nameLabel = QStringLiteral("WARD");
    // The box is hidden but still needed: rename, delete and look-up find the ward by its text.
    c.codeVisible = false;
    c.tabOrder = {"TXTCODE", "TXTNAME", "Command5", "Command4", "Command3", "Command2", "Command1"};
    return c;
}

} // namespace

FRMCLA::FRMCLA() : MasterForm(Name, wardConfig()) {}

masters::Outcome FRMCLA::storeSave() { return masters::saveWard(database(), TXTCODE->text(), TXTNAME->text()); }

masters::Outcome FRMCLA::storeUpdate() { return masters::renameWard(database(), TXTCODE->text(), TXTNAME->text()); }

masters::Outcome FRMCLA::storeDelete() { return masters::deleteWard(database(), TXTCODE->text()); }

masters::NameLookup FRMCLA::storeLookup() { return masters::wardName(database(), TXTCODE->text()); }
