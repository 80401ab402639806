#include "masters/frmfind.h"

#include "common/form/keys/formworking.h"
#include "db/database.h"
#include "masters/masterform.h"
#include "masters/search_store.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/simplecombo.h"
#include "platform/forms/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolTip>

using namespace masters;

FRMFIND::FRMFIND() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("SEARCH"));
    setTwipsSize(3750, 2400);

    Label3 = new QLabel(QStringLiteral("Type in the Keyword to find"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont lf(QStringLiteral("Tahoma"));
    lf.setPointSizeF(9.75);
    Label3->setFont(lf);
    Label3->setAutoFillBackground(true);
    QPalette lp = Label3->palette();
    lp.setColor(QPalette::Window, QColor(128, 255, 255));
    lp.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label3->setPalette(lp);
    Label3->move(twips::toPixels(156), 0);
    Label3->adjustSize();

    CmbFind = new SimpleCombo(this);
    CmbFind->setObjectName(QStringLiteral("CmbFind"));
    CmbFind->setGeometry(twips::rect(0, 240, 6465, 3540));
    QFont cf(QStringLiteral("MS Sans Serif"));
    cf.setPointSizeF(9.75);
    cf.setBold(true);
    CmbFind->setFont(cf);
    QPalette cp = CmbFind->palette();
    cp.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    cp.setColor(QPalette::Text, QColor(0, 0, 128));
    CmbFind->edit()->setPalette(cp);
    CmbFind->list()->setPalette(cp);

    connect(CmbFind, &SimpleCombo::Click, this, [this] { pick(); });
    // Esc in the edit line or in the list; every other key is left to the combo.
    events::onEscape({CmbFind->edit(), CmbFind->list()}, [this] { escape(); });
}

void FRMFIND::Form_Activate()
{
    // Every activation lists afresh for the current word and drops what was typed.
    setBackColor(QColor(138, 255, 255));
    CmbFind->clear();
    drop();
    m_source = search::sourceFor(m_tag);
    if (!m_source)
        return;
    // A table that cannot be read lists nothing, as an empty one does.
    m_rows = search::listRows(db::data(), *m_source, working(*this).YearCode).valueOr({});
    if (m_rows.isEmpty())
        return;
    m_listed = true;
    for (const QString& name : search::names(*m_source, m_rows))
        CmbFind->addItem(name);
}

void FRMFIND::pick()
{
    const search::Source* source = search::sourceFor(m_tag);
    if (!m_listed || !source || source != m_source)
        return;
    const int row = search::findRow(*source, m_rows, CmbFind->text());
    if (row < 0)
        return;
    // A master closed since its FIND gets nothing: it is not loaded again for a pick.
    auto* master = dynamic_cast<MasterForm*>(forms().loaded(source->form));
    const search::Found found = search::found(*source, m_rows[row]);
    drop();
    if (master)
        master->FILLFIELDS(found);
    hide();
}

void FRMFIND::drop()
{
    m_rows.clear();
    m_listed = false;
}

void FRMFIND::escape()
{
    // The search closes as every window does: the keyboard goes back to the window behind.
    CmbFind->clear();
    drop();
    Unload();
}

void FRMFIND::Form_Unload()
{
    CmbFind->clear();
    drop();
}
