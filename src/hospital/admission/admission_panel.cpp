/*
 * Builds the patient search panel from a setup and fills its grid with admissions. admissionPanel
 * turns the setup into search panel options and ties the Enter of each box to searchAdmissions.
 * The layout and section-row choices are kept as properties on the panel itself, so
 * searchAdmissions and showAdmissions need no setup to fill it in the right shape. Both get
 * ready-made text rows from admissionRows on the data database and put them in the place of what
 * was listed before. A failed query ends in a message box.
 */
#include "hospital/admission/admission_panel.h"

#include "common/form/keys/formworking.h"
#include "common/grid/searchpanel.h"
#include "core/numtext.h"
#include "db/database.h"
#include "hospital/admission/admission_store.h"
#include "platform/forms/messagebox.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace hospital {

namespace {

constexpr const char* LayoutKey = "admissionLayout";
constexpr const char* SectionKey = "admissionSections";

// Headings and usual widths (in twips) run in parallel, one width per heading, in the order in
// which rowOf in admission_search.cpp lists its cells: 7 for Address, 9 for Bill. A column added
// on one side alone would put values under the wrong heading.
struct LayoutColumns
{
    QStringList headings;
    QList<int> widths;
};

const LayoutColumns& columnsOf(AdmissionLayout layout)
{
    static const LayoutColumns address{{QStringLiteral("IPD NO"), QStringLiteral("DATE"),
                                        QStringLiteral("PATIENT NAME"), QStringLiteral("ADDRESS"),
                                        QStringLiteral("DOCTOR NAME"), QStringLiteral("WARD/BED"),
                                        QStringLiteral("MOBILE NO")},
                                       {1200, 1500, 4000, 4000, 3500, 1800, 1700}};
    static const LayoutColumns bill{{QStringLiteral("IPD NO"), QStringLiteral("DATE"), QStringLiteral("PATIENT NAME"),
                                     QStringLiteral("DOCTOR NAME"), QStringLiteral("BILL NO"), QStringLiteral("DATE"),
                                     QStringLiteral("DIS. DATE"), QStringLiteral("TIME"), QStringLiteral("MOBILE NO")},
                                    {1200, 1300, 3500, 2500, 1100, 1300, 1300, 1100, 1600}};
    return layout == AdmissionLayout::Address ? address : bill;
}

// Both properties are set by admissionPanel; a panel without them would read as layout 0 without
// section rows.
AdmissionLayout layoutOf(const SearchPanel* panel) { return AdmissionLayout(panel->property(LayoutKey).toInt()); }
bool sectionsOf(const SearchPanel* panel) { return panel->property(SectionKey).toBool(); }

// Rows past the grid's last line add lines instead of overwriting it.
void fillGrowing(SearchPanel* panel, const QList<QStringList>& rows, int firstRow = 0)
{
    // The grid is sized before it is filled: 30 rows from firstRow 1 need 31 lines. A grid that is
    // already longer keeps its size.
    EntryGrid* grid = panel->grid();
    if (firstRow + rows.size() > grid->rowCount())
        grid->setRowCount(int(firstRow + rows.size()));
    panel->fill(rows, firstRow);
}

} // namespace

