#pragma once

#include "common/form/keys/pickback.h"
#include "hospital/lab/lab_bill.h"
#include "hospital/lab/lab_store.h"
#include "platform/forms/form.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class DateBox;
template <class Doc>
class DocumentScreen;
class EntryGrid;
class GridPickSearch;
class PickList;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QFrame;
class QKeyEvent;
namespace namedreport {
struct Request;
}

// The lab bill "LAB BILL": bill and reference numbers, the patient header typed through
// its small pick lists, the doctor and referrer from the doctor list, the test grid
// filled from the lab test master by name, barcode or pick list and priced by patient
// type, the footer with discount, collection charge and payment. PRINT, PRINT PREVIEW
// and F2 in the discount box save the bill in one unit of work, offer its print and
// start the next bill; a bill that was not saved stays on the screen. The bill number
// box, opened by the supervisor's password, reopens a saved bill, which DELETE removes.
// The message box sends a text to the patient's mobile.
class FRMBILL : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMBILL";
    FRMBILL();

    static constexpr int Lines = 104;

    QLineEdit* TXTKOT;
    DateBox* TXTRDT;
    DateBox* TXTMDT;
    QLineEdit* TXTREF;
    QLabel* lblrefpp;
    QLineEdit* TXTMOB;
    QLineEdit* TXTSAMP;
    QListWidget* SAMPLIST;
    QLineEdit* txtmr;
    QListWidget* LIST4;
    QLineEdit* txtname;
    QLineEdit* txtage;
    QLineEdit* txtyfm;
    QListWidget* List2;
    QLineEdit* TXTUHID;
    QLineEdit* TXTINV;
    QListWidget* DLIST;
    QLineEdit* TXTINVD;
    EntryGrid* MF2;
    QLineEdit* Text2;
    QListWidget* List1;
    QLineEdit* LBLTOT;
    QLabel* LBLDIS_C;
    QLineEdit* TXTDISP;
    QLabel* LBLDISAMT;
    QLineEdit* TXTCOL_CH;
    QLabel* LBLCOL_CH;
    QLabel* LBLDISTOT;
    QLineEdit* txtpay;
    QLabel* lbldue;
    QLabel* lblrefund;
    QLineEdit* TXT_SALES_PER;
    QLineEdit* TXT_MSG;
    QPushButton* SEND;
    QPushButton* cmd_clear;
    QPushButton* Command3;
    QPushButton* Command6;
    QPushButton* Command2;
    QPushButton* CMDDEL;
    QFrame* Frame1;
    QLineEdit* TXTPASS;

    // The screen as a bill.
    // The bill on the screen of the lines and footer already read.
    hospital::LabBill bill(const QList<hospital::LabLine>& lines, const hospital::LabFooterEntry& footer) const;
    // The footer's three boxes, each as its reader reads it.
    hospital::LabFooterEntry footerEntry() const;

    void BILLGEON();
    void CLEAR_FIELDS();
    void TOTCAL();
    void SUNCAL();
    void ROWDEL();
    void ES_CALL2();
    // Stores the bill; false when it was refused or failed (the message was shown).
    bool SAVE();

    // Where PRINT PREVIEW shows a bill; a test may look at the request instead.
    std::function<void(const namedreport::Request&)> previewer;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildHeader();
    void buildFooter();
    void wireHeader();
    void wirePatient();
    void wireFooter();
    void wireGrid();

    // The grid.
    bool typing(int row, const QString& text);
    bool gridEnter(int row);
    void noMarker();
    bool editorKey(QKeyEvent* e, int row, int column);
    void takeTest(bool fromList);
    void fillLine(int row, const QSqlRecord& test, const QString& rate);
    bool recompute(int row);
    QString lineRefusal(int row, int column, const QString& typed) const;
    void toggleMark();
    void fromPicker();
    // The test the other charge master saves after this screen's F3.
    PickBack m_pick;

    void refCheck();
    bool refOk();
    void doctorEnter();
    void referrerEnter();
    void unlock();
    void setSex(const QString& sex);
    // A header list shown under the box whose keys opened it, on that entry, with the
    // keys; one Esc over it closes it alone and gives the keys back to that box.
    void showList(QListWidget* list, QWidget* from, int current);
    std::pair<QListWidget*, QWidget*> m_listBox{};
    // The master's price column of the patient type chosen; none while none is.
    const char* rateColumn() const;
    QString rateFor(const QSqlRecord& test) const;

    // The save-and-print step of PRINT and PRINT PREVIEW (and F2 in the discount box).
    void savePrint(bool preview);
    void PRT(const hospital::LabBill& bill, bool preview);
    // The grid's lines, each read once by LabLine::read; a cell it refuses is refused
    // naming its line, whose row goes to `refusedRow`.
    Result<QList<hospital::LabLine>> gridLines(int* refusedRow = nullptr) const;
    // The texts of one grid row, in column order.
    QStringList rowCells(int row) const;
    // The save was asked for by PRINT PREVIEW: its print is previewed.
    bool m_preview = false;

    PickList* m_doctor = nullptr;
    PickList* m_referrer = nullptr;
    GridPickSearch* m_search = nullptr;

    QString sdes;
    QString m_typeText;
    QString DPASS;
    // The document flow: the number box, the save, the quit question. The bill on the
    // screen is a new one under the number proposed or, once the supervisor unlocked the
    // box, the stored bill whose number is typed and taken with Enter (reopened, to be
    // saved again under its number), or a new one under a number none holds. A box left
    // without Enter shows the screen's number again.
    void wireDocument();
    Result<bool> load(qint64 number);
    DocumentScreen<hospital::LabBill>* m_doc = nullptr;
    // What the clerk has typed (typedTexts) as the screen stood when the bill was shown
    // new or reopened: the quit question asks only when it differs.
    QStringList typedTexts() const;
    void markClean();
    QStringList m_clean;
    // The bill on the screen was reopened: its dates are not the clerk's typing.
    bool m_reopened = false;
    // The user and user type who made a reopened bill: saved again, it keeps them.
    std::pair<QString, QString> m_maker;
    // The bill number box was unlocked: its number is the user's, not a proposal.
    bool m_unlocked = false;
    // The doctor box holds an entry of the doctor list as it stands.
    bool m_doctorPicked = false;
};
