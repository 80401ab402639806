#pragma once

#include "hospital/admission/admission_search.h"

#include <QList>
#include <QRectF>
#include <QStringList>
#include <functional>

class QWidget;
class SearchPanel;

// The patient search panel that the registration, IPD bill, receipt and discharge
// summary screens lay over their upper part: boxes for the IPD number (TXTREF), the
// start of the name (TXTN) and the mobile number, whose Enter lists what they find; NEW;
// the admission list, whose Enter hands the row over. One helper makes it for every
// screen; each screen passes what differs.
namespace hospital {

struct AdmissionPanelSetup
{
    QRectF twips{};     // the frame on its form
    QRectF gridTwips{}; // the list inside the frame
    const char* gridName = "MF4";
    const char* mobileName = "TXTMOB";
    // Places of the three labels and boxes inside the frame, and of NEW.
    QList<QRectF> labelTwips{{1320, 360, 1095, 420}, {4800, 360, 1095, 420}, {9960, 360, 1455, 420}};
    QList<QRectF> boxTwips{{2520, 360, 1935, 420}, {6000, 360, 3135, 420}, {11520, 360, 2655, 420}};
    QRectF newTwips{14640, 360, 855, 495};
    // NEW on the form beside the panel while the panel is put away; empty: none.
    QRectF newBesideTwips{};

    AdmissionLayout layout = AdmissionLayout::Bill;
    // Column widths in twips, one per column of the layout; empty for the usual ones.
    QList<int> widths{};
    QString numberHeading = QStringLiteral("SL");
    // Search results under a section row "IPD ETAILS" (third column) in a grid whose
    // headings and numbers are cleared, Nulls shown as one blank, and "IPD NO Not Found"
    // for a number that finds nothing. Otherwise a search lists into the prepared grid
    // with Nulls empty and no message, as the full list does.
    bool sectionRows = false;
    // The IPD number box turns white when it loses the focus (it always does on Enter).
    bool numberWhiteOnLeave = false;

    // Enter on the grid makes this column current, then hands the row over.
    int keyColumn = 0;
    std::function<void(const QStringList& row)> take = nullptr;
    std::function<void()> onNew = nullptr;
    // Runs before a search by IPD number, and after every search (whichever box).
    std::function<void()> beforeNumberSearch = nullptr;
    std::function<void(AdmissionQuery::By)> afterSearch = nullptr;
};

// Makes the panel (named Frame5, its boxes TXTREF, TXTN and the mobile box) as the first
// controls of the form, its list first in the tab order; the caller raises it over the
// rest once everything is made.
SearchPanel* admissionPanel(QWidget* form, AdmissionPanelSetup setup);

// A search by one box's text, as Enter in that box runs it: an IPD number whose text
// does not begin with a number above 0 searches nothing. A query that fails says so.
void searchAdmissions(SearchPanel* panel, int yearCode, AdmissionQuery::By by, const QString& text);
// Shows and raises the panel with every admission, the first cell current; moves no
// focus. A list longer than the grid grows it.
void showAdmissions(SearchPanel* panel, int yearCode);

} // namespace hospital
