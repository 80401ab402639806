#include "masters/hospital/frmcla.h"

#include "common/form/keys/callertag.h"
#include "common/grid/cellreader.h"
#include "masters/hospital/ward_store.h"

#include <QLineEdit>

namespace {

MasterForm::Config wardConfig()
{
    MasterForm::Config c;
    c.caption = QStringLiteral("WARD MASTER");
    c.findTag = CallerTag::FRMCLA;
    c.nameLabel = QStringLiteral("WARD");
    c.codeVisible = false;
    // The wards are also the kitchen's tables and the report card's classes, each taken
    // by its name: a ward without one is a row no list can offer, so it is refused.
    c.emptyNameMessage = QStringLiteral("Ward Name is Empty");
    // A name the list holds already is refused with the keyboard back on it.
    c.focusNameAfterDuplicate = true;
    c.tabOrder = {"TXTCODE", "TXTNAME", "Command5", "Command4", "Command3", "Command2", "Command1"};
    return c;
}

} // namespace

FRMCLA::FRMCLA() : MasterForm(Name, wardConfig())
{
    MasterBinding<masters::Ward> b;
    b.gather = [this]() -> Result<masters::Ward> {
        const Result<qint64> number = masters::parseCode(cellreader::readText(TXTCODE));
        if (!number)
            return number.status();
        return masters::Ward{*number, cellreader::readText(TXTNAME)};
    };
    b.save = [this](db::Tx& tx, const masters::Ward& w) -> Result<MasterWritten> {
        const Result<masters::Saved> saved = masters::saveWard(tx, w, numberingOf(w.number));
        if (!saved)
            return saved.status();
        return MasterWritten::of(saved->rows, saved->nameExists);
    };
    b.update = masters::renameWard;
    b.remove = [](db::Tx& tx, const masters::Ward& w) { return masters::deleteWard(tx, w.number); };
    b.nameOf = masters::wardName;
    b.nextCode = masters::nextWardNo;
    bind(std::move(b));
}
