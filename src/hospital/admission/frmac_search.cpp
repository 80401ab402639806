// The registration form's search panel: the year's admissions listed, found by IPD
// number, by the beginning of the patient's name or by mobile number, and loaded by
// Enter on their line; NEW starts the next admission.
#include "hospital/admission/frmac.h"

#include "common/form/keys/formworking.h"
#include "common/document/documentscreen.h"
#include "common/grid/searchpanel.h"
#include "hospital/admission/admission_panel.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"

#include <QLineEdit>
#include <QPushButton>

using namespace hospital;

void FRMAC::buildSearch()
{
    AdmissionPanelSetup setup{.twips = {240, 2640, 19455, 7575},
                              .gridTwips = {120, 840, 19200, 6600},
                              .gridName = "MF3",
                              .newTwips = {12240, 240, 1200, 420},
                              .layout = AdmissionLayout::Address,
                              .numberHeading = QString(),
                              .sectionRows = true,
                              .take = [this](const QStringList& row) { searchPicked(row.value(0)); },
                              .onNew =
                                  [this] {
                                      CLEAR_FEALDS();
                                      BILLGEON();
                                      TXTDTA->setFocus(Qt::OtherFocusReason);
                                      hideSearch();
                                  }};
    setup.labelTwips.clear();
    setup.boxTwips.clear();
    for (double left : {240.0, 4200.0, 8160.0}) {
        setup.labelTwips << QRectF(left, 300, 1100, 300);
        setup.boxTwips << QRectF(left + 1140, 300, 2400, 300);
    }
    m_search = admissionPanel(this, setup);
    m_search->hide();
    connect(CMD_LIST, &QPushButton::clicked, this, [this] { IPD_STAT(); });
}

void FRMAC::IPD_STAT() { showAdmissions(m_search, working(*this).YearCode); }

void FRMAC::hideSearch() { m_search->hide(); }

// Enter on a line of the list loads its admission, as leaving the number box would,
// without the number box's own checks.
void FRMAC::searchPicked(const QString& adno)
{
    if (changedSinceClean() && adno != m_doc->shown().boxText()) {
        const QString question =
            QStringLiteral("THE CHANGES ON THE SCREEN ARE NOT SAVED. LOAD IPD NO %1 IN THEIR PLACE?").arg(adno);
        if (!MessageBox::confirm(question))
            return;
    }
    TXTCODE->setText(adno);
    TXTCODE->setFocus(Qt::OtherFocusReason);
    hideSearch();
    loadAdmission(adno);
}
