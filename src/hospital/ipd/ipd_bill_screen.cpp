#include "hospital/ipd/ipd_bill_screen.h"

#include "common/appstate.h"
#include "core/numtext.h"
#include "db/database.h"
#include "hospital/bill_store.h"
#include "hospital/ipd/ipd_bill.h"
#include "hospital/ipd/ipd_save.h"
#include "platform/forms/twips.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace hospital {

QRectF captionPlace(const QRectF& at, const QString& text, const QFont& font)
{
    QRectF place = at;
    place.setLeft(std::min(at.left(), at.right() - twips::fromPixels(QFontMetrics(font).horizontalAdvance(text) + 2)));
    return place;
}

DocumentFlow::Hooks ipdBillHooks(QWidget* billDate)
{
    DocumentFlow::Hooks h;
    h.what = QStringLiteral("IPD BILL");
    h.texts.saveQuestion = QStringLiteral("SAVE INVOICE");
    h.texts.notSaved = NotSavedPrefix;
    h.storeNamesFailures = true;
    h.notSaved = [billDate](const Status& s) {
        if (s.isRefusal() && s.reason() == RefusedBillDate)
            billDate->setFocus(Qt::OtherFocusReason);
    };
    h.saveDeclined = [billDate] { billDate->setFocus(Qt::OtherFocusReason); };
    h.storedMark = [](qint64 n) { return docguard::storedMark(db::data(), ipdBillKind(app().YearCode), n); };
    return h;
}

void readIpdBoxes(const IpdBillBoxes& x, IpdBill& b)
{
    using B = IpdBill;
    const std::pair<const QLineEdit*, QString B::*> texts[] = {
        {x.ipdNo, &B::ipdNo}, {x.bed, &B::bed}, {x.ward, &B::ward}, {x.block, &B::block}, {x.name, &B::name},
        {x.fatherName, &B::fatherName}, {x.feeCategory, &B::feeCategory}, {x.admissionType, &B::admissionType},
        {x.admissionTime, &B::admissionTime}, {x.dischargeTime, &B::dischargeTime}, {x.ageSex, &B::ageSex},
        {x.mobile, &B::mobile}, {x.doctor, &B::doctor}, {x.payMode, &B::payMode}, {x.bank, &B::bank},
        {x.chequeNo, &B::chequeNo}, {x.chequeDate, &B::chequeDate}};
    for (const auto& [box, text] : texts)
        b.*text = box->text();
    const double percent = numtext::val(x.discountPercent->text());
    b.discountPercent = percent > 0 ? percent : 0;
    b.fine = numtext::val(x.fine->text());
}

} // namespace hospital
