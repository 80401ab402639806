#pragma once

#include "hospital/admission/admission.h"
#include "hospital/admission/admission_search.h"
#include "hospital/admission/admission_store.h"
#include "platform/forms/form.h"

#include <QList>
#include <functional>

class DateBox;
template <class Doc>
class DocumentScreen;
class FieldChain;
class PickList;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class SearchPanel;

// "Patient Registration": an in-patient admitted under the next IPD number of the year,
// or a stored admission found by its number and corrected. SAVE stores the admission
// with the patient's account (admission_store.h), PRINT prints the screen's admission
// (admission_print.h), DELETE removes a loaded admission for a "SUADM" user while the
// ledger holds nothing for the patient. Opens on a new admission, or on the admission
// whose IPD number the patient list hands it (its hand over's name); an opening that
// hands no number opens on a new admission.
class FRMAC : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMAC";
    FRMAC();

    QGroupBox* Frame1; // "GENERAL iNFORMATION"
    QGroupBox* Frame2; // "Address Info"
    QGroupBox* Frame3; // "BED STATUS", empty
    QGroupBox* Frame4; // no caption, empty
    QLineEdit* TXTCODE; // IPD NO
    DateBox* TXTDTA;
    QLineEdit* TXTTM;
    QLineEdit* txtadty;
    QLineEdit* TXTALTADM; // OPD NO
    QLineEdit* txtclp;    // ward
    QLineEdit* TXTROLL;   // bed
    QLineEdit* TXT_DR;
    QLineEdit* txtname;
    QLineEdit* TXTBDT; // age
    QLineEdit* txtsex;
    QLineEdit* TXTSECTION; // marital status
    QLineEdit* TXTFNAME;
    QLineEdit* txtccateg;
    QLineEdit* txtfcateg;
    QLineEdit* txtfree;
    QLineEdit* txtreason;
    QLineEdit* txttc;
    QLineEdit* txttcn;
    QLineEdit* txttcdt;
    QLineEdit* txthsub;
    QLineEdit* txtpg;
    QLineEdit* TXTADM_SUB;
    QLineEdit* txthper; // advance
    // Hidden boxes that carry their columns from a load to a save.
    QLineEdit* TXTCLA;
    QLineEdit* txtmname;
    QLineEdit* txtstruck;
    QLineEdit* txtstruckdt;
    QLineEdit* txtbus;
    QLineEdit* txtstpg;
    QLineEdit* txtpgper;
    QLineEdit* txtety; // the entry type of the patient's account, "STUDENT"
    QLineEdit* TXTPI;  // the picture file's path
    QLabel* Picture1;
    // Address Info
    QLineEdit* TXTAD1;
    QLineEdit* TXTAD2;
    QLineEdit* TXTAD3;
    QLineEdit* TXTAD4;
    QLineEdit* TXTTEL;
    QLineEdit* TXTFAX;
    QLineEdit* TXTMOBILE;
    QLineEdit* TXTEMAIL;
    QLineEdit* TXTCP;
    QLineEdit* txtfocu;
    QLineEdit* txtmocu;
    QLineEdit* txtbs;
    QLineEdit* txtrem;
    // Pick lists.
    QListWidget* DLIST; // doctors
    QListWidget* LIST2; // wards
    QListWidget* LIST3; // castes
    QListWidget* LIST4; // charge categories
    QListWidget* LISTM; // marital status
    QPushButton* Command3;  // QUIT
    QPushButton* Command1;  // SAVE
    QPushButton* CMD_PRINT; // PRINT
    QPushButton* CMD_LIST;  // LIST
    QPushButton* Command7;  // DELETE

    // The IPD number of the stored admission the screen holds; empty for a new one.
    QString loadedAdno() const;

    void BILLGEON();
    // Empties the screen for the next admission (today's date, the time of day, the
    // focus on the IPD number).
    void CLEAR_FEALDS();
    // Empties the screen before an admission is loaded (the focus on the date).
    void CLEAR_FIELDS2();
    // The check step: the messages for empty required boxes, the defaults of the others.
    // False when a box that a save needs is empty.
    bool FIELD_DEFAULTS();
    void ES_CALL();
    // The search panel: every admission of the year listed; hidden again.
    void IPD_STAT();
    void hideSearch();

protected:
    void Form_Load() override;
    void Form_Shown() override { m_handedAdno = handOver().name; }
    void Form_Activate() override;

private:
    struct Pick
    {
        QLineEdit* box;
        QListWidget* list;
        PickList* pick;
        std::function<Result<hospital::MasterValue>(const QString&)> find;
        QWidget* next;
        bool doctor;
    };

    void buildControls();
    void buildSearch();
    void searchPicked(const QString& adno);
    void wireChain();
    void wirePickBoxes();
    void wireBoxes();
    void wireButtons();
    void wireDocument();
    void lookUp(const Pick& p, bool enterInBox);
    void take(const Pick& p);
    void fillLists();

    bool codeLeft();
    void loadAdmission(const QString& adno);
    void fillFrom(const hospital::StoredAdmission& stored);
    void clearBoxes();
    Result<hospital::Admission> screen() const;
    void markClean();
    bool changedSinceClean() const;

    void SAVE();
    void PRINT();
    void DELETE();

    SearchPanel* m_search = nullptr; // Frame5, "SEARCH"
    QList<QLabel*> m_labels;
    QList<Pick> m_picks;
    FieldChain* m_chain = nullptr;
    // The admission on the screen: the IPD number it was proposed, loaded or cleared
    // under (a text), and whether it was read from storage. With the screen as it stood
    // then: leaving the IPD number box never drops typed changes.
    DocumentScreen<hospital::Admission>* m_doc = nullptr;
    hospital::Admission m_clean;
    // The IPD number the last save stored the admission under (another than the
    // screen's when that one was taken meanwhile).
    QString m_storedAdno;
    // The IPD number the opening that showed the form last handed it; empty for none.
    QString m_handedAdno;
    // The stored mark of the admission as it was loaded (docguard::storedMark), so that
    // the save refuses rows another desk changed since.
    QByteArray m_loadedMark;
};
