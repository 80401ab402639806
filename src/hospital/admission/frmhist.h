#pragma once

#include "hospital/admission/discharge.h"
#include "hospital/admission/discharge_load.h"
#include "platform/forms/form.h"

#include <array>

class DateBox;
template <class Doc>
class DocumentScreen;
class EntryGrid;
class PickList;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class SearchPanel;

// The discharge summary: the patient header, six titled text sections that F11 walks
// through into the medicines grid, SAVE and PRINT, and three buttons that share the
// summary over the web. The search panel lists the year's admissions.
class FRMHIST : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMHIST";
    FRMHIST();

    enum Col { MEDICINE, DOSE, DAYS };
    static constexpr int MedicineRows = 19;

    QLineEdit* TXTADMNO;
    DateBox* TXT_ADT;
    QLineEdit* TXT_TM;
    DateBox* TXT_DDT;
    QLineEdit* TXT_BILL;
    QLineEdit* TXT_BILL_AMT;
    QLineEdit* TXT_DUES;
    QLineEdit* TXT_DTM;
    QLineEdit* TXTCLASS;
    QLineEdit* TXTSEC;
    QLineEdit* TXTROLL;
    QLineEdit* txtclp;
    QListWidget* List2;
    QLineEdit* TXTNAME;
    QLineEdit* TXTFNAME;
    QLineEdit* TXTBDT;
    QLineEdit* TXTFEECATEG;
    QLineEdit* TXTAD1;
    QLineEdit* TXTAD2;
    QLineEdit* TXTMOB;
    // Section n: its title box and its text.
    std::array<QLineEdit*, 6> titles;
    std::array<QTextEdit*, 6> texts;
    EntryGrid* MF3;
    QLineEdit* Text2;
    QPushButton* Command1; // PRINT
    QPushButton* Command2; // SAVE
    QPushButton* CMD_QR;
    QPushButton* CMDUT;
    QPushButton* CMDNT;
    QPushButton* CMD_LIST;
    QPushButton* CMD_QUIT;
    SearchPanel* Frame5;
    QLineEdit* TXTREF;
    QLineEdit* TXTN;
    QLineEdit* TXTMOBILE;
    EntryGrid* MF4;

    // The screen as a summary; the boxes shown as the save and the print fill them.
    hospital::DischargeSummary summary() const;
    void showFills(const hospital::DischargeSummary& s);

    // Fill the screen for the IPD number in TXTADMNO (its saved summary, else its
    // admission) or for the bill in TXT_BILL (the saved summary, else the bill). Each
    // starts from the screen as it loads; a number that finds nothing says so and
    // changes nothing.
    void IPD_REG();
    void IPD_BL();
    // Enter in TXTADMNO: the saved summary, else the admission with its bill figures.
    void numberEnter();

    void ES_CALL();
    void IPD_STAT();
    void leaveNumberSearch();
    void savep();
    void print();

protected:
    void Form_Load() override;
    void Form_Shown() override { m_reportKind = handOver().kind; }
    void Form_Activate() override;

private:
    // The report kind the report list opened the summary for ("HISTOPATH"), or none.
    QString m_reportKind;
    void buildHeader();
    void buildSections();
    void buildGrid();
    void buildButtons();
    void buildPanel();
    void wireDocument();
    // The boxes, sections and medicines as the form's load leaves them.
    void loadState();
    void showLoaded(const hospital::SummaryLoad& load);
    // The refusals and the doctor warning the save and the print share; false when the
    // summary may not go on.
    bool checked(const hospital::DischargeSummary& s);
    // Enter in the doctor box or its list: the list's entry, else the typed name.
    void doctorEnter();
    void doctorTaken();
    static void overtype(QLineEdit* box, const QKeyEvent* e);

    // The bill's number, amount and dues, as the stay's bill gave them on the last load
    // or save; their boxes show them.
    void showBill(const hospital::DischargeSummary& s);
    QString duesCaption(const hospital::DischargeSummary& s) const;
    struct BillFigures
    {
        cellreader::Taken<qint64> billNo;
        cellreader::Taken<money::Paise> billAmount, dues;
    };
    BillFigures m_bill;
    QLabel* m_duesCaption = nullptr;

    DocumentScreen<hospital::DischargeSummary>* m_doc = nullptr;
    hospital::DischargeSummary m_shownSummary;
    PickList* m_doctor = nullptr;
};