SearchPanel* admissionPanel(QWidget* form, AdmissionPanelSetup setup)
{
    using Box = SearchPanel::Box;
    using By = AdmissionQuery::By;
    // The boxes' searches are made before the panel they fill.
    const auto made = std::make_shared<SearchPanel*>(nullptr);
    // made holds null until the panel is constructed below; the inner lambda reads it, and the
    // working year, only when a search runs, so a later change of year is followed. after runs
    // even when the search refused its text or failed, as searchAdmissions reports nothing back.
    auto search = [made, after = setup.afterSearch](By by, std::function<void()> before = nullptr) {
        return [made, by, before, after](const QString& text) {
            if (before)
                before();
            searchAdmissions(*made, working(**made).YearCode, by, text);
            if (after)
                after(by);
        };
    };
    SearchPanel::Options o;
    o.twips = setup.twips;
    const char* names[] = {"TXTREF", "TXTN", setup.mobileName};
    const QString labels[] = {QStringLiteral("IPD NO"), QStringLiteral("NAME"), QStringLiteral("MOBILE NO")};
    const By searches[] = {By::Number, By::NamePrefix, By::Mobile};
    for (int i = 0; i < 3; ++i)
        o.boxes << Box{.name = names[i],
                       .label = labels[i],
                       .labelTwips = setup.labelTwips.value(i),
                       .twips = setup.boxTwips.value(i),
                       .enter = search(searches[i], i == 0 ? setup.beforeNumberSearch : nullptr)};
    o.boxes[0].whiteOnEnter = true;
    o.boxes[0].whiteOnLeave = setup.numberWhiteOnLeave;
    o.boxes[1].whiteOnLeave = true;
    o.newTwips = setup.newTwips;
    o.newBesideTwips = setup.newBesideTwips;
    o.onNew = setup.onNew;
    o.gridName = setup.gridName;
    o.gridTwips = setup.gridTwips;
    o.numberHeading = setup.numberHeading;
    const LayoutColumns& columns = columnsOf(setup.layout);
    // A short width list overrides just the first columns: {900} sets the first to 900 and leaves
    // the others at their usual widths.
    for (int c = 0; c < columns.headings.size(); ++c)
        o.columns.append({columns.headings[c], setup.widths.value(c, columns.widths[c])});
    o.keyColumn = setup.keyColumn;
    o.gridEnter = [take = setup.take](int, const QStringList& row) {
        if (take)
            take(row);
    };
    auto* panel = new SearchPanel(form, o);
    *made = panel;
    panel->setObjectName(QStringLiteral("Frame5"));
    panel->setProperty(LayoutKey, int(setup.layout));
    panel->setProperty(SectionKey, setup.sectionRows);
    QWidget::setTabOrder(panel->grid(), panel->box(0));
    QWidget::setTabOrder(panel->box(0), panel->box(1));
    QWidget::setTabOrder(panel->box(1), panel->box(2));
    QWidget::setTabOrder(panel->box(2), panel->newButton());
    return panel;
}

void searchAdmissions(SearchPanel* panel, int yearCode, AdmissionQuery::By by, const QString& text)
{
    const bool sections = sectionsOf(panel);
    // Clearing comes before the number check below, so a refused text such as "ABC" or "0" leaves
    // an empty list and not the former result.
    if (sections)
        panel->clearAll();
    else
        panel->prepare();
    // A search box, no figure: an IPD number may carry letters after its digits ("9B"),
    // so a text that begins with a number is searched as typed.
    if (const auto lead = numtext::scanNumber(text, numtext::Reading::BlanksAnywhere);
        by == AdmissionQuery::By::Number && !(lead && lead->value > 0))
        return;
    const AdmissionQuery query{by, text, layoutOf(panel), sections ? NullShows::Blank : NullShows::Empty};
    const auto rows = admissionRows(db::data(), yearCode, query);
    if (!rows) {
        MessageBox::show(rows.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    if (!sections) {
        fillGrowing(panel, *rows);
        panel->grid()->setCurrentCell(0, 0);
        return;
    }
    // An unknown name or mobile number gives no message; the cleared grid is the whole answer.
    if (rows->isEmpty()) {
        if (by == AdmissionQuery::By::Number)
            MessageBox::show(IpdNoNotFound);
        return;
    }
    fillGrowing(panel, {{QString(), QString(), QStringLiteral("IPD ETAILS")}});
    fillGrowing(panel, *rows, 1);
}

void showAdmissions(SearchPanel* panel, int yearCode)
{
    panel->show();
    panel->raise();
    // The full list goes into the prepared grid on a panel with section rows too, without the
    // section row that its searches show.
    panel->prepare();
    const auto rows = admissionRows(db::data(), yearCode, {AdmissionQuery::By::All, QString(), layoutOf(panel)});
    if (rows)
        fillGrowing(panel, *rows);
    else
        MessageBox::show(rows.error(), MessageBox::OkOnly, MessageBox::Exclamation);
    panel->grid()->setCurrentCell(0, 0);
}

} // namespace hospital
