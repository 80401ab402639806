/*
 * Lays out the trial balance's three views and carries out what their forms have in common.
 * config() turns a view into places, labels and grid columns, while period() reads the dates from
 * the dialog FRMDT. A step into a group or a ledger hands its values over through the shared app()
 * state, so these are written before the next form is shown. showDesigner() prints from what the
 * form shows and runs no query of its own.
 */
#include "accounts/trial_layout.h"

#include "common/appstate.h"
#include "common/controls.h"
#include "common/perioddialog.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"

#include <QLabel>

namespace trialscreen {

namespace {

const QColor DarkGreen(0, 64, 0);

ReportForm::LabelPlace place(QRectF rect, double points, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                             QColor text = {})
{
    return {rect, controls::sansSerif(points, true), align, text};
}

} // namespace

ReportForm::Config config(trialreport::View view)
{
    using trialreport::View;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    ReportForm::Config c;
    c.caption = view == View::OneGroup ? QStringLiteral("TRAIL BALANCE") : QStringLiteral("TRIAL BALANCE");
    const QStringList heads = trialreport::headings();
    // The headings are read by position, so trialreport::headings() must keep at least three
    // entries, with the name first.
    c.gridOptions.columns = {{heads.at(0), 7000}, {heads.at(1), 3000, right}, {heads.at(2), 3000, right}};
    // The total labels stand under the right edges of the DEBIT and CREDIT columns.
    switch (view) {
    case View::GroupWise:
    case View::AllAccounts: {
        const bool groups = view == View::GroupWise;
        c.firm = place({groups ? 960.0 : 0.0, -240, 15135, 375}, 12, Qt::AlignLeft | Qt::AlignVCenter, DarkGreen);
        c.title = place({-2640, 360, 17775, 375}, 9.75, groups ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter,
                        DarkGreen);
        c.period = place({0, 720, 15135, 255}, 9.75);
        c.grid = {0, 1080, 13932, 6132};
        c.debitTotal = place({9000, 8040, 1500, 375}, 9.75, right);
        c.creditTotal = place({12000, 8040, 1500, 375}, 9.75, right);
        c.print = groups ? QRectF(240, 7680, 1455, 375) : QRectF(480, 7680, 1455, 375);
        c.exportButton = groups ? QRectF(1800, 7680, 1935, 375) : QRectF(2040, 7680, 1935, 375);
        // The place is worked out when the form asks for it, so the screen size of that moment
        // counts. The flag is captured by value because config() has returned by then.
        c.place = [groups] {
            // A screen size never set (no SC row) takes the one-group view's size.
            const ScreenSize& s = app().Screen;
            // A stored width of 15000 gives 15000 for all accounts, but the group-wise view stays
            // at 18000.
            const double width = groups || s.width <= 0 ? 18000 : s.width;
            return QRectF(s.left, s.top, width, s.height > 0 ? s.height : 10000);
        };
        break;
    }
    case View::OneGroup:
        c.title = place({0, 0, 15135, 615}, 12, Qt::AlignCenter, DarkGreen);
        c.period = place({0, 600, 15135, 495}, 9.75);
        c.grid = {0, 1200, 13935, 5775};
        c.debitTotal = place({9000, 7305, 1500, 375}, 9.75, right);
        c.creditTotal = place({12000, 7305, 1500, 375}, 9.75, right);
        c.print = {360, 7560, 1455, 375};
        c.exportButton = {1920, 7560, 1935, 375};
        c.place = [] { return QRectF(100, 600, 18000, 10000); };
        break;
    }
    return c;
}

trialreport::Period period()
{
    auto* dialog = dynamic_cast<PeriodDialog*>(forms().get(QStringLiteral("FRMDT")));
    // Without the dialog both texts are empty, the end date is then invalid and the report counts
    // no posting.
    if (!dialog)
        return {};
    return {dialog->txtdt1->Text(), dialog->TXTDT2 ? dialog->TXTDT2->Text() : QString()};
}

void openGroup(const QString& group)
{
    app().SelGroup = group;
    forms().show(QStringLiteral("FRMTRIALEN"));
}

void openLedger(const QString& account)
{
    AppState& a = app();
    a.SelName = account;
    // Cleared first, so that an account that is not found does not keep the opening of the one
    // before it.
    a.OpenDr = a.OpenCr = 0;
    const auto found = trialreport::accountOpening(db::data(), a.YearCode, account);
    // The outer test is for a failed query, the inner one for no such account. In either case the
    // name stays as it was passed in.
    if (found && *found) {
        a.SelName = (*found)->name;
        a.OpenDr = (*found)->debit;
        a.OpenCr = (*found)->credit;
    }
    // The ledger takes its period from the date dialog, as this view did, not from a
    // ledger dialog used earlier.
    a.DatesFromRpl = 0;
    if (forms().has(QStringLiteral("FRMOLED")))
        forms().show(QStringLiteral("FRMOLED"));
}

void showDesigner(const ReportForm& form)
{
    // The firm and title stay empty because designer() does not read them; it gets the company as
    // a separate argument.
    const reporttable::Report shown{QString(), QString(), form.LBLHD2->text(), form.MF2->table(),
                                    form.LBLDBTOT->text(), form.LBLCBTOT->text()};
    const auto d = trialreport::designer(shown, app().CompName, period());
    if (!d) {
        MessageBox::show(QStringLiteral("THE TRIAL BALANCE WAS NOT PRINTED: ") + d.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    d->show();
}

} // namespace trialscreen
