/*
 * Builds the admission search panel and fills its list. The searches of the three boxes and the
 * opening of the panel all end in listAdmissions, which prepares the list and fills it from
 * admissionRows. The box searches take the year from app() when Enter is pressed, not when the
 * panel is built. A chosen row goes back to the screen through the take callback.
 */
#include "hospital/admission_panel.h"

#include "common/appstate.h"
#include "common/entrygrid.h"
#include "common/searchpanel.h"
#include "db/database.h"

#include <QPushButton>
#include <memory>

namespace hospital {

SearchPanel* admissionPanel(QWidget* form, AdmissionPanelSetup setup)
{
    using Box = SearchPanel::Box;
    using By = AdmissionFilter::By;
    // The boxes' searches are made before the panel they fill.
    const auto made = std::make_shared<SearchPanel*>(nullptr);
    // The handlers share ownership of the pointer's holder, which outlives this function with
    // them. It is null until the panel exists, so no search may run before it is filled in below.
    auto search = [made](By by) {
        return [made, by](const QString& text) { listAdmissions(*made, app().YearCode, {by, text}); };
    };
    SearchPanel::Options o;
    o.twips = setup.twips;
    // The optional callback runs first, so the screen can react before the list changes.
    auto byNumber = [made, before = setup.beforeNumberSearch](const QString& text) {
        if (before)
            before();
        listAdmissions(*made, app().YearCode, {By::Number, text});
    };
    o.boxes = {Box{.name = "TXTREF", .label = QStringLiteral("IPD NO"), .labelTwips = {1320, 360, 1095, 420},
                   .twips = {2520, 360, 1935, 420}, .enter = byNumber},
               Box{.name = "TXTN", .label = QStringLiteral("NAME"), .labelTwips = {4800, 360, 1095, 420},
                   .twips = {6000, 360, 3135, 420}, .enter = search(By::NamePrefix)},
               Box{.name = setup.mobileName, .label = QStringLiteral("MOBILE NO"),
                   .labelTwips = {9960, 360, 1455, 420}, .twips = {11520, 360, 2655, 420},
                   .enter = search(By::Mobile)}};
    o.newTwips = {14640, 360, 855, 495};
    o.onNew = setup.onNew;
    o.gridName = "MF4";
    o.gridTwips = setup.gridTwips;
    for (const AdmissionColumn& c : AdmissionColumns)
        o.columns.append({QLatin1String(c.heading), c.widthTwips});
    o.keyColumn = AdmissionNumberAt;
    // The row index is dropped and only the texts are passed on. The caller must supply take, as
    // it is called without a test.
    o.gridEnter = [take = setup.take](int, const QStringList& row) { take(row); };
    auto* panel = new SearchPanel(form, o);
    *made = panel;
    panel->setObjectName(QStringLiteral("Frame5"));
    // The calls form one chain, each starting where the last ended: list, IPD number, name,
    // mobile, NEW.
    QWidget::setTabOrder(panel->grid(), panel->box(0));
    QWidget::setTabOrder(panel->box(0), panel->box(1));
    QWidget::setTabOrder(panel->box(1), panel->box(2));
    QWidget::setTabOrder(panel->box(2), panel->newButton());
    return panel;
}

void listAdmissions(SearchPanel* panel, int yearCode, const AdmissionFilter& filter)
{
    panel->prepare();
    if (const auto rows = admissionRows(db::data(), yearCode, filter))
        panel->fill(*rows);
}

void showAdmissions(SearchPanel* panel, int yearCode)
{
    panel->show();
    // An empty filter means By::All, whose text is ignored.
    listAdmissions(panel, yearCode, {});
    // Set after the listing, so the current cell belongs to the list just filled.
    panel->grid()->setCurrentCell(0, 0);
}

} // namespace hospital
