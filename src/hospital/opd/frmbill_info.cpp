/*
 * Builds a dialog of captioned boxes from one table, which ties each box to the BillDetails member
 * it fills and to the event that records it. recordFor() loads a bill's details and the two
 * callbacks. After that, leaving a box or pressing Enter in it goes through record(), which
 * updates m_details and hands the whole struct to the caller. Enter in the last box unloads the
 * dialog before the closing callback runs.
 */
#include "hospital/opd/frmbill_info.h"

#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "platform/forms/events.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The value each box records, and when: on leaving the box, on Enter, or both.
struct Row
{
    const char* caption;
    const char* box;
    QString BillDetails::*value;
    bool onLeave;
    bool onEnter;
};

// The order is binding: the constructor assigns the named boxes by index, and the handlers and
// recordFor() pair m_boxes[i] with Rows[i].
const Row Rows[] = {
    {"CHALLAN NO", "TXTCHALLAN", &BillDetails::BillChallanNo, true, false},
    {"SALES PERSON", "TXTCH_DT", &BillDetails::BillChallanDt, true, false},
    {"CHALLAN DATE", "TXTSALES_PER", &BillDetails::BillSalesPer, true, false},
    {"ORDER_NO", "TXTPAY_MODE", &BillDetails::BillOrderNo, true, false},
    {"CHQ DUE DT", "TXTCHQ", &BillDetails::BillChqDueDt, true, true},
    {"TRANSPORT/COURRIER", "TXT_TRPT", &BillDetails::BillTransport, false, true},
    {"GR NO./DOCKET NO", "TXTDOCKET", &BillDetails::BillDocket, false, true},
    {"DATE", "TXT_GR_DT", &BillDetails::BillGrDate, false, true},
    {"SITE/LOCATION/PLACE", "TXT_PLACE", &BillDetails::BillPlace, false, true},
};

} // namespace

FRMBILL_INFO::FRMBILL_INFO() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("V"));
    // Rows stand 480 apart: nine boxes run from 360 to 4200, which leaves the button at 4680.
    int top = 360;
    for (const Row& r : Rows) {
        controls::label(this, nullptr, QLatin1String(r.caption), {240, double(top), 2400, 375});
        QLineEdit* box = controls::box(this, r.box, {2760, double(top), 3600, 375});
        // The bill's details are texts printed as they stand (its dates among them).
        cellreader::marksText(box, cellreader::Plain::Text);
        m_boxes << box;
        events::focusColours(box);
        connect(box, &QLineEdit::textChanged, this, [box] { events::setBackColor(box, Qt::white); });
        top += 480;
    }
    TXTCHALLAN = m_boxes[0];
    TXTCH_DT = m_boxes[1];
    TXTSALES_PER = m_boxes[2];
    TXTPAY_MODE = m_boxes[3];
    TXTCHQ = m_boxes[4];
    TXT_TRPT = m_boxes[5];
    TXTDOCKET = m_boxes[6];
    TXT_GR_DT = m_boxes[7];
    TXT_PLACE = m_boxes[8];
    Command7 = controls::button(this, "Command7", QStringLiteral("CLEAR"), {2760, double(top), 1215, 375});
    // Clearing records nothing by itself; an emptied box reaches m_details when its own leave or
    // Enter event fires.
    connect(Command7, &QPushButton::clicked, this, [this] {
        for (QLineEdit* b : m_boxes)
            b->clear();
    });
    for (int i = 0; i < m_boxes.size(); ++i) {
        QLineEdit* box = m_boxes[i];
        const Row& r = Rows[i];
        if (r.onLeave)
            events::onLostFocus(box, [this, box, r] { record(r.value, box->text()); });
        events::onEnter(box, [this, box, r, i] {
            if (r.onEnter)
                record(r.value, box->text());
            if (i + 1 < m_boxes.size()) {
                m_boxes[i + 1]->setFocus(Qt::TabFocusReason);
                return;
            }
            // Copied before Unload(), so the call after it does not depend on the form's member.
            const std::function<void()> done = m_done;
            Unload();
            if (done)
                done();
        });
    }
}

void FRMBILL_INFO::recordFor(const BillDetails& shown, std::function<void(const BillDetails&)> recorded,
                             std::function<void()> done)
{
    m_details = shown;
    m_recorded = std::move(recorded);
    m_done = std::move(done);
    // Filling the boxes only fires textChanged, which whitens them; nothing is recorded back.
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setText(m_details.*Rows[i].value);
}

void FRMBILL_INFO::record(QString BillDetails::*value, const QString& text)
{
    m_details.*value = text;
    // Calling an empty std::function would throw, so a dialog not given a bill by recordFor() just
    // keeps the value.
    if (m_recorded)
        m_recorded(m_details);
}

void FRMBILL_INFO::Form_Activate() { setTwipsGeometry(7000, 100, 7000, 7000); }
