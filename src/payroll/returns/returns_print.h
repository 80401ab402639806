#pragma once

#include "common/firm/working.h"
#include "core/record_set.h"
#include "core/result.h"
#include "payroll/returns/pf_statement.h"
#include "platform/report/designer.h"

#include <QString>

// The prints of the PF statement, the ESI return and the bonus statement, made ready
// from their stored layouts with their run-time texts.
namespace payroll {

// The PF statement of a month: PFRPTES (grouped by employee type) with ESI, else pfrpt,
// headed by the firm's payroll heading (`firm`, the screen's firm texts), its captions
// and charges those of the statement the screen shows (`statement` of the same rows).
Result<report::Designer> pfStatementPrint(const RecordSet& rows, const PfStatement& statement, bool withEsi,
                                          const QString& year, const QString& month, const FirmTexts& firm);
// One of the one-record prints of a layout: PFCHALLAN, ESIRPT, rpt12 (the challan
// record) and ESICHALLAN (the ESI front page); its preview titled `title` (the
// layout's name when none is given).
Result<report::Designer> recordPrint(const QString& layout, const RecordSet& record, const QString& title = {});
// The ESI return's detail sheet.
Result<report::Designer> esiDetailsPrint(const RecordSet& rows);

// The bonus statement of the year it was worked out for, at the rate it used: RPTBN2
// for "April---March" (March last), bonusrpt otherwise (March first).
struct BonusHeading
{
    qint64 year = 0;
    bool aprilToMarch = true;
    QString rateText;
    QString leftOut; // who the statement leaves out and why (bonusLeftOut)
};
QString bonusTitle(const BonusHeading& h);
Result<report::Designer> bonusPrint(const RecordSet& rows, const BonusHeading& h, const FirmTexts& firm);

} // namespace payroll
