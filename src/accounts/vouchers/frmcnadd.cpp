#include "accounts/vouchers/frmcnadd.h"

#include "accounts/vouchers/oldervoucher_rules.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "platform/report/designer.h"

#include <QLineEdit>
#include <QTime>

FRMCNADD::FRMCNADD() : OlderVoucherForm(Name, accounts::olderContraVoucher(), QColor(255, 232, 221))
{
    DocumentScreen<accounts::Voucher>::Hooks h = olderHooks();
    // The time is taken as the save begins, before its checks.
    h.maySave = [this, check = h.maySave] {
        TM = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
        return check();
    };
    open<accounts::Voucher>(std::move(h));
}

// The bill report keeps its bill layout: no lines, the voucher's number, date and save
// time in the heading, its debit total and that total in words, paise included, in the
// footer (the form's net amount is always 0, so the words follow the printed total).
// The inherited footer boxes it names are empty here but for the default VAT percent of
// the report options. The screen clears only after the report was printed.
void FRMCNADD::PRT()
{
    auto designer = report::Designer::named(QStringLiteral("RPTSALES"), kind().title);
    if (!designer) {
        MessageBox::show(QStringLiteral("THE VOUCHER WAS NOT PRINTED: ") + designer.error());
        return;
    }
    report::Designer& d = *designer;
    d.bind(RecordSet());
    const int P = report::Designer::PageHeader;
    const int F = report::Designer::ReportFooter;
    const double total = totals().debit.rupees();
    d.setCaption(P, QStringLiteral("LBLkot"), TXTKOT->text());
    d.setCaption(P, QStringLiteral("LBLDt"), txtdt->Text());
    d.setCaption(P, QStringLiteral("LBLtbl"), QString());
    d.setCaption(P, QStringLiteral("LBLtm"), TM);
    d.setCaption(P, QStringLiteral("LBLWT"), QString());
    d.setCaption(F, QStringLiteral("LBLTOt"), numtext::plainNumber(total));
    d.setCaption(F, QStringLiteral("LBLdisp"), QStringLiteral("Disc.   %"));
    d.setCaption(F, QStringLiteral("LBLdisam"), QString());
    d.setCaption(F, QStringLiteral("LBLTxp"), accounts::printedVatLine(db::data()));
    d.setCaption(F, QStringLiteral("LBLsvm"), QString());
    d.setCaption(F, QStringLiteral("LBLnump"), accounts::printedAmountWords(db::data(), total));
    d.setCaption(F, QStringLiteral("LBLnet"), QString());
    if (!d.printAll()) {
        MessageBox::show(QStringLiteral("THE VOUCHER WAS NOT PRINTED: NO PRINTER"));
        return;
    }
    proposeNew();
    txtdt->setFocus(Qt::OtherFocusReason);
}
