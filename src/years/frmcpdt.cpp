#include "years/frmcpdt.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/fieldchain.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "db/database.h"
#include "db/tx.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "years/desktoplines.h"
#include "years/year_store.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>

namespace {

const QColor kFocus(255, 100, 100);
const QColor kBack(128, 128, 255);

struct Row
{
    QLineEdit* FRMCPDT::*box;
    const char* name;
    const char* label; // nullptr: no label
    int top;
    int width;
};

const Row kRows[] = {
    {&FRMCPDT::TXT_COMP, "TXT_COMP", "COMPANY NAME", 480, 5175},
    {&FRMCPDT::TXTAD1, "TXTAD1", "FINANCIAL YEAR", 960, 5175},
    {&FRMCPDT::TXTAD2, "TXTAD2", "Address", 1440, 5175},
    {&FRMCPDT::TXTAD3, "TXTAD3", nullptr, 1920, 5175},
    {&FRMCPDT::TXTAD4, "TXTAD4", nullptr, 2400, 5175},
    {&FRMCPDT::TXTMOBILE, "TXTMOBILE", "Mobile No", 2880, 3735},
    {&FRMCPDT::TXTEMAIL, "TXTEMAIL", "E-Mail", 3360, 5175},
    {&FRMCPDT::TXTIT, "TXTIT", "IT PAN", 3850, 3735},
    {&FRMCPDT::TXTLST, "TXTLST", "GSTIN NO", 4350, 3735},
    {&FRMCPDT::TXTCST, "TXTCST", "BANK DETAILS", 4850, 3735},
    {&FRMCPDT::TXTTIN, "TXTTIN", "TIN NO", 5350, 3735},
    {&FRMCPDT::TXT_LOGO, "TXT_LOGO", "LOGO FILE", 5850, 5175},
    {&FRMCPDT::TXT_INV_SER, "TXT_INV_SER", "INVOICE SERIES", 6360, 2415},
};


} // namespace

FRMCPDT::FRMCPDT() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("COMPANY DETAILS"));
    setBackColor(kBack);
    buildBoxes();
    wireEntry();
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

QList<QLineEdit*> FRMCPDT::boxes() const
{
    QList<QLineEdit*> out;
    for (const Row& r : kRows)
        out << this->*r.box;
    return out;
}

