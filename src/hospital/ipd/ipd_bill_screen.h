#pragma once

#include "common/document/documentscreen.h"

#include <QRectF>
#include <QString>

class QFont;
class QLineEdit;
class QWidget;

// What the two IPD bill screens (the bill and its edit) lay out and do alike: the
// captions left of their boxes, the document flow and the boxes read into the bill.
namespace hospital {

struct IpdBill;

// The place of a caption that stands left of its box, in twips: when its text in that
// font is wider than `at`, it grows to the left, its right edge staying by the box.
QRectF captionPlace(const QRectF& at, const QString& text, const QFont& font);

// What both IPD bill screens' document flow says and does alike: an "IPD BILL"; its save
// asks "SAVE INVOICE", and a No, or a bill date refused as before the admission, puts the
// focus in the bill date; the store's failures say that the bill was not saved. The
// screen adds its texts, its number box's ways and its steps.
DocumentFlow::Hooks ipdBillHooks(QWidget* billDate);

// The boxes of an IPD bill screen, named by the part of the bill each holds.
struct IpdBillBoxes
{
    const QLineEdit *ipdNo, *bed, *ward, *block, *name, *fatherName, *feeCategory, *admissionType, *admissionTime,
        *dischargeTime, *ageSex, *mobile, *doctor;
    const QLineEdit *discountPercent, *fine, *payMode, *bank, *chequeNo, *chequeDate;
};
// What the boxes hold into the bill; a discount percent not above 0 is none.
void readIpdBoxes(const IpdBillBoxes& boxes, IpdBill& bill);

} // namespace hospital
