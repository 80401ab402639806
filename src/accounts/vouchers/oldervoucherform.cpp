/*
 * Turns the general voucher screen into the older one and puts two checks in front of its save.
 * The constructor only retitles, hides and places widgets that the base class has already made.
 * The hooks are the base's own with the question before a save replaced, so loading and storing
 * stay as they are there. That question first looks at the amounts as they would be stored and
 * then at the date.
 */
#include "accounts/vouchers/oldervoucherform.h"

#include "accounts/vouchers/oldervoucher_rules.h"
#include "common/form/keys/formworking.h"
#include "common/grid/entrygrid.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidgetItem>

#include <utility>

OlderVoucherForm::OlderVoucherForm(const char* name, const accounts::VoucherKind& kind, const QColor& back)
    : VoucherForm(name, kind, {back, 15000, 13935, {500, 4000, 1300, 1300, 0, 6000, 0}}, Form::Kind::TopLevel)
{
    Label1->setText(QStringLiteral("VOUCHER NO"));
    // No reference column: the short narration, then the account's group untitled. The
    // hidden reference cells keep a stored line's reference with its line.
    MF2->setColumnHidden(REFERENCE, true);
    // horizontalHeaderItem gives null for a column without a header item, so the base constructor
    // must have titled both columns by now.
    MF2->horizontalHeaderItem(NARRATION)->setText(QStringLiteral("SHORT NARRATION"));
    MF2->horizontalHeaderItem(CLEARING)->setText(QString());
    MF3->hide();
    const QList<std::pair<QWidget*, QRect>> places{
        {Label1, twips::rect(0, 0, 1335, 255)},         {TXTKOT, twips::rect(1440, 0, 972, 372)},
        {Label2, twips::rect(3840, 0, 615, 375)},       {txtdt, twips::rect(4680, 0, 1575, 405)},
        {MF2, twips::rect(120, 1320, 13935, 3975)},     {List1, twips::rect(8640, 1320, 2415, 3570)},
        {LBLDRTOT, twips::rect(5200, 5400, 1335, 255)}, {LBLCRTOT, twips::rect(6500, 5400, 1335, 255)},
        {Command1, twips::rect(1440, 6120, 975, 495)},  {Command3, twips::rect(2520, 6120, 855, 495)},
        {Command7, twips::rect(3480, 6120, 975, 495)},  {Command8, twips::rect(4560, 6120, 975, 495)},
        {Command9, twips::rect(5640, 6120, 975, 495)}};
    for (const auto& [widget, place] : places)
        widget->setGeometry(place);
    // A character typed while SAVE has the focus shows its code and saves nothing.
    events::onKeyPress(Command1, [](QKeyEvent* e) {
        // Space types a character too, but it is also the key that presses a focused button, so it
        // passes through with the keys that type nothing.
        if (!events::typesText(e) || e->key() == Qt::Key_Space)
            return false;
        MessageBox::show(QString::number(e->text().at(0).unicode()));
        return true;
    });
}

DocumentScreen<accounts::Voucher>::Hooks OlderVoucherForm::olderHooks()
{
    DocumentScreen<accounts::Voucher>::Hooks h = voucherHooks();
    h.maySave = [this] { return maySave(); };
    return h;
}

void OlderVoucherForm::proposeNew()
{
    CLEAR_FIELDS();
    BILLGEON();
}

bool OlderVoucherForm::maySave()
{
    const accounts::VoucherSheet v = sheet();
    // Amounts come first: nobody is asked about the date of a voucher that would be refused
    // anyway.
    if (const QString why = accounts::olderAmountRefusal(accounts::storedLines(v.lines)); !why.isEmpty()) {
        MessageBox::show(why);
        return false;
    }
    const Working& a = working(*this);
    // Any answer but Yes, a closed box included, stops the save and leaves the user in the date
    // box.
    if (const QString ask = accounts::outsideYearQuestion(v.date, a.YearStart, a.YearEnd); !ask.isEmpty()
        && MessageBox::show(ask, MessageBox::YesNo, MessageBox::Question) != MessageBox::Yes) {
        txtdt->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}
