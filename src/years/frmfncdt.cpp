#include "years/frmfncdt.h"

#include "common/form/keys/formworking.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "years/year_store.h"

#include <QLabel>

namespace {

PeriodDialog::Config dialogConfig()
{
    PeriodDialog::Config c;
    c.caption = QStringLiteral("CREATE FINANCIAL YEAR");
    c.kind = Form::Kind::MdiChild;
    // The colours come with each activation.
    c.back = QColor();
    c.from = {"LBL1", QStringLiteral("FINANCIAL YEAR STARTING DATE"), {600, 435, 3135, 255}, "txtdt1",
              {4080, 360, 1575, 405}};
    c.to = {{"LBL2", QStringLiteral("FINANCIAL YEAR ENDING DATE"), {480, 1440, 2895, 255}, "TXTDT2",
             {4080, 1320, 1575, 405}}};
    c.ok = {4200, 2160, 1095, 375};
    c.lightLabels = false;
    c.boxFont = controls::sansSerif(9.75, true);
    c.start = PeriodDialog::Start::EmptyStart;
    // A year's dates may lie anywhere, but it cannot end before it starts. Enter only:
    // no Esc.
    c.yearCheck = false;
    c.endNotBeforeStart = true;
    return c;
}

} // namespace

FRMFNCDT::FRMFNCDT() : PeriodDialog(Name, dialogConfig()), LBL1(fromLabel()), LBL2(toLabel())
{
    for (QLabel* l : {LBL1, LBL2})
        l->setAutoFillBackground(true);
}

void FRMFNCDT::Form_Load()
{
    PeriodDialog::Form_Load();
    // The program-wide YearCode is the working year's; only selection changes it.
    m_sourceCode = years::highestCode(db::data()).valueOr(working(*this).YearCode);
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
        MessageBox::show(QLatin1String(EndBeforeStart));
        TXTDT2->setFocus();
        return;
    }
    const Working& a = working(*this);
    const years::NewYear year{start, end, a.CompName,
                              {a.CompAdd2, a.CompAdd3, a.CompAdd4, a.CompAdd5, a.CompAdd6, a.CompAdd7, a.CompAdd8,
                               a.CompAdd9, a.CompAdd10}};
    const db::StepLeads leads{QStringLiteral("THE DATABASE COULD NOT BE OPENED: "), QString(),
                              QStringLiteral("THE NEW YEAR COULD NOT BE STORED: "), false};
    const Result<int> made = db::ownUnit(db::data(), leads, [&](db::Tx& tx) {
        return years::createNextYear(tx, m_sourceCode, year, a.UserName);
    });
    const Status& stored = made.status();
    if (!stored.ok()) {
        MessageBox::show(QStringLiteral("FINANCIAL YEAR NOT CREATED: ") + stored.error(), MessageBox::OkOnly,
                         MessageBox::Critical);
        // A year not made is typed again, or tried again, from its start.
        txtdt1->setFocus();
        return;
    }
    MessageBox::show(QStringLiteral("FINIANCIAL YEAR CREATED SUCCESSFULLY"));
    // The year is made: the screen closes, and the keyboard goes back to the window behind.
    Unload();
}
