#pragma once

#include <QString>

// Which report form a period dialog's OK shows for the caller tag standing at the
// moment of the click. Tags compare exactly, letter case included; a tag a dialog does
// not know takes that dialog's fall-through.
namespace dialogtargets {

// The date-range dialog FRMDT: the registers and the accounting summaries; any other
// tag shows the bill list FRMSLLIST.
QString dateRange(const QString& tag);
// The list period dialog FRMLIST: the voucher, receipt and bill lists and the stock
// chooser; any other tag shows FRMSLLIST.
QString listPeriod(const QString& tag);
// The report option dialog FRMRPL: the two ledgers and the IPD register; any other tag
// shows nothing (empty).
QString reportOption(const QString& tag);

} // namespace dialogtargets
