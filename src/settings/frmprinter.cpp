/*
 * Lets the clerk choose a report printer and a bill printer, and keeps both names in the settings
 * table and the program-wide settings. Loading lists the printers and fills the two boxes from the
 * settings row; Enter in the list copies the current name into the box the radio buttons point at;
 * SAVE stores both boxes together. The outcome of the load is kept in m_read, which SAVE asks
 * before it writes.
 */
#include "settings/frmprinter.h"

#include "common/firm/appstate.h"
#include "common/grid/cellreader.h"
#include "db/database.h"
#include "db/tx.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "platform/print/printerlist.h"
#include "settings/settings_store.h"
#include "settings/settingswidgets.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace sw = settingswidgets;

namespace {

// The order matters: Form_Load pairs index 0 with TXT_KOT and index 1 with TXT_BILL.
const QStringList kColumns = {QStringLiteral("D_KOT_PRINTER"), QStringLiteral("D_BILL_PRINTER")};

// An absent printer name is held as a single blank.
QString nameOrBlank(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

// Captions of this screen: the window's colour, bold 8.25-point MS Sans Serif, text in
// the inactive-border colour.
void captionStyle(QWidget* w)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    w->setFont(f);
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(192, 192, 192));
    w->setPalette(p);
}

} // namespace

FRMPRINTER::FRMPRINTER() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    // Esc does nothing on the printer settings: their close box and Ctrl+F4 leave.
    escapeDoesNothing();
    setWindowTitle(QStringLiteral("PRINTER "));
    setBackColor(sw::FormBlue);
    // Comes before the connections, which need the button and the list it creates.
    buildControls();
    connect(Command1, &QPushButton::clicked, this, &FRMPRINTER::SAVE);
    events::onEnter(List2, [this] { pickFromList(); });
}

void FRMPRINTER::buildControls()
{
    Frame1 = new QGroupBox(QStringLiteral("CHOOSE"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips::rect(2880, 360, 3615, 975));
    captionStyle(Frame1);
    // Follows captionStyle, which would otherwise turn the title grey again; its font is kept.
    QPalette white = Frame1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Frame1->setPalette(white);
    // Sharing Frame1 as parent makes the two buttons exclusive, so pickFromList need test only
    // Option1.
    Option1 = new QRadioButton(QStringLiteral("REPORT"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setGeometry(twips::rect(300, 360, 1215, 375));
    Option2 = new QRadioButton(QStringLiteral("BILL"), Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(twips::rect(1800, 360, 1215, 375));
    captionStyle(Option1);
    captionStyle(Option2);

    captionStyle(sw::label(this, QStringLiteral("REPORT PRINTER"), 480, 1800, 1695, 495));
    TXT_KOT = sw::box(this, QStringLiteral("TXT_KOT"), 2760, 1680, 3735, 615);
    cellreader::marksText(TXT_KOT, cellreader::Plain::Choice);
    captionStyle(sw::label(this, QStringLiteral("BILL PRINTER"), 480, 2400, 1695, 615));
    TXT_BILL = sw::box(this, QStringLiteral("TXT_BILL"), 2760, 2400, 3735, 615);
    cellreader::marksText(TXT_BILL, cellreader::Plain::Choice);

    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setGeometry(twips::rect(2760, 3120, 3735, 2160));
    QFont listFont(QStringLiteral("MS Sans Serif"));
    listFont.setPointSize(12);
    List2->setFont(listFont);
    events::setBackColor(List2, QColor(255, 192, 255));

    Command1 = sw::button(this, QStringLiteral("Command1"), QStringLiteral("SAVE"), 3720, 5520, 1215, 495);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twips::rect(7800, 2040, 2775, 1620));
    List1->hide();
}

void FRMPRINTER::Form_Load()
{
    List1->hide();
    printers().refresh();
    List2->addItems(printers().deviceNames());
    // A current row lets Enter pick at once, without an arrow key first.
    if (List2->count() > 0)
        List2->setCurrentRow(0);
    const auto read = settingsstore::readSettingsRow(db::employee());
    // took() stands first so that a failed read is recorded too. Without a row the boxes and the
    // settings in use stay as they are.
    if (m_read.took(read.status()) && *read) {
        const QSqlRecord& row = **read;
        QLineEdit* boxes[] = {TXT_KOT, TXT_BILL};
        // A copy of all the settings, so that handing it back changes only the two printer names.
        RptSettings rpt = app().Rpt;
        for (int i = 0; i < 2; ++i) {
            const QVariant v = row.value(kColumns[i]);
            // A NULL column shows as an empty box but is held as " " in the settings; a stored " "
            // shows as that blank.
            const QString text = v.isNull() ? QString() : v.toString();
            boxes[i]->setText(text);
            rpt.set(kColumns[i], nameOrBlank(text));
        }
        app().takeSettings(rpt);
    }
    Option1->setChecked(true);
}

void FRMPRINTER::Form_Activate() { setTwipsGeometry(600, 600, 7000, 7000); }

void FRMPRINTER::pickFromList()
{
    // With no printer installed there is no entry: the chosen box is emptied.
    const QListWidgetItem* item = List2->currentItem();
    const QString name = item ? item->text() : QString();
    // The pick reaches printers() at once, while the settings wait for SAVE.
    SelectPrinter(name);
    (Option1->isChecked() ? TXT_KOT : TXT_BILL)->setText(name);
}

void FRMPRINTER::SelectPrinter(const QString& name) { printers().selectPrinter(name); }

void FRMPRINTER::SAVE()
{
    if (!m_read.allowsSave())
        return;
    // Copied now, not at load, so settings changed while this screen was open are carried along.
    RptSettings rpt = app().Rpt;
    // Only an empty box becomes " "; other text is passed on untrimmed.
    rpt.D_KOT_PRINTER = nameOrBlank(TXT_KOT->text());
    rpt.D_BILL_PRINTER = nameOrBlank(TXT_BILL->text());
    // The printers saved are the ones in use; a save that fails changes neither.
    const Status saved = db::ownUnit(db::employee(), {}, [&](db::Tx& tx) {
        const Status s = settingsstore::writeSettings(tx, rpt, kColumns);
        // Captured by value, so the hand-over after the commit uses exactly the names that were
        // written.
        if (s.ok())
            tx.afterCommit([rpt] { app().takeSettings(rpt); });
        return s;
    });
    if (saved.ok())
        MessageBox::show(QStringLiteral("PRINTER SETUP UPDATED"));
    else
        MessageBox::show(QStringLiteral("PRINTER SETUP NOT UPDATED: ") + saved.error());
}
