#pragma once

#include "common/billfoot/billfooter.h"
#include "common/grid/cellreader.h"

#include <QString>
#include <cstdint>
#include <functional>

class QLineEdit;
class QWidget;
namespace namedreport { struct Request; }

// What the hospital's bill screens wire alike: the footer's payment accounts of the
// working year and the preview of a print.
namespace hospital {

// A bill screen's footer hooks: the payment accounts and their groups are those of the
// year the screen works in, read when the list is used and when the account is taken. The screen sets what else its footer does.
BillFooter::Options footerOptions(const QWidget* screen, std::function<money::Paise()> gridtot,
                                  std::function<void()> save, std::function<void()> escape);
// The payment part of a hospital bill's footer as the OPD bill and the receipt lay it
// out: TOTAL, then the payment mode and the payment at `payTop` with their labels, the
// dues under them and the payment list opening at the dues, `listHeight` deep. The boxes
// of discount, tax, freight and net stand out of sight; a screen that shows them places
// them itself.
BillFooter::Places paymentPlaces(double payTop, double listHeight);
// The labels TOTAL, PAYMENT MODE (at `payTop`) and DUES AMOUNT beside those boxes.
void paymentLabels(QWidget* screen, double payTop);
// The year's payment accounts into the footer's list; none when they cannot be read.
void fillPaymentAccounts(BillFooter* footer, int16_t yearCode);

// A box the screen carries out of sight (a bill screen's table box; on the receipt the
// doctor box too): named, marked by the kind of text it holds, and hidden.
QLineEdit* hiddenBox(QWidget* screen, const char* name, cellreader::Plain kind);

// What a print request does unless a test says otherwise: its pages in a preview window
// that leaves `parent` usable; a request that cannot be laid out says why.
std::function<void(const namedreport::Request&)> previewBeside(QWidget* parent);

} // namespace hospital
