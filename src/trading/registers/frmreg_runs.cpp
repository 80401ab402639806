// The sale register's reports and its supervisor settings frame.
#include "trading/registers/frmreg.h"

#include "common/appstate.h"
#include "common/grid/cellreader.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "platform/report/preview.h"
#include "trading/registers/register_admin.h"
#include "users/usm_store.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGroupBox>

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
    txtpass->setFocus(Qt::OtherFocusReason);
}

void FRMREG::closeSettings()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Frame3, txtpass, TXTDIS, Command3, Command4, TXTVAT, lblvat,
                                                      Label5, TXT_INC_P, Command11})
        w->hide();
    txtpass->clear();
}

void FRMREG::passwordEnter()
{
    if (!supervisorMatches(m_settings.password, txtpass->text())) {
        MessageBox::show(QStringLiteral("YOUR ARE NOT AUTHORISED"));
        txtpass->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_settings.password = usm::rehashSupervisorPassword(db::data(), m_settings.password, txtpass->text());
    for (QWidget* w : std::initializer_list<QWidget*>{TXTDIS, Command3, Command4, TXTVAT, lblvat, Label5, TXT_INC_P,
                                                      Command11})
        w->show();
    TXTDIS->setFocus(Qt::TabFocusReason);
}

void FRMREG::saveSettings()
{
    db::Tx tx(db::data());
    Status s = tx.status();
    if (s)
        s = saveRegisterSettings(tx, app().YearCode, TXTDIS->text(), txtpass->text(), TXTVAT->text());
    if (s && s.rows() == 0)
        s = Status::failure(QStringLiteral("THERE IS NO SETTINGS ROW: NOTHING WAS SAVED"));
    if (s)
        s = tx.commit();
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
    // The percent is read whole or refused naming the text: "12x" raises no price by 12.
    const std::optional<double> typed = cellreader::readBox(TXT_INC_P);
    if (!typed || !(*typed > 0))
        return;
    const double percent = *typed;
    if (!MessageBox::confirm(QStringLiteral("ARE YOU SURE TO UPDATE PRICE")))
        return;
    db::Tx tx(db::data());
    Status s = tx.status();
    if (s)
        s = raisePrices(tx, app().YearCode, percent);
    const int changed = s.rows();
    if (s)
        s = tx.commit();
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
    if (!MessageBox::confirm(QStringLiteral("DELETION CONFIRMED")))
        return;
    db::Tx tx(db::data());
    Status s = tx.status();
    if (s)
        s = clearPeriod(tx, app().YearCode, txtdt1->date(), TXTDT2->date());
    const int deleted = s.rows();
    if (s)
        s = tx.commit();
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
    const auto rows = inWork<RecordSet>([&](db::Tx& tx) { return billWiseRows(tx, app().YearCode, r); });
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
    const auto rows = inWork<GstRows>([&](db::Tx& tx) { return gstRows(tx, app().YearCode, r); });
    if (!rows || rows->rows.isEmpty())
        MessageBox::show(NoData);
    else
        preview(trading::gstReport(*rows, r));
}

void FRMREG::paymentSummary()
{
    const RegisterRun r = startRun();
    const auto rows = inWork<RecordSet>([&](db::Tx& tx) { return paymentSummaryRows(tx, app().YearCode, r); });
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
    const DepartmentRows rows = departmentRows(db::data(), app().YearCode, r);
    if (rows.anyDepartment)
        preview(departmentReport(rows, r));
}
