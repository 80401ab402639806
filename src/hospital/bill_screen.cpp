#include "hospital/bill_screen.h"

#include "common/appstate.h"
#include "common/printout/namedreportview.h"
#include "db/database.h"
#include "hospital/payment_accounts.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"

#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace hospital {

void escapeRuns(std::initializer_list<QWidget*> widgets, const std::function<void()>& leave)
{
    for (QWidget* w : widgets)
        events::onKeyPress(w, [leave](QKeyEvent* e) {
            if (e->key() != Qt::Key_Escape)
                return false;
            leave();
            return true;
        });
}

void enterRuns(QWidget* widget, std::function<void()> act)
{
    events::onKeyPress(widget, [act = std::move(act)](QKeyEvent* e) {
        if (!events::isEnter(e))
            return false;
        act();
        return true;
    });
}

BillFooter::Options footerOptions(std::function<double()> gridtot, std::function<void()> save,
                                  std::function<void()> escape, int* lastMatch, int16_t* listOpen)
{
    return {.gridtot = std::move(gridtot),
            .accountGroup = [](const QString& name) { return accountGroupOf(db::data(), app().YearCode, name); },
            .save = std::move(save),
            .escape = std::move(escape),
            .lastMatch = lastMatch,
            .listOpen = listOpen};
}

void fillPaymentAccounts(BillFooter* footer)
{
    const auto accounts = paymentAccounts(db::data(), app().YearCode);
    footer->setAccounts(accounts ? *accounts : QStringList());
}

std::function<void(const namedreport::Request&)> previewBeside(QWidget* parent)
{
    return [parent](const namedreport::Request& r) {
        if (const Status s = namedreport::showPreview(r, app().Rpt, parent); !s)
            MessageBox::show(s.error(), MessageBox::OkOnly, MessageBox::Exclamation);
    };
}

} // namespace hospital
