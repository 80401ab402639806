#include "hospital/bill_screen.h"

#include "common/appstate.h"
#include "common/namedreportview.h"
#include "db/database.h"
#include "core/numtext.h"
#include "hospital/ipd/ipd_bill.h"
#include "hospital/bill_store.h"
#include "hospital/ipd/ipd_save.h"
#include "hospital/opd_lookup.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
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

QRectF captionPlace(const QRectF& at, const QString& text, const QFont& font)
{
    QRectF place = at;
    place.setLeft(std::min(at.left(), at.right() - twips::fromPixels(QFontMetrics(font).horizontalAdvance(text) + 2)));
    return place;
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

DocumentScreen::Hooks ipdBillHooks(QWidget* billDate)
{
    DocumentScreen::Hooks h;
    h.what = QStringLiteral("IPD BILL");
    h.texts.saveQuestion = QStringLiteral("SAVE INVOICE");
    h.texts.notSaved = NotSavedPrefix;
    h.storeNamesFailures = true;
    h.notSaved = [billDate](const Status& s) {
        if (s.isRefusal() && s.reason() == RefusedBillDate)
            billDate->setFocus(Qt::OtherFocusReason);
    };
    h.saveDeclined = [billDate] { billDate->setFocus(Qt::OtherFocusReason); };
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
