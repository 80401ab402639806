/*
 * Sets up the parts that bill screens have in common: the places and labels of the payment boxes,
 * the hooks of the footer, hidden boxes and the print preview. The hooks and the preview are
 * closures that keep a bare widget pointer and look up the database, the year or the settings when
 * they run, so that widget must still exist at every call.
 */
#include "hospital/bill_screen.h"

#include "common/firm/appstate.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/printout/namedreportview.h"
#include "db/database.h"
#include "hospital/payment_accounts.h"
#include "platform/forms/messagebox.h"

#include <QLineEdit>
#include <QWidget>
#include <utility>

namespace hospital {

// The mode and the payment share `payTop` and so stand in one row; the list and the dues share a
// fixed top of their own, which does not move with `payTop`.
BillFooter::Places paymentPlaces(double payTop, double listHeight)
{
    constexpr double hidden = 9720;
    return {.lbltot = {8520, 5280, 1575, 375},
            .TXTPAYMOD = {6240, payTop, 2175, 372},
            .tlist = {6240, 6240, 2175, listHeight},
            .TXTPAYMENT = {8520, payTop, 1575, 372},
            .TXTDUES = {8520, 6240, 1575, 375},
            .TXTDISP = {0, hidden, 975, 372},
            .TXTTXP = {0, hidden, 975, 372},
            .TXTFRPM = {0, hidden, 375, 372},
            .TXTFREIGHT = {0, hidden, 975, 372},
            .LBLDISAMT = {0, hidden, 1335, 372},
            .LBLSVAMT = {0, hidden, 1335, 372},
            .LBLNETAMT = {0, hidden, 1335, 372}};
}

void paymentLabels(QWidget* screen, double payTop)
{
    // The caption as wide as its word: the total beside it takes the room a large
    // figure needs.
    controls::label(screen, "Label15", QStringLiteral("TOTAL"), {7320, 5280, 800, 375});
    controls::label(screen, "Label16", QStringLiteral("PAYMENT MODE"), {4680, payTop, 1455, 372});
    controls::label(screen, "Label17", QStringLiteral("DUES AMOUNT"), {6960, 6240, 1455, 375});
}

BillFooter::Options footerOptions(const QWidget* screen, std::function<money::Paise()> gridtot,
                                  std::function<void()> save, std::function<void()> escape)
{
    // The year is read when an account is taken: the screen outlives the opening that
    // built its footer.
    return {.gridtot = std::move(gridtot),
            .accountGroup =
                [screen](const QString& name) { return accountGroupOf(db::data(), working(*screen).YearCode, name); },
            .save = std::move(save),
            .accounts = [screen]() -> std::optional<QStringList> {
                // A failed read gives no value, which the footer can tell from a year that has no
                // accounts.
                const auto accounts = paymentAccounts(db::data(), working(*screen).YearCode);
                return accounts ? std::optional<QStringList>(*accounts) : std::nullopt;
            },
            // The list holds the accounts alone: no blank entry stands above CASH to be taken.
            .blankFirst = false,
            .escape = std::move(escape)};
}

void fillPaymentAccounts(BillFooter* footer, int16_t yearCode)
{
    // The list is set even when the read fails, so no accounts of another year are left standing
    // in it.
    const auto accounts = paymentAccounts(db::data(), yearCode);
    footer->setAccounts(accounts ? *accounts : QStringList());
}

std::function<void(const namedreport::Request&)> previewBeside(QWidget* parent)
{
    return [parent](const namedreport::Request& r) {
        // The Status is the only sign of a failed layout, so its error is put before the user
        // here; the returned function itself reports nothing to its caller.
        if (const Status s = namedreport::showPreview(r, app().Rpt, parent); !s)
            MessageBox::show(s.error(), MessageBox::OkOnly, MessageBox::Exclamation);
    };
}

QLineEdit* hiddenBox(QWidget* screen, const char* name, cellreader::Plain kind)
{
    // The box has no size and is hidden as well, so it takes no room on the screen while its text
    // can still be set and read.
    QLineEdit* box = controls::box(screen, name, {0, 0, 0, 0});
    cellreader::marksText(box, kind);
    box->hide();
    return box;
}

} // namespace hospital
