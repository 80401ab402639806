#pragma once

#include "common/billfooter.h"
#include "common/documentscreen.h"

#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

class QFont;
class QLineEdit;
class QWidget;
namespace namedreport { struct Request; }

// What the hospital's bill screens wire alike: Esc and Enter on their boxes, the footer's
// payment accounts of the working year, the preview of a print, and what the IPD bill
// screens' document flow shares and the boxes read into the bill.
namespace hospital {

struct IpdBill;

// The place of a caption that stands left of its box, in twips: when its text in that
// font is wider than `at`, it grows to the left, its right edge staying by the box.
QRectF captionPlace(const QRectF& at, const QString& text, const QFont& font);

// Esc in each widget runs `leave` and goes no further; other keys pass.
void escapeRuns(std::initializer_list<QWidget*> widgets, const std::function<void()>& leave);
// Enter in the widget runs `act` and goes no further; other keys pass.
void enterRuns(QWidget* widget, std::function<void()> act);

// A bill screen's footer hooks: the payment accounts' groups are those of the working
// year. The screen sets what else its footer does.
BillFooter::Options footerOptions(std::function<double()> gridtot, std::function<void()> save,
                                  std::function<void()> escape, int* lastMatch, int16_t* listOpen);
// The working year's payment accounts into the footer's list; none when they cannot be read.
void fillPaymentAccounts(BillFooter* footer);

// What a print request does unless a test says otherwise: its pages in a preview window
// that leaves `parent` usable; a request that cannot be laid out says why.
std::function<void(const namedreport::Request&)> previewBeside(QWidget* parent);

// What both IPD bill screens' document flow says and does alike: an "IPD BILL"; its save
// asks "SAVE INVOICE", and a No, or a bill date refused as before the admission, puts the
// focus in the bill date; the store's failures say that the bill was not saved. The
// screen adds its texts, its number box's ways and its steps.
DocumentScreen::Hooks ipdBillHooks(QWidget* billDate);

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
