#pragma once

#include "hospital/admission_list.h"

#include <QRectF>
#include <QStringList>
#include <functional>

class QWidget;
class SearchPanel;

// The search panel over the year's admissions that the receipt and discharge summary
// screens lay over their upper part: boxes for the IPD number, the start of the name
// and the mobile number, whose Enter lists what they find; NEW; the admission list,
// whose Enter hands the row over. The panel's list comes first in the form's tab
// order, so the screen opens on it.
namespace hospital {

struct AdmissionPanelSetup
{
    QRectF twips;     // the frame on its form
    QRectF gridTwips; // the list inside the frame
    const char* mobileName = "TXTMOB";
    std::function<void()> onNew = nullptr;
    // Enter on a row of the list, with the row's texts (AdmissionColumns).
    std::function<void(const QStringList& row)> take = nullptr;
    // Runs before a search by IPD number.
    std::function<void()> beforeNumberSearch = nullptr;
};

// Makes the panel (named Frame5, its list MF4, its boxes TXTREF, TXTN and the mobile
// box) as the first controls of the form; the caller raises it over the rest once
// everything is made.
SearchPanel* admissionPanel(QWidget* form, AdmissionPanelSetup setup);

// The admissions the filter finds, from the first line of a list prepared afresh; a
// list that cannot be read stays empty.
void listAdmissions(SearchPanel* panel, int yearCode, const AdmissionFilter& filter);
// Shows the panel with every admission, the first cell current; moves no focus.
void showAdmissions(SearchPanel* panel, int yearCode);

} // namespace hospital
