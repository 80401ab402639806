// The registration form's search panel: the year's admissions listed, found by IPD
// number, by the beginning of the patient's name or by mobile number, and loaded by
// Enter on their line; NEW starts the next admission.
#include "hospital/frmac.h"

#include "common/appstate.h"
#include "common/searchpanel.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"

#include <QLineEdit>
#include <QPushButton>

using namespace hospital;

namespace {

// A search's lines follow a heading line of their own.
SearchPanel::Rows found(const QList<AdmissionLine>& lines)
{
    // Without lines there is no heading either, so a search that finds nothing fills the panel
    // with no rows; two admissions give three rows.
    if (lines.isEmpty())
        return {};
    // The heading text stands in the third column, PATIENT NAME, and the key column of that row
    // stays empty.
    SearchPanel::Rows rows{{QString(), QString(), QStringLiteral("IPD ETAILS")}};
    rows.append(lines);
    return rows;
}

} // namespace

void FRMAC::buildSearch()
{
    SearchPanel::Options o;
    o.twips = {240, 2640, 19455, 7575};
    // The box starts 1140 twips right of its label: with left at 4200 it runs from 5340 to 7740,
    // clear of the next label at 8160.
    auto box = [](const char* name, const char* label, double left, std::function<void(const QString&)> enter) {
        SearchPanel::Box b;
        b.name = name;
        b.label = QLatin1String(label);
        b.labelTwips = {left, 300, 1100, 300};
        b.twips = {left + 1140, 300, 2400, 300};
        b.enter = std::move(enter);
        return b;
    };
    o.boxes = {box("TXTREF", "IPD NO", 240,
                   [this](const QString& text) {
                       // The clearing comes before the check, so it also happens for a text that
                       // is no number above zero; such a text ends the search without a query or a
                       // message.
                       m_search->clearAll();
                       if (!(numtext::val(text) > 0))
                           return;
                       // A failed read becomes an empty list here, so it brings up the same
                       // message as a number that no admission has.
                       const auto lines = RPL(db::data(), app().YearCode, text).valueOr({});
                       if (lines.isEmpty())
                           MessageBox::show(IpdNoNotFound);
                       m_search->fill(found(lines));
                   }),
               box("TXTN", "NAME", 4200,
                   [this](const QString& text) {
                       m_search->clearAll();
                       // Unlike the number search, the name and mobile searches show no message
                       // when they find nothing.
                       m_search->fill(found(RPL2(db::data(), app().YearCode, text).valueOr({})));
                   }),
               box("TXTMOB", "MOBILE NO", 8160, [this](const QString& text) {
                   m_search->clearAll();
                   m_search->fill(found(RPL3(db::data(), app().YearCode, text).valueOr({})));
               })};
    // The indexes follow the order of the list above: 0 is TXTREF and 1 is TXTN. Reordering the
    // boxes would move these flags to other boxes.
    o.boxes[0].whiteOnEnter = true;
    o.boxes[1].whiteOnLeave = true;
    o.newTwips = {12240, 240, 1200, 420};
    o.onNew = [this] {
        CLEAR_FEALDS();
        BILLGEON();
        TXTDTA->setFocus(Qt::OtherFocusReason);
        hideSearch();
    };
    o.gridName = "MF3";
    o.gridTwips = {120, 840, 19200, 6600};
    o.numberHeading = QString();
    o.columns = {{QStringLiteral("IPD NO"), 1200},      {QStringLiteral("DATE"), 1500},
                 {QStringLiteral("PATIENT NAME"), 4000}, {QStringLiteral("ADDRESS"), 4000},
                 {QStringLiteral("DOCTOR NAME"), 3500},  {QStringLiteral("WARD/BED"), 1800},
                 {QStringLiteral("MOBILE NO"), 1700}};
    // The key column and the texts.value(0) below both mean IPD NO; if that column moves, both
    // must change with it.
    o.keyColumn = 0;
    o.gridEnter = [this](int, const QStringList& texts) { searchPicked(texts.value(0)); };
    // The form is the panel's parent and so deletes it. The panel starts hidden until IPD_STAT
    // shows it.
    m_search = new SearchPanel(this, o);
    m_search->setObjectName(QStringLiteral("Frame5"));
    m_search->hide();
    connect(CMD_LIST, &QPushButton::clicked, this, [this] { IPD_STAT(); });
}

void FRMAC::IPD_STAT()
{
    m_search->show();
    m_search->raise();
    m_search->prepare();
    // The hospital:: prefix is needed: inside this method the plain name means the method itself,
    // not the query. The lines go in without the heading that a search adds, and a failed read
    // shows as an empty list.
    m_search->fill(hospital::IPD_STAT(db::data(), app().YearCode).valueOr({}));
}

void FRMAC::hideSearch() { m_search->hide(); }

// Enter on a line of the list loads its admission, as leaving the number box would,
// without the number box's own checks.
void FRMAC::searchPicked(const QString& adno)
{
    // The question comes before anything is touched, so any answer but Yes leaves the number box,
    // the panel and the admission on the screen as they are.
    if (changedSinceClean() && adno != m_screenAdno) {
        const QString question =
            QStringLiteral("THE CHANGES ON THE SCREEN ARE NOT SAVED. LOAD IPD NO %1 IN THEIR PLACE?").arg(adno);
        if (MessageBox::show(question, MessageBox::YesNo, MessageBox::Question) != MessageBox::Yes)
            return;
    }
    TXTCODE->setText(adno);
    TXTCODE->setFocus(Qt::OtherFocusReason);
    hideSearch();
    loadAdmission(adno);
}
