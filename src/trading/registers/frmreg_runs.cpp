// The sale register's reports and its supervisor settings frame.
#include "trading/registers/frmreg.h"

#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "core/passwordhash.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "platform/report/preview.h"
#include "trading/registers/register_admin.h"
#include "users/rights.h"
#include "users/usm_store.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGroupBox>
#include <utility>

using namespace trading;

namespace {
const QString NoData = QStringLiteral("NO DATA FOUND");

// The preview has no parent: it stays open after the register closes.
void preview(const Result<report::Designer>& d)
{
    if (d)
        report::showPreview(*d, nullptr);
    else
        MessageBox::show(d.status().error());
}
} // namespace

void FRMREG::openSettings()
{
    Frame3->show();
    txtpass->show();
    TXTDIS->hide();
    // A new installation has no supervisor password: its first use sets one.
    if (m_settings.password.isEmpty())
        askNewPassword();
    txtpass->setFocus(Qt::OtherFocusReason);
}

void FRMREG::closeSettings()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Frame3, txtpass, TXTDIS, Command3, Command4, TXTVAT, lblvat,
                                                      Label5, TXT_INC_P, Command11, lblpass})
        w->hide();
    txtpass->clear();
    m_settingPassword = false;
    m_newPassword.clear();
}

void FRMREG::passwordEnter()
{
    if (m_settingPassword) {
        newPasswordEnter();
        return;
    }
    const QString typed = txtpass->text();
    // The seed users' first password is known to every user: it opens nothing, and a
    // supervisor password still equal to it is replaced first.
    if (!m_settings.password.isEmpty() && usm::isSeedPassword(typed)
        && passwordhash::matches(m_settings.password, typed)) {
        MessageBox::show(QStringLiteral("THE SUPERVISOR PASSWORD IS STILL THE USERS' FIRST PASSWORD: SET A NEW ONE"));
        askNewPassword();
        return;
    }
    if (!supervisorMatches(m_settings.password, typed)) {
        MessageBox::show(QStringLiteral("YOUR ARE NOT AUTHORISED"));
        txtpass->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_settings.password = usm::rehashSupervisorPassword(db::data(), m_settings.password, typed);
    for (QWidget* w : std::initializer_list<QWidget*>{TXTDIS, Command3, Command4, TXTVAT, lblvat, Label5, TXT_INC_P,
                                                      Command11})
        w->show();
    TXTDIS->setFocus(Qt::TabFocusReason);
}

void FRMREG::askNewPassword()
{
    m_settingPassword = true;
    m_newPassword.clear();
    txtpass->clear();
    lblpass->setText(QStringLiteral("NO SUPERVISOR PASSWORD OF THIS INSTALLATION: TYPE A NEW ONE AND PRESS ENTER"));
    lblpass->show();
    txtpass->setFocus(Qt::OtherFocusReason);
}

void FRMREG::newPasswordEnter()
{
    const QString typed = txtpass->text();
    txtpass->clear();
    txtpass->setFocus(Qt::OtherFocusReason);
    // Only a user who may set it chooses the installation's password.
    if (const Status may = rights::check(working(*this).UserName, rights::Step::SetReportPassword); !may) {
        MessageBox::show(may.error());
        return;
    }
    if (m_newPassword.isEmpty()) {
        if (typed.trimmed().isEmpty() || usm::isSeedPassword(typed)) {
            MessageBox::show(typed.trimmed().isEmpty() ? usm::BlankSupervisorPassword : usm::SeedSupervisorPassword);
            return;
        }
        m_newPassword = typed;
        lblpass->setText(QStringLiteral("TYPE THE NEW SUPERVISOR PASSWORD AGAIN AND PRESS ENTER"));
        return;
    }
    const QString first = std::exchange(m_newPassword, QString());
    if (typed != first) {
        MessageBox::show(QStringLiteral("THE TWO PASSWORDS DIFFER: NOTHING WAS SET. TYPE A NEW PASSWORD AGAIN"));
        askNewPassword();
        return;
    }
    const Status s = db::ownUnit(db::data(), {}, [&](db::Tx& tx) {
        const Status set = usm::setSupervisorPassword(tx, working(*this).UserName, typed);
        return set && set.rows() == 0 ? Status::failure(QStringLiteral("THERE IS NO SETTINGS ROW")) : set;
    });
    if (!s) {
        MessageBox::show(QStringLiteral("THE SUPERVISOR PASSWORD WAS NOT SET: ") + s.error());
        askNewPassword();
        return;
    }
    m_settings = loadRegisterSettings(db::data());
    m_settingPassword = false;
    lblpass->hide();
    MessageBox::show(QStringLiteral("THE NEW SUPERVISOR PASSWORD IS SET: KEEP IT SAFE, NO ONE CAN READ IT BACK"));
    // The box holds the password as after any opening, which UPDATE stores again.
    txtpass->setText(typed);
    passwordEnter();
}

void FRMREG::saveSettings()
{
    const Status s = db::ownUnit(db::data(), {}, [&](db::Tx& tx) {
        const Status saved = saveRegisterSettings(tx, working(*this).YearCode, TXTDIS->text(), txtpass->text(), TXTVAT->text());
        return saved && saved.rows() == 0 ? Status::failure(QStringLiteral("THERE IS NO SETTINGS ROW: NOTHING WAS SAVED"))
                                          : saved;
    });
    if (!s) {
        // A percent or tax that is no number, or a failing write: nothing is kept and the
        // frame stays.
        MessageBox::show(s.error());
        if (s.reason() == PercentRefused)
            TXTDIS->setFocus(Qt::OtherFocusReason);
        return;
    }
    closeSettings();
    txtdt1->setFocus(Qt::OtherFocusReason);
}

void FRMREG::updatePrices()
{
    // Read whole or refused at its box, naming the text; an empty box or 0 raises
    // nothing.
    const std::optional<double> percent = cellreader::readBox(TXT_INC_P);
    if (!percent || !(*percent > 0))
        return;
    if (!MessageBox::confirm(QStringLiteral("ARE YOU SURE TO UPDATE PRICE")))
        return;
    const Status s = db::ownUnit(db::data(), {}, [&](db::Tx& tx) { return raisePrices(tx, working(*this).YearCode, *percent); });
    const int changed = s.rows();
    closeSettings();
    if (!s)
        MessageBox::show(QStringLiteral("NO PRICE WAS UPDATED: ") + s.error());
    else if (changed == 0)
        MessageBox::show(QStringLiteral("NO PRICE WAS UPDATED: THE PRICE LIST HAS NO PRICE"));
    else
        MessageBox::show(QStringLiteral("PRICE HASEBEEN UPDATED SUCCESSFULLY"));
    txtdt1->setFocus(Qt::OtherFocusReason);
}

void FRMREG::clearData()
{
    // The right is the signed-in user's, whoever typed the password; the store checks
    // it again at the act.
    if (const Status may = rights::check(working(*this).UserName, rights::Step::ClearCounterPeriod); !may) {
        MessageBox::show(may.error());
        return;
    }
    if (!MessageBox::confirm(clearPeriodQuestion(txtdt1->date(), TXTDT2->date())))
        return;
    const Status s = db::ownUnit(db::data(), {}, [&](db::Tx& tx) {
        return clearPeriod(tx, working(*this).YearCode, txtdt1->date(), TXTDT2->date(), working(*this).UserName);
    });
    const int deleted = s.rows();
    if (!s)
        MessageBox::show(QStringLiteral("NOTHING WAS DELETED: ") + s.error());
    else if (deleted > 0)
        MessageBox::show(QStringLiteral("DATA DELETED SUCESSFULLY"));
}

// Runs a report's query in one unit of work, committed when it succeeded.
template <class T, class F> Result<T> inWork(F query)
{
    db::Tx tx(db::data());
    if (!tx.ok())
        return tx.status();
    Result<T> rows = query(tx);
    if (rows)
        if (Status s = tx.commit(); !s)
            return s;
    return rows;
}

// The screen's boxes for a report, its period also kept as the program-wide heading dates.
RegisterRun FRMREG::startRun() const
{
    return run();
}

void FRMREG::billWise()
{
    const RegisterRun r = startRun();
    const auto rows = inWork<RecordSet>([&](db::Tx& tx) { return billWiseRows(tx, working(*this).YearCode, r); });
    if (!rows || rows->isEmpty())
        MessageBox::show(NoData);
    else
        preview(billWiseReport(*rows, r));
}

bool FRMREG::percentTaken()
{
    if (reportPercent(TXTDIS->text()))
        return true;
    // The percent scales every amount: a text that is none would print only zeros.
    MessageBox::show(QStringLiteral("THE REPORT % \"%1\" IS NOT A PERCENT FROM 0 TO 100: NO REPORT WAS MADE")
                         .arg(TXTDIS->text().trimmed()),
                     MessageBox::OkOnly, MessageBox::Exclamation);
    if (TXTDIS->isVisible())
        TXTDIS->setFocus(Qt::OtherFocusReason);
    return false;
}

void FRMREG::gstReport()
{
    if (!percentTaken())
        return;
    const RegisterRun r = startRun();
    const auto rows = inWork<GstRows>([&](db::Tx& tx) { return gstRows(tx, working(*this).YearCode, r); });
    if (!rows || rows->rows.isEmpty())
        MessageBox::show(NoData);
    else
        preview(trading::gstReport(*rows, r));
}

void FRMREG::paymentSummary()
{
    const RegisterRun r = startRun();
    const auto rows = inWork<RecordSet>([&](db::Tx& tx) { return paymentSummaryRows(tx, working(*this).YearCode, r); });
    if (!rows)
        // The screen stays open; the message says what did not run.
        MessageBox::show(QStringLiteral("THE PAYMENT SUMMARY COULD NOT BE MADE: ") + rows.status().error());
    else if (!rows->isEmpty())
        preview(paymentSummaryReport(*rows, r));
}

void FRMREG::departmentWise()
{
    if (!percentTaken())
        return;
    const RegisterRun r = startRun();
    const DepartmentRows rows = departmentRows(db::data(), working(*this).YearCode, r);
    if (rows.anyDepartment)
        preview(departmentReport(rows, r));
}
