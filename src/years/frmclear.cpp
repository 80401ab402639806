/*
 * Builds the form with a year code box and three tick boxes, and on the button's click empties the
 * matching tables of that year. The click goes through fixed steps: read the code, check the
 * user's right, turn the ticks into groups, look the year up, ask, then clear. Each step before
 * the clearing can end the click, and no table is touched until the question is confirmed. The
 * question and the clearing both take their tables from years::clearedTables, so the names shown
 * are those of the tables emptied.
 */
#include "years/frmclear.h"

#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "db/tx.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "years/year_store.h"
#include "users/rights.h"

#include <QCheckBox>
#include <cmath>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString YearCodeBox = QStringLiteral("YEAR CODE");

// The parent owns the box, and the top is relative to that parent. The caption is more than
// display: ticked() puts it into the question.
QCheckBox* check(QWidget* parent, const char* name, const char* caption, double top)
{
    auto* c = new QCheckBox(QLatin1String(caption), parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(twips::rect(480, top, 2775, 375));
    QPalette p = c->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
    c->setPalette(p);
    return c;
}

// The captions of the ticked groups, as the question names what goes.
QStringList ticked(std::initializer_list<const QCheckBox*> checks)
{
    // Keeps the order of the list passed in: the first and third boxes ticked read "ACCOUNT, ALL
    // TRANSACTION" once joined.
    QStringList out;
    for (const QCheckBox* c : checks)
        if (c->isChecked())
            out << c->text();
    return out;
}

} // namespace

FRMCLEAR::FRMCLEAR() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("CLEAR DATA"));
    setBackColor(QColor(128, 128, 255));
    TEXTB = new QLineEdit(this);
    TEXTB->setObjectName(QStringLiteral("TEXTB"));
    TEXTB->setGeometry(twips::rect(2400, 120, 1215, 495));
    Frame1 = new QGroupBox(QStringLiteral("OPTION"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips::rect(840, 720, 3975, 2895));
    Check1 = check(Frame1, "Check1", "ACCOUNT", 480);
    Check2 = check(Frame1, "Check2", "PRODUCT", 960);
    Check3 = check(Frame1, "Check3", "ALL TRANSACTION", 1440);
    Command1 = new QPushButton(QStringLiteral("CLEAR DATA"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips::rect(480, 1920, 2055, 495));
    // TEXTB is created first, so Qt's own order would start Tab there. These calls put it after
    // the button, to go with the focus that starts on Check1.
    setTabOrder(Check1, Check2);
    setTabOrder(Check2, Check3);
    setTabOrder(Check3, Command1);
    setTabOrder(Command1, TEXTB);
    Check1->setFocus();
    // The year code is read whole or refused at Enter, naming the text: a slip ("3A",
    // "3.5") never clears the year some other reading of it names.
    cellreader::readsNumber(TEXTB, YearCodeBox, cellreader::Typed::Count);
    // Enter runs the same yearCode() as the click, so both refuse a code alike; the condition is
    // true when the code is refused.
    events::onEnterIf(TEXTB, [this] { return !yearCode(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void FRMCLEAR::Form_Activate() { setTwipsGeometry(1, 1, 6000, 6000); }

std::optional<int16_t> FRMCLEAR::yearCode()
{
    // When readBox gives no number, the method ends here without the message below.
    const std::optional<double> typed = cellreader::readBox(TEXTB);
    if (!typed)
        return std::nullopt;
    // The whole-number test comes first: 3.5 differs from its floor, 3, and never reaches toInt16.
    // A whole number for which toInt16 gives nothing is refused in the same way.
    const std::optional<int16_t> code =
        *typed == std::floor(*typed) ? numtext::toInt16(*typed) : std::optional<int16_t>();
    if (!code) {
        MessageBox::show(QStringLiteral("%1 \"%2\" IS NO YEAR'S CODE: TYPE THE CODE, A WHOLE NUMBER. DATA NOT CLEARED")
                             .arg(YearCodeBox, cellreader::boxReading(TEXTB).typed.trimmed()),
                         MessageBox::OkOnly, MessageBox::Critical);
        TEXTB->setFocus(Qt::OtherFocusReason);
        // With the refused text selected, the next key typed replaces it.
        TEXTB->selectAll();
    }
    return code;
}

void FRMCLEAR::Command1_Click()
{
    // The working year stays as it is: clearing another year does not switch to it.
    const std::optional<int16_t> code = yearCode();
    if (!code)
        return;
    // Only a user who may clear data is asked at all.
    if (const Status may = rights::check(working(*this).UserName, rights::Step::ClearData); !may) {
        MessageBox::show(may.error(), MessageBox::OkOnly, MessageBox::Critical);
        return;
    }
    // The groups are filled by position, so the order of the boxes here decides which tables go.
    const years::ClearGroups groups{Check1->isChecked(), Check2->isChecked(), Check3->isChecked()};
    // Each group adds at least one table, so an empty list means that no box is ticked.
    if (years::clearedTables(groups).isEmpty()) {
        MessageBox::show(QStringLiteral("NOTHING CLEARED: NO OPTION IS TICKED"));
        return;
    }
    // A slip in the year code empties another year: the question names the year and
    // what goes, and Enter alone answers No. A code that names no year is refused first.
    const auto year = years::readYear(db::employee(), *code);
    // A failed read and a year that is not there are two cases: only a successful read without a
    // value gets the noSuchYear text. The value is looked at only after ok().
    if (!year.ok() || !year->has_value()) {
        MessageBox::show(year.ok() ? years::noSuchYear(*code) : QStringLiteral("DATA NOT CLEARED: ") + year.error(),
                         MessageBox::OkOnly, MessageBox::Critical);
        return;
    }
    const QString label = (*year)->REMARKS.value_or(QString());
    QStringList tables;
    // The code goes in front of the base name: year 3 and ACCOUNT give "3ACCOUNT". These names
    // serve the question only; clearYear builds its own table references.
    for (const QString& base : years::clearedTables(groups))
        tables << QString::number(*code) + base;
    const QStringList what = ticked({Check1, Check2, Check3});
    // All four texts go into one arg() call, so a "%1" inside a year's label stays as it is and is
    // not filled in by a later text.
    const QString question =
        QStringLiteral("CLEAR %1 OF FINANCIAL YEAR %2%3? THE TABLES %4 ARE EMPTIED AND CANNOT BE GOT BACK.")
            .arg(what.join(QStringLiteral(", ")), QString::number(*code),
                 label.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(label.trimmed()),
                 tables.join(QStringLiteral(", ")));
    if (!MessageBox::confirm(question))
        return;
    const db::StepLeads leads{QStringLiteral("the database could not be opened: "), QString(),
                              QStringLiteral("the clearing could not be stored: "), false};
    // clearYear checks the right and the year again inside this unit, so the clearing does not
    // rest on what was read before the question stood open.
    const Status stored = db::ownUnit(db::employee(), leads, [&](db::Tx& tx) {
        return years::clearYear(tx, *code, groups, working(*this).UserName);
    });
    // A success with zero rows has a message of its own below. The count takes in both the rows
    // removed and the bill numbers set back to 0.
    const Status& cleared = stored;
    if (!stored.ok())
        MessageBox::show(QStringLiteral("DATA NOT CLEARED: ") + stored.error(), MessageBox::OkOnly, MessageBox::Critical);
    else if (cleared.rows() == 0)
        MessageBox::show(QStringLiteral("NOTHING CLEARED: THE TABLES HOLD NO DATA"));
    else
        MessageBox::show(QStringLiteral("DATA IS CLEARED"));
}
