#include "hospital/bill_screen.h"

#include "common/firm/appstate.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/printout/namedreportview.h"
#include "db/database.h"
#include "hospital/payment_accounts.h"
#include "platform/forms/messagebox.h"

#include <QWidget>
#include <utility>

namespace hospital {

BillFooter::Options footerOptions(const QWidget* screen, std::function<money::Paise()> gridtot,
                                  std::function<void()> save, std::function<void()> escape)
{
    // The year is read when an account is taken: the screen outlives the opening that
    // built its footer.
    return {.gridtot = std::move(gridtot),
            .accountGroup =
                [screen](const QString& name) { return accountGroupOf(db::data(), working(*screen).YearCode, name); },
            .save = std::move(save),
            .escape = std::move(escape)};
}

void fillPaymentAccounts(BillFooter* footer, int16_t yearCode)
{
    const auto accounts = paymentAccounts(db::data(), yearCode);
    footer->setAccounts(accounts ? *accounts : QStringList());
}

void refreshPaymentAccounts(BillFooter* footer, int16_t yearCode)
{
    const auto accounts = paymentAccounts(db::data(), yearCode);
    if (!accounts)
        return;
    // setAccounts' blank first entry, so that an unchanged list is not filled again.
    controls::refill(footer->tlist, QStringList{QStringLiteral(" ")} + *accounts);
}

std::function<void(const namedreport::Request&)> previewBeside(QWidget* parent)
{
    return [parent](const namedreport::Request& r) {
        if (const Status s = namedreport::showPreview(r, app().Rpt, parent); !s)
            MessageBox::show(s.error(), MessageBox::OkOnly, MessageBox::Exclamation);
    };
}

} // namespace hospital
