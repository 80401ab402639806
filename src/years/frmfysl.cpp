#include "years/frmfysl.h"

#include "common/appstate.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "years/desktoplines.h"
#include "years/year_store.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {
QFont sansSerif(bool bold)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(9.75);
    f.setBold(bold);
    return f;
}
} // namespace

FRMFYSL::FRMFYSL() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("SELECT FINANCIAL YEAR"));
    setBackColor(QColor(128, 128, 255));
    Label4 = new QLabel(QStringLiteral("Select Year"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(twips::rect(480, 840, 1572, 252));
    Label4->setFont(sansSerif(true));
    QPalette lp = Label4->palette();
    lp.setColor(QPalette::WindowText, lp.color(QPalette::ToolTipText));
    Label4->setPalette(lp);
    txtfr = new QLineEdit(this);
    txtfr->setObjectName(QStringLiteral("txtfr"));
    txtfr->setGeometry(twips::rect(2400, 840, 4212, 405));
    txtfr->setFont(sansSerif(false));
    FLIST = new QListWidget(this);
    FLIST->setObjectName(QStringLiteral("FLIST"));
    FLIST->setGeometry(twips::rect(2400, 840 + 500, 4212, 1980));
    FLIST->setFont(sansSerif(false));
    events::setBackColor(FLIST, QColor(255, 192, 255));
    setTabOrder(txtfr, FLIST);

    events::onGotFocus(txtfr, [this] {
        events::setBackColor(txtfr, QColor(255, 100, 100));
        txtfr->setText(fr);
        txtfr->setCursorPosition(int(fr.size()));
    });
    connect(txtfr, &QLineEdit::textChanged, this, [this] {
        events::setBackColor(txtfr, Qt::white);
        txtfr->setCursorPosition(int(fr.size()));
    });
    events::onLostFocus(txtfr, [this] { events::setBackColor(txtfr, Qt::white); });
    events::onKeyPress(txtfr, [this](QKeyEvent* e) { return txtfrKey(e); });
    events::onKeyPress(FLIST, [this](QKeyEvent* e) {
        if (!events::isEnter(e))
            return false;
        FLISTEnter();
        return true;
    });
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

void FRMFYSL::Form_Unload() { fr.clear(); }

void FRMFYSL::showList()
{
    FLIST->show();
    if (FLIST->count() > 0)
        FLIST->setCurrentRow(0);
}

bool FRMFYSL::txtfrKey(QKeyEvent* e)
{
    // The first key in the empty box opens the list at its first row. An empty list
    // leaves the focus in the box.
    bool moved = false;
    if (txtfr->text().isEmpty() && FLIST->count() > 0) {
        showList();
        FLIST->setFocus(Qt::OtherFocusReason);
        moved = true;
    }
    if (events::isEnter(e)) {
        txtfrEnter();
        return true;
    }
    return moved;
}

void FRMFYSL::txtfrEnter()
{
    events::setBackColor(txtfr, Qt::white);
    if (txtfr->text().isEmpty() && app().ListShown == 0) {
        showList();
        app().ListShown = -1;
        return;
    }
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
    const Status selected = years::selectYear(db::data(), item->data(Qt::UserRole).toInt());
    if (!selected.ok()) {
        MessageBox::show(QStringLiteral("FINANCIAL YEAR NOT SELECTED: ") + selected.error(), MessageBox::OkOnly,
                         MessageBox::Critical);
        return;
    }
    const AppState& a = app();
    fr = a.YearLabel;
    FLIST->hide();
    // The desktop shows the year now in force at once.
    years::showOnDesktop(a.CompName, a.CompAdd2, a.YearLabel);
    txtfr->setFocus(Qt::OtherFocusReason);
    txtfr->setText(fr);
}
