#include "years/frmfysl.h"

#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/grid/picklist.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "years/desktoplines.h"
#include "years/year_store.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

FRMFYSL::FRMFYSL() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("SELECT FINANCIAL YEAR"));
    setBackColor(QColor(128, 128, 255));
    Label4 = controls::label(this, "Label4", QStringLiteral("Select Year"), {480, 840, 1572, 252},
                             controls::sansSerif(9.75, true), palette().color(QPalette::ToolTipText));
    txtfr = controls::box(this, "txtfr", {2400, 840, 4212, 405}, controls::sansSerif(9.75));
    cellreader::marksText(txtfr, cellreader::Plain::Choice);
    FLIST = controls::list(this, "FLIST", {2400, 840 + 500, 4212, 1980}, controls::sansSerif(9.75),
                           QColor(255, 192, 255));
    setTabOrder(txtfr, FLIST);

    events::onGotFocus(txtfr, [this] {
        events::setBackColor(txtfr, QColor(255, 100, 100));
        txtfr->clear();
    });
    connect(txtfr, &QLineEdit::textChanged, this, [this] {
        events::setBackColor(txtfr, Qt::white);
        txtfr->setCursorPosition(0);
    });
    events::onLostFocus(txtfr, [this] { events::setBackColor(txtfr, Qt::white); });
    // The first key in the empty box opens the list at its first row and moves into it;
    // the first Enter there opens it, a later one closes the form; a year taken in the list
    // closes it too.
    PickList::Options o;
    o.typing = PickList::Typing::OpensListWhenEmpty;
    o.openMovesIn = true;
    o.enter = [this] { txtfrEnter(); };
    o.take = [this] { FLISTEnter(); };
    m_years = new PickList(txtfr, FLIST, o);
}

void FRMFYSL::Form_Load()
{
    const auto list = years::listYears(db::data());
    if (!list.ok())
        MessageBox::show(QStringLiteral("FINANCIAL YEARS NOT READ: ") + list.error(), MessageBox::OkOnly,
                         MessageBox::Critical);
    for (const years::YearEntry& y : list.valueOr({})) {
        auto* item = new QListWidgetItem(y.label, FLIST);
        item->setData(Qt::UserRole, y.code);
    }
    FLIST->setCurrentRow(-1);
    FLIST->clearSelection();
    txtfr->setFocus();
}

void FRMFYSL::Form_Activate() { setTwipsGeometry(100, 600, 8500, 6000); }

void FRMFYSL::txtfrEnter()
{
    const AppState& a = app();
    years::showOnDesktop(a.CompName, a.CompAdd2, txtfr->text());
    Unload();
}

void FRMFYSL::FLISTEnter()
{
    QListWidgetItem* item = FLIST->currentItem();
    if (!item || !item->isSelected())
        return;
    // The chosen row's own code: two years under one label stay two choices.
    const int code = item->data(Qt::UserRole).toInt();
    // A screen left open would go on with the old year's numbers and accounts: each
    // open screen asks its own quit question and closes before another year is taken
    // (the main window and its desktop stay, and show the new year).
    if (code != app().YearCode) {
        const QList<const Form*> keep{this, forms().loaded(QStringLiteral("FRMMM")), forms().loaded(QStringLiteral("FRMD"))};
        if (!forms().closeAllBut(keep))
            return;
    }
    const Status selected = years::selectYear(db::data(), code);
    if (!selected.ok()) {
        MessageBox::show(QStringLiteral("FINANCIAL YEAR NOT SELECTED: ") + selected.error(), MessageBox::OkOnly,
                         MessageBox::Critical);
        return;
    }
    formworking::tellOpenForms();
    const AppState& a = app();
    // The desktop shows the year now in force at once.
    years::showOnDesktop(a.CompName, a.CompAdd2, a.YearLabel);
    // The year is taken: the screen closes, and the keyboard goes back to the window behind.
    Unload();
}
