#include "years/frmfncdt.h"

#include "common/appstate.h"
#include "common/datecheck.h"
#include "common/fieldchain.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "years/year_store.h"

#include <QLabel>
#include <QPushButton>

namespace {
const char* const kEndBeforeStart = "END DATE MUST BE >= STARTING DATE";

QFont boldFont(double points)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}
} // namespace

FRMFNCDT::FRMFNCDT() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("CREATE FINANCIAL YEAR"));
    LBL1 = new QLabel(QStringLiteral("FINANCIAL YEAR STARTING DATE"), this);
    LBL1->setObjectName(QStringLiteral("LBL1"));
    LBL1->setGeometry(twips::rect(600, 435, 3135, 255));
    LBL2 = new QLabel(QStringLiteral("FINANCIAL YEAR ENDING DATE"), this);
    LBL2->setObjectName(QStringLiteral("LBL2"));
    LBL2->setGeometry(twips::rect(480, 1440, 2895, 255));
    for (QLabel* l : {LBL1, LBL2}) {
        l->setFont(boldFont(8.25));
        l->setAutoFillBackground(true);
    }
    txtdt1 = new DateBox(this);
    txtdt1->setObjectName(QStringLiteral("txtdt1"));
    txtdt1->setGeometry(twips::rect(4080, 360, 1575, 405));
    TXTDT2 = new DateBox(this);
    TXTDT2->setObjectName(QStringLiteral("TXTDT2"));
    TXTDT2->setGeometry(twips::rect(4080, 1320, 1575, 405));
    for (DateBox* b : {txtdt1, TXTDT2})
        b->setFont(boldFont(9.75));
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips::rect(4200, 2160, 1095, 375));
    setTabOrder(txtdt1, TXTDT2);
    setTabOrder(TXTDT2, Command1);

    // Enter only: no focus colours, no Up, no Esc.
    m_chain = new FieldChain(this, {txtdt1, TXTDT2, Command1}, {true, false, false, {}});
    m_chain->setEnterCheck(txtdt1, [this] { return txtdt1Enter(); });
    m_chain->setEnterCheck(TXTDT2, [this] { return TXTDT2Enter(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void FRMFNCDT::Form_Load()
{
    txtdt1->setText(QLatin1String(DateBox::Empty));
    // The program-wide YearCode is the working year's; only selection changes it.
    m_sourceCode = years::highestCode(db::data()).valueOr(app().YearCode);
    txtdt1->setFocus();
}

void FRMFNCDT::Form_Activate()
{
    const QColor back(255, 200, 75);
    setBackColor(back);
    for (QLabel* l : {LBL1, LBL2}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::WindowText, QColor(100, 100, 255));
        l->setPalette(p);
    }
    setTwipsGeometry(600, 600, 6000, 3300);
}

bool FRMFNCDT::txtdt1Enter() { return datecheck::enterCheck(txtdt1, false); }

bool FRMFNCDT::endBeforeStart() const
{
    const QDate start = numtext::fromBoxText(txtdt1->Text());
    return !start.isValid() || numtext::fromBoxText(TXTDT2->Text()) < start;
}

bool FRMFNCDT::TXTDT2Enter()
{
    if (!datecheck::enterCheck(TXTDT2, false))
        return false;
    if (endBeforeStart()) {
        MessageBox::show(QLatin1String(kEndBeforeStart));
        TXTDT2->setFocus();
        return false;
    }
    return true;
}

void FRMFNCDT::Command1_Click()
{
    const QString start = txtdt1->Text();
    const QString end = TXTDT2->Text();
    if (!numtext::fromBoxText(start).isValid() || !numtext::fromBoxText(end).isValid()) {
        MessageBox::show(QStringLiteral("DATE IS NOT CORRECT"));
        return;
    }
    // A year that ends before it starts is refused here too, not only on Enter.
    if (endBeforeStart()) {
        MessageBox::show(QLatin1String(kEndBeforeStart));
        TXTDT2->setFocus();
        return;
    }
    db::Tx tx(db::data());
    const Result<int> made = tx.ok() ? years::createNextYear(tx, m_sourceCode, {start, end, app().CompName})
                                     : Result<int>(tx.status().prefixed(QStringLiteral("the database could not be opened: ")));
    const Status stored = made.ok() ? tx.commit().prefixed(QStringLiteral("the new year could not be stored: ")) : made.status();
    if (!stored.ok()) {
        MessageBox::show(QStringLiteral("FINANCIAL YEAR NOT CREATED: ") + stored.error(), MessageBox::OkOnly,
                         MessageBox::Critical);
        return;
    }
    // The next year made on this screen follows the one just made.
    m_sourceCode = *made;
    MessageBox::show(QStringLiteral("FINIANCIAL YEAR CREATED SUCCESSFULLY"));
}
