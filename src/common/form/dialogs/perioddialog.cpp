#include "common/form/dialogs/perioddialog.h"

#include "common/firm/appstate.h"
#include "common/form/keys/controls.h"
#include "common/form/checks/datecheck.h"
#include "common/form/keys/fieldchain.h"
#include "common/form/keys/formworking.h"
#include "core/numtext.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

PeriodDialog::PeriodDialog(const char* name, Config config)
    : Form(QString::fromLatin1(name), config.kind), m_config(std::move(config))
{
    const Config& c = m_config;
    setWindowTitle(c.caption);
    if (c.back.isValid())
        setBackColor(c.back);
    if (!c.size.isEmpty())
        setTwipsSize(c.size.width(), c.size.height());
    const QColor labelColour = c.lightLabels ? palette().color(QPalette::Light) : QColor();
    auto makeField = [&](const DateField& f, QLabel** label) {
        *label = controls::label(this, f.labelName, f.caption, f.label, c.labelFont, labelColour);
        return controls::dateBox(this, f.boxName, f.box, c.boxFont);
    };
    txtdt1 = makeField(c.from, &m_fromLabel);
    TXTDT2 = c.to ? makeField(*c.to, &m_toLabel) : nullptr;
    Command1 = controls::button(this, "Command1", QStringLiteral("OK"), c.ok);

    QList<QWidget*> chain{txtdt1};
    if (TXTDT2)
        chain << TXTDT2;
    chain << Command1;
    if (c.okFirst)
        setTabOrder(Command1, txtdt1);
    else
        for (int i = 0; i + 1 < chain.size(); ++i)
            setTabOrder(chain[i], chain[i + 1]);

    FieldChain::Options keys;
    keys.colours = false;
    if (c.escapeLeaves)
        keys.escape = [this] { escape(); };
    m_keys = new FieldChain(this, chain, keys);
    m_keys->setEnterCheck(txtdt1, [this] { return datecheck::enterCheck(txtdt1, m_config.yearCheck); });
    if (TXTDT2)
        m_keys->setEnterCheck(TXTDT2, [this] { return endEnter(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

QDate PeriodDialog::startDefault() const
{
    // The switch is compared exactly: "y" means no.
    if (app().Rpt.D_FY_DT == QLatin1String("Y"))
        return working(*this).YearStart;
    return QDate::currentDate();
}

std::pair<QString, QString> PeriodDialog::boxTexts(const QString& dialogName)
{
    auto* dialog = dynamic_cast<PeriodDialog*>(forms().get(dialogName));
    if (!dialog)
        return {};
    return {dialog->txtdt1->Text(), dialog->TXTDT2 ? dialog->TXTDT2->Text() : QString()};
}

void PeriodDialog::Form_Load()
{
    switch (m_config.start) {
    case Start::Defaults:
        txtdt1->clearBox();
        TXTDT2->clearBox();
        txtdt1->setDate(startDefault());
        TXTDT2->setDate(QDate::currentDate());
        break;
    case Start::Today:
        txtdt1->clearBox();
        txtdt1->setDate(QDate::currentDate());
        break;
    case Start::EmptyStart:
        txtdt1->setText(QLatin1String(DateBox::Empty));
        break;
    }
    focusFirst();
}

void PeriodDialog::focusFirst()
{
    if (m_config.okFirst)
        Command1->setFocus();
    else
        txtdt1->setFocus();
}

void PeriodDialog::Form_Shown()
{
    m_tag = handOver().caller;
    // The dialog stays loaded while its report is open: opened again from the menu it
    // starts on its first box as a fresh load does, not where OK left the keyboard.
    focusFirst();
}

void PeriodDialog::Form_Activate()
{
    if (!m_config.place)
        return;
    const QRectF& p = *m_config.place;
    if (p.isEmpty())
        setTwipsPos(p.x(), p.y());
    else
        setTwipsGeometry(p.x(), p.y(), p.width(), p.height());
}

bool PeriodDialog::endBeforeStart() const
{
    const QDate start = numtext::fromBoxText(txtdt1->Text());
    return !start.isValid() || numtext::fromBoxText(TXTDT2->Text()) < start;
}

bool PeriodDialog::endEnter()
{
    if (!datecheck::enterCheck(TXTDT2, m_config.yearCheck))
        return false;
    if (m_config.endNotBeforeStart && endBeforeStart()) {
        MessageBox::show(QLatin1String(EndBeforeStart));
        TXTDT2->setFocus();
        return false;
    }
    return true;
}

void PeriodDialog::escape()
{
    // The dialog holds no connection; the flag is only cleared.
    Unload();
}

bool PeriodDialog::datesFilled()
{
    if (txtdt1->isEmptyBox()) {
        MessageBox::show(QStringLiteral("STARTING DATE IS EMPTY"));
        txtdt1->setFocus();
        return false;
    }
    if (TXTDT2 && TXTDT2->isEmptyBox()) {
        MessageBox::show(m_config.endEmpty);
        TXTDT2->setFocus();
        return false;
    }
    return true;
}

void PeriodDialog::Command1_Click()
{
    if (!m_config.endEmpty.isEmpty() && !datesFilled())
        return;
    // OK by a click or Space takes the dates only as Enter would have taken them: the
    // boxes name real dates from here on, read as the check read them.
    if (!datecheck::enterCheck(txtdt1, m_config.yearCheck) || (TXTDT2 && !endEnter()))
        return;
    const CallerTag tag = m_tag;
    accepted(tag);
    HandOver handed = targetHandOver(tag);
    switch (m_config.keep) {
    case Keep::Nothing: break;
    case Keep::Period:
        handed.from = numtext::fromBoxText(txtdt1->Text());
        handed.to = numtext::fromBoxText(TXTDT2->Text());
        break;
    case Keep::End: handed.to = numtext::fromBoxText((TXTDT2 ? TXTDT2 : txtdt1)->Text()); break;
    }
    const QString target = m_config.target ? m_config.target(tag) : QString();
    if (target.isEmpty())
        return;
    // Its work done, the dialog goes from the screen; it stays loaded, unseen, while its
    // report is open (a report may read the dates again) and closes with it, so dialogs
    // do not pile up behind reports. A report that did not open leaves it in sight.
    if (Form* report = forms().show(target, handed); report && report != this && forms().isLoaded(target)) {
        if (QMdiSubWindow* sub = subWindow())
            sub->hide();
        else
            hide();
        connect(report, &QObject::destroyed, this, [this] { Unload(); });
    }
}