void FRMCPDT::buildBoxes()
{
    Frame2 = new QGroupBox(QStringLiteral("Address Info"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twips::rect(360, 240, 9135, 6975));
    QPalette fp = Frame2->palette();
    fp.setColor(QPalette::Window, kBack);
    fp.setColor(QPalette::WindowText, QColor(128, 0, 0));
    Frame2->setPalette(fp);
    QFont labelFont(QStringLiteral("MS Sans Serif"));
    labelFont.setPointSizeF(9.75);
    labelFont.setBold(true);
    for (const Row& r : kRows) {
        auto* box = new QLineEdit(Frame2);
        box->setObjectName(QLatin1String(r.name));
        box->setGeometry(twips::rect(2400, r.top, r.width, 300));
        cellreader::marksText(box, cellreader::Plain::Text);
        this->*r.box = box;
        if (!r.label)
            continue;
        auto* label = new QLabel(QLatin1String(r.label), Frame2);
        label->setGeometry(twips::rect(240, r.top, 2100, 300));
        label->setFont(labelFont);
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, lp.color(QPalette::ToolTipText));
        label->setPalette(lp);
    }
    Command1 = new QPushButton(QStringLiteral("SAVE"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips::rect(4320, 7440, 975, 495));
    // Tab meets the SAVE button before the logo and the invoice series.
    const QList<QWidget*> tabs{TXT_COMP, TXTAD1,  TXTAD2, TXTAD3, TXTAD4,   TXTMOBILE,  TXTEMAIL,
                               TXTIT,    TXTLST,  TXTCST, TXTTIN, Command1, TXT_LOGO, TXT_INV_SER};
    for (int i = 0; i + 1 < tabs.size(); ++i)
        setTabOrder(tabs[i], tabs[i + 1]);
}

void FRMCPDT::wireEntry()
{
    QList<QWidget*> chain;
    for (QLineEdit* b : boxes())
        chain << b;
    chain << Command1;
    // Enter, and Esc to leave: colours and Up differ per box below.
    m_chain = new FieldChain(this, chain, {true, false, false, [this] {
                                               if (mayQuit())
                                                   Unload();
                                           }});
    setQuitQuestion([this] { return mayQuit(); });
    m_chain->setEnterCheck(TXT_COMP, [this] { return blankOnEnter(TXT_COMP, years::CompanyNameBlank); });
    // The year's label is no line of the address: Enter from the name goes on to the
    // address, so what the clerk types next never renames the year. The label is reached
    // by Up from the address, by Tab or by a click.
    m_chain->setEnterAction(TXT_COMP, [this] { TXTAD2->setFocus(Qt::TabFocusReason); });
    m_chain->setEnterCheck(TXTAD1, [this] { return blankOnEnter(TXTAD1, years::YearLabelBlank); });
    // The address has three lines: a fourth typed on would land in the mobile number and
    // push every detail below one box down (the PAN printed as the GSTIN). Enter in the
    // mobile box takes a phone number only, and says where the address ends.
    m_chain->setEnterCheck(TXTMOBILE, [this] { return mobileIsAPhone(); });
    events::onLostFocusCheck(TXT_COMP, [this] {
        return QApplication::focusWidget() == TXTAD2 ? blankOnLeave(TXT_COMP, TXTAD2, years::CompanyNameBlank)
                                                     : blankOnLeave(TXT_COMP, TXTAD1, years::CompanyNameBlank);
    });
    events::onLostFocusCheck(TXTAD1, [this] { return blankOnLeave(TXTAD1, TXTAD2, years::YearLabelBlank); });

    const QList<QLineEdit*> all = boxes();
    for (QLineEdit* b : all)
        if (b != TXT_LOGO)
            events::focusColours(b, kFocus, Qt::white);
    // From the year label to the TIN any change of text, typed or loaded, turns white.
    for (int i = 1; i <= 10; ++i) {
        QLineEdit* b = all[i];
        connect(b, &QLineEdit::textChanged, this, [b] { events::setBackColor(b, Qt::white); });
    }
    for (QLineEdit* b : all)
        b->installEventFilter(this);
}

bool FRMCPDT::eventFilter(QObject* watched, QEvent* event)
{
    // Up acts when the key is released, once however long it was held, and only from
    // the first address line to the TIN; its press moves nothing anywhere.
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease)
        return Form::eventFilter(watched, event);
    auto* ke = static_cast<QKeyEvent*>(event);
    if (ke->key() != Qt::Key_Up)
        return Form::eventFilter(watched, event);
    const QList<QLineEdit*> all = boxes();
    const int i = all.indexOf(static_cast<QLineEdit*>(watched));
    if (!press && !ke->isAutoRepeat() && i >= 2 && i <= 10)
        all[i - 1]->setFocus(Qt::BacktabFocusReason);
    return true;
}

bool FRMCPDT::mobileIsAPhone()
{
    static const QRegularExpression phone(QStringLiteral("^[0-9 +()/,-]*$"));
    const QString mobile = cellreader::readText(TXTMOBILE);
    if (phone.match(mobile).hasMatch())
        return true;
    MessageBox::show(QStringLiteral("MOBILE NO \"%1\" IS NOT A PHONE NUMBER: THE ADDRESS TAKES THREE LINES, "
                                    "THE BOXES ABOVE")
                         .arg(mobile.trimmed()),
                     MessageBox::OkOnly, MessageBox::Exclamation);
    TXTMOBILE->setFocus(Qt::OtherFocusReason);
    return false;
}

bool FRMCPDT::blankOnEnter(QLineEdit* box, const QString& message)
{
    if (!years::isBlank(box->text()))
        return true;
    MessageBox::show(message, MessageBox::OkOnly, MessageBox::Critical);
    box->setFocus();
    return false;
}

bool FRMCPDT::blankOnLeave(QLineEdit* box, QLineEdit* next, const QString& message)
{
    // With both boxes empty, the check that brings the focus back must not set off
    // the other box's check, or the two would hand the focus back and forth. A screen
    // that is closing checks nothing.
    if (m_checking || !isVisible())
        return true;
    QScopedValueRollback<bool> guard(m_checking, true);
    if (years::isBlank(box->text())) {
        MessageBox::show(message, MessageBox::OkOnly, MessageBox::Critical);
        box->setFocus(Qt::OtherFocusReason);
        events::setBackColor(box, kFocus);
        return false;
    }
    events::setBackColor(box, Qt::white);
    if (QApplication::focusWidget() == next)
        return true;
    // A filled box sends the focus on to the next one, wherever the user went.
    next->setFocus(Qt::OtherFocusReason);
    return false;
}

