#pragma once

#include "common/billload.h"
#include "core/record_set.h"
#include "platform/forms/form.h"
#include "trading/counter_print.h"
#include "trading/counter_sale.h"
#include "trading/counter_screen.h"

#include <memory>

class EntryGrid;
class GridPickSearch;
class PickList;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "SALE ENTRY SYSTEM": the counter sale. A bill of item lines for a party, the open
// kitchen orders of its (hidden) table billed with it. Enter in "VAT %" saves; REPRINT
// prints the bill last saved or loaded; DELETE removes the loaded bill. Another screen
// hands a bill over by writing its number into TXTKOT, or by OpenBillNo before it
// shows the screen: the bill is loaded once, asking first when typed lines would go.
class fmsale : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "fmsale";
    fmsale();

    QLineEdit* TXTKOT;
    QLineEdit* txtdt;
    QLineEdit* txtname;
    QListWidget* wlist;
    EntryGrid* MF2;
    QLineEdit* Text2;
    QListWidget* List1;
    QLineEdit* TXTDISP;
    QLineEdit* TXTTXP;
    QLabel* lbltot;
    QLabel* LBLDISAMT;
    QLabel* LBLSVAMT;
    QLabel* LBLNETAMT;
    QLineEdit* TXTTBL;
    QListWidget* tlist;
    QFrame* Frame2;
    QRadioButton* Option1; // Barcode
    QRadioButton* Option2; // Manual
    QPushButton* Command2; // REPRINT
    QPushButton* Command4; // EXIT
    QPushButton* Command5; // DELETE

    enum Col { ITEM, QTY, RATE, AMOUNT, TAX };

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void build();
    void wireHeader();
    void wireGrid();
    void fillLists();
    void TBLREF();
    void CLEAR_FIELDS();
    void BILLGEON();
    void TOTCAL();
    void SUNCAL();
    void SAVE();
    void deleteBill();
    bool PRT();
    void takeHandOver();
    bool load(qint64 number);
    void show(const trading::counter::CounterBill& b);
    void takeParty();
    void takeItem(const QString& name);
    bool quantityEntered(int row);
    void setBoxText(QLineEdit* box, const QString& text);
    trading::counter::CounterBill gathered() const;
    trading::counter::PrintTexts printTexts(const trading::counter::CounterBill& b) const;

    billload::ShownDocument m_doc;
    std::unique_ptr<counterscreen::NumberBox> m_number;
    PickList* m_party = nullptr;
    GridPickSearch* m_items = nullptr;
    trading::older::LineTotals m_totals;
    trading::older::Footer m_footer;
    QList<trading::counter::SaleLine> m_shownLines; // as loaded or saved
    // The bill last saved or loaded, as REPRINT prints it whole.
    RecordSet SALEPRINT;
    trading::counter::PrintTexts m_printed;
    QString TM;
    QString m_itemTyped, m_itemKept;
    int m_itemLastMatch = 0;
    bool m_filling = false;
};