void FRMCPDT::Form_Load()
{
    const auto loaded = years::loadCompany(db::data(), working(*this).YearCode);
    if (const auto& d = loaded.valueOr(std::nullopt); m_read.took(loaded.status()) && d) {
        TXT_COMP->setText(d->COMP_N);
        TXTAD1->setText(d->REMARKS);
        TXTAD2->setText(d->CADD2);
        TXTAD3->setText(d->CADD3);
        TXTAD4->setText(d->CADD4);
        TXTMOBILE->setText(d->CADD5);
        TXTEMAIL->setText(d->CADD6);
        TXTIT->setText(d->CADD7);
        TXTLST->setText(d->CADD8);
        TXTCST->setText(d->CADD9);
        TXTTIN->setText(d->CADD10);
        TXT_LOGO->setText(d->COMP_LOGO);
        TXT_INV_SER->setText(d->D_INV_SER);
    }
    // The first box has the focus when the screen opens, in the focus colour, its text
    // selected as Enter and Tab select a box's text: the first key typed replaces the
    // name a new year starts with ("YOUR HOSPITAL NAME"), never joins it.
    TXT_COMP->setFocus();
    TXT_COMP->selectAll();
    events::setBackColor(TXT_COMP, kFocus);
    m_shown = texts();
}

QStringList FRMCPDT::texts() const
{
    QStringList out;
    for (const QLineEdit* b : boxes())
        out << cellreader::readText(b);
    return out;
}

bool FRMCPDT::mayQuit() { return texts() == m_shown || MessageBox::confirm(QStringLiteral("DO WANT TO QUIT ")); }

void FRMCPDT::Form_Activate() { setTwipsGeometry(100, 600, 14500, 9500); }

void FRMCPDT::Command1_Click()
{
    // Boxes left empty by a failed read would replace the stored details.
    if (!m_read.allowsSave())
        return;
    // A box left by Tab or a click is checked here as Enter checks it: an address line
    // stored as the mobile number prints where the number belongs.
    if (!mobileIsAPhone())
        return;
    // Every box but the name and the year label is stored as a single space when empty.
    controls::blankWhenEmpty(boxes().mid(2));
    using cellreader::readText;
    const years::CompanyDetails d{readText(TXT_COMP), readText(TXTAD1),    readText(TXTAD2),   readText(TXTAD3),
                                  readText(TXTAD4),   readText(TXTMOBILE), readText(TXTEMAIL), readText(TXTIT),
                                  readText(TXTLST),   readText(TXTCST),    readText(TXTTIN),   readText(TXT_LOGO),
                                  readText(TXT_INV_SER)};
    // The record of the year in force at the click, whichever year the screen loaded.
    const int code = working(*this).YearCode;
    const db::StepLeads leads{QStringLiteral("the database could not be opened: "), QString(), QString(), false};
    const Status saved = db::ownUnit(db::data(), leads, [&](db::Tx& tx) { return years::saveCompany(tx, code, d); });
    const Status& stored = saved;
    // A name or year label left empty, whichever way SAVE was pressed (a click runs the
    // box's own check first; a screen reader's press does not): refused in the same
    // words, the keyboard back in the box.
    if (stored.isRefusal() && (stored.reason() == years::RefusedNameBlank || stored.reason() == years::RefusedYearLabelBlank)) {
        QLineEdit* box = stored.reason() == years::RefusedNameBlank ? TXT_COMP : TXTAD1;
        MessageBox::show(stored.error(), MessageBox::OkOnly, MessageBox::Critical);
        QScopedValueRollback<bool> guard(m_checking, true);
        box->setFocus(Qt::OtherFocusReason);
        events::setBackColor(box, kFocus);
        return;
    }
    if (!stored.ok()) {
        MessageBox::show(QStringLiteral("DATA NOT SAVED: ") + stored.error(), MessageBox::OkOnly, MessageBox::Critical);
        return;
    }
    if (saved.rows() == 0) {
        MessageBox::show(QStringLiteral("NOTHING SAVED: FINANCIAL YEAR %1 HAS NO RECORD").arg(code),
                         MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    // The year in force is read again as it now stands, so the company follows at once.
    const Status reread = years::selectYear(db::data(), code, years::Incomplete::Taken);
    // Every open screen prints the company as it now stands.
    formworking::tellOpenForms();
    const Working& a = working(*this);
    years::showOnDesktop(a.CompName, a.CompAdd2, a.YearLabel);
    m_shown = texts();
    MessageBox::show(QStringLiteral("Data saved successfully"));
    if (!reread.ok())
        MessageBox::show(QStringLiteral("THE SAVED DETAILS ARE NOT IN FORCE YET: ") + reread.error(), MessageBox::OkOnly,
                         MessageBox::Critical);
}
